#pragma once
#include "platform/component.h"

// The reset elements of the screens. Their controls are wired when a screen is authored;
// the writes themselves are the plain functions of resets.h.
namespace lq::progress {

// The level reset, and one reset per chapter of the dawn and journey paths.
class clearLevels : public ComponentOf<clearLevels> {
 public:
  void clearAllLevels();
  void clearDawnLevels();
  void clearMindLevels();
  void clearSignsLevels();
  void clearResolveLevels();
  void clearBondsLevels();
  void clearSpiritLevels();
};

class ResetAllDataToBrandNew : public ComponentOf<ResetAllDataToBrandNew> {
 public:
  // Authored: the element whose level reset the full reset runs.
  clearLevels* clearL = nullptr;

  // The full reset.
  void resetAllData();
  // Every key removed: the first-launch state.
  void deleteAllPrefs();
};

// Wipes all progress and runs the full reset as soon as its screen object is created, so it
// belongs only on a screen meant for that.
class createDataFiles : public ComponentOf<createDataFiles> {
 public:
  // Authored: the element whose full reset runs.
  ResetAllDataToBrandNew* resetEverything = nullptr;

  void onCreate() override { deleteAndResetALlprefs(); }
  void deleteAndResetALlprefs();
};

// Developer shortcuts: each overwrites a whole completion string.
class addLevelsDev : public ComponentOf<addLevelsDev> {
 public:
  void add10DawnLevel();
  void add10MindLevel();
  void add25MindLevel();
  void add50MindLevel();
};

}  // namespace lq::progress
