/*
 * Connects reset elements on the screens to the plain reset functions, handing them the platform's
 * store and log. A chapter reset makes its progress writes first and then drops that chapter's
 * kept board. The two full resets go through their linked element while it is set and alive;
 * otherwise they log an error and call the plain functions directly, so the store is reset either
 * way.
 */
#include "progress/reset_components.h"

#include "platform/platform.h"
#include "progress/resets.h"

namespace lq::progress {

void clearLevels::clearAllLevels() {
  resets::clearAllLevels(platform().prefs);
  resets::clearSavedBoards(platform().prefs);
}
void clearLevels::clearDawnLevels() {
  resets::clearDawnLevels(platform().prefs);
  resets::clearSavedBoard(platform().prefs, ChapterId::Dawn);
}
void clearLevels::clearMindLevels() {
  resets::clearMindLevels(platform().prefs);
  resets::clearSavedBoard(platform().prefs, ChapterId::Mind);
}
void clearLevels::clearSignsLevels() {
  resets::clearSignsLevels(platform().prefs);
  resets::clearSavedBoard(platform().prefs, ChapterId::Signs);
}
void clearLevels::clearResolveLevels() {
  resets::clearResolveLevels(platform().prefs);
  resets::clearSavedBoard(platform().prefs, ChapterId::Resolve);
}
void clearLevels::clearBondsLevels() {
  resets::clearBondsLevels(platform().prefs);
  resets::clearSavedBoard(platform().prefs, ChapterId::Bonds);
}
void clearLevels::clearSpiritLevels() {
  resets::clearSpiritLevels(platform().prefs);
  resets::clearSavedBoard(platform().prefs, ChapterId::Spirit);
}

void ResetAllDataToBrandNew::resetAllData() {
  Platform& p = platform();
  if (clearL != nullptr && clearL->alive()) {
    // The lambda runs inside the full reset, where its own level reset would stand. It clears the
    // kept boards too, and the call below then writes only to keys that still hold one.
    resets::resetAllData(p.prefs, p.log, [this] { clearL->clearAllLevels(); });
    resets::clearSavedBoards(p.prefs);
    resets::clearPlayRecords(p.prefs);
    return;
  }
  // A full reset that stopped half way would leave progress neither kept nor cleared, so
  // without its clearLevels it runs the same level reset itself.
  p.log.error("ResetAllDataToBrandNew: clearL is not set; running the level reset directly");
  resets::resetAllData(p.prefs, p.log);
  resets::clearSavedBoards(p.prefs);
  resets::clearPlayRecords(p.prefs);
}

void ResetAllDataToBrandNew::deleteAllPrefs() {
  resets::deleteAllPrefs(platform().prefs);
}

void createDataFiles::deleteAndResetALlprefs() {
  Platform& p = platform();
  if (resetEverything != nullptr && resetEverything->alive()) {
    // The deletion has to come first: afterwards it would take away the starting values that
    // resetAllData writes, such as the 200 coins.
    resets::deleteAllPrefs(p.prefs);
    resetEverything->resetAllData();
    return;
  }
  p.log.error("createDataFiles: resetEverything is not set; running the full reset directly");
  // The deletion inside this call has already taken the daily and statistics keys, so this path
  // has no clearPlayRecords call.
  resets::deleteAndResetALlprefs(p.prefs, p.log);
  resets::clearSavedBoards(p.prefs);
}

void addLevelsDev::add10DawnLevel() {
  resets::add10DawnLevel(platform().prefs);
}
void addLevelsDev::add10MindLevel() {
  resets::add10MindLevel(platform().prefs);
}
void addLevelsDev::add25MindLevel() {
  resets::add25MindLevel(platform().prefs);
}
void addLevelsDev::add50MindLevel() {
  resets::add50MindLevel(platform().prefs);
}

}  // namespace lq::progress
