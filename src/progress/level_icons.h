#pragma once
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"

namespace lq::progress {

// Chapter-icon animations of the journey screen, bound to its controls.
class buttonLevelPressed : public ComponentOf<buttonLevelPressed> {
 public:
  std::vector<ScreenObject*> mindObjects;
  std::vector<ScreenObject*> meterObjects;
  std::vector<ScreenObject*> BGImageBlack;
  ScreenObject* dawnIcon = nullptr;
  ScreenObject* mindIcon = nullptr;
  ScreenObject* resolveIcon = nullptr;
  ScreenObject* spiritIcon = nullptr;
  ScreenObject* signsIcon = nullptr;
  ScreenObject* bondsIcon = nullptr;

  void setObjectsOff();
  void animationDawn() { playTrans(dawnIcon); }
  void animationMind() { playTrans(mindIcon); }
  void animationResolve() { playTrans(resolveIcon); }
  void animationSpirit() { playTrans(spiritIcon); }
  void animationSigns() { playTrans(signsIcon); }
  void animationBonds() { playTrans(bondsIcon); }

 private:
  static void playTrans(ScreenObject* icon);
};

// The process-wide flag of the completed-list markers: 0 when the game starts, 1 once a
// screen with a completedList marker has been created. Never saved.
struct CompletedListFlag {
  std::int32_t mind_1 = 0;
};

// A marker element: creating it sets the flag for the rest of the run.
class completedList : public ComponentOf<completedList> {
 public:
  static std::int32_t& mind_1(Runtime& rt);
  void onCreate() override;
};

// New/replay markers: "new" until a completedList marker has been created in this run.
// The flag is copied when this element is created (screens create in build order).
class LevelButtonGui : public ComponentOf<LevelButtonGui> {
 public:
  std::vector<ScreenObject*> buttonNew;
  std::vector<ScreenObject*> buttonReplay;
  std::int32_t numberOne = 0;

  void onCreate() override;
};

}  // namespace lq::progress
