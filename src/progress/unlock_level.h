#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/component.h"
#include "platform/text_label.h"
#include "progress/unlock_rules.h"

namespace lq::settings {
class fxButton;
}

namespace lq::progress {

class coroutineTime;
class dawnCoroutine;
class unlockLevel;
class dawnUnlockLevel;

// The unlocking screens of the current screen, so that a transition can redraw the one
// it belongs to.
struct UnlockInstances {
  unlockLevel* unlockInstance = nullptr;
  dawnUnlockLevel* dawnInstance = nullptr;
};

// One chapter's set on an unlocking screen (mindLevelReq, mindReqText, ... for mind).
// A chapter the screen does not show has no button and is left alone.
struct chapterUnlock {
  std::int32_t LevelReq = 0;             // authored: completed quotes needed
  TextLabel* ReqText = nullptr;          // the requirement line
  Button* unlockButton = nullptr;        // the chapter's unlock button
  ScreenObject* Circle = nullptr;        // tinted by lock state (its picture)
  ScreenObject* unlockScreen = nullptr;  // the lock overlay
  std::vector<ScreenObject*> Stuff;      // shown only while the chapter is open
  std::string lock;                      // read at refresh
  std::string levels;                    // read at refresh
  std::int32_t LN = 0;                   // the chapter's length
  std::int32_t remaining = 0;            // quotes still needed, from the last refresh
};

// Opens chapters on completed quotes over every chapter together: the requirement
// lines, the lock overlays and circle colours, and the unlock buttons.
class unlockLevel : public ComponentOf<unlockLevel> {
 public:
  std::array<chapterUnlock, kUnlockChapters.size()> chapters;  // in kUnlockChapters order
  ScreenObject* congratsScreen = nullptr;
  ScreenObject* notEnoughPanel = nullptr;
  coroutineTime* coro = nullptr;
  std::int32_t allLevelsCount = 0;

  chapterUnlock& set(ChapterId id);
  const chapterUnlock& set(ChapterId id) const;

  void onCreate() override;
  void onDestroy() override;
  // Reads the saved state and redraws.
  void refresh();
  void resetLevelData() { refresh(); }
  // Redraws the locks from the values read at the last refresh.
  void check();
  // Opens the chapter when its requirement is met, else shows why not.
  void unlock(ChapterId id);

  void unlockDawn() { unlock(ChapterId::Dawn); }
  void unlockMind() { unlock(ChapterId::Mind); }
  void unlockResolve() { unlock(ChapterId::Resolve); }
  void unlockSpirit() { unlock(ChapterId::Spirit); }
  void unlockBonds() { unlock(ChapterId::Bonds); }
  void unlockSigns() { unlock(ChapterId::Signs); }
  void unlockIqra() { unlock(ChapterId::Iqra); }
  void unlockMemento() { unlock(ChapterId::Memento); }
  void unlockWorld() { unlock(ChapterId::World); }
  void unlockStranger() { unlock(ChapterId::Stranger); }
  void unlockBeyond() { unlock(ChapterId::Beyond); }

 private:
  // Odd stored values say so once per screen.
  std::array<bool, kUnlockChapters.size()> reported_{};
  std::array<bool, kUnlockChapters.size()> reportedLock_{};
};

// The timed transitions of the journey screen: after `time` the chapter's overlay goes,
// the open cue plays (dawn, mind and resolve) and the screen is redrawn.
class coroutineTime : public ComponentOf<coroutineTime> {
 public:
  float time = 1;
  // The overlay each transition removes (unlockDawn ... unlockBeyond).
  std::array<ScreenObject*, kUnlockChapters.size()> overlays{};
  settings::fxButton* openSound = nullptr;  // found on the screen when created

  ScreenObject*& overlay(ChapterId id);
  void onCreate() override;
  void unlockransition(ChapterId id);

  void unlockransitionDawn() { unlockransition(ChapterId::Dawn); }
  void unlockransitionMind() { unlockransition(ChapterId::Mind); }
  void unlockransitionResolve() { unlockransition(ChapterId::Resolve); }
  void unlockransitionSpirit() { unlockransition(ChapterId::Spirit); }
  void unlockransitionBonds() { unlockransition(ChapterId::Bonds); }
  void unlockransitionSigns() { unlockransition(ChapterId::Signs); }
  void unlockransitionIqra() { unlockransition(ChapterId::Iqra); }
  void unlockransitionMemento() { unlockransition(ChapterId::Memento); }
  void unlockransitionWorld() { unlockransition(ChapterId::World); }
  void unlockransitionStranger() { unlockransition(ChapterId::Stranger); }
  void unlockransitionBeyond() { unlockransition(ChapterId::Beyond); }
};

// The dawn path screen: begin and rise open on the player level and experience, and rise
// (with `riseAfterBegin`) only once every quote of begin is restored.
class dawnUnlockLevel : public ComponentOf<dawnUnlockLevel> {
 public:
  std::int32_t beginLevelReq = 0, riseLevelReq = 0, xpReqRise = 0;  // authored
  bool riseAfterBegin = false;                                      // authored
  bool beginFinished = false;                                       // read at refresh
  std::int32_t level = 0, xp = 0;
  TextLabel* beginReqText = nullptr;
  TextLabel* riseReqText = nullptr;
  Button* unlockBeginButton = nullptr;
  Button* unlockRiseButton = nullptr;
  ScreenObject* unlockScreenBegin = nullptr;
  ScreenObject* unlockScreenRise = nullptr;
  std::vector<ScreenObject*> beginStuff, riseStuff;
  std::string beginlock, riselock;
  ScreenObject* congratsScreen = nullptr;
  ScreenObject* notEnoughPanel = nullptr;
  dawnCoroutine* coro = nullptr;

  void onCreate() override;
  void onDestroy() override;
  void refresh();
  void check();
  void unlockBegin();
  void unlockRise();
  // Whether rise's unlock opens it now, from the values read at the last refresh.
  bool riseOpens() const;

 private:
  std::array<bool, 2> reported_{};  // odd lock values say so once
};

// The dawn path's transitions; the open cue plays for both chapters.
class dawnCoroutine : public ComponentOf<dawnCoroutine> {
 public:
  float time = 1;
  ScreenObject* unlockBegin = nullptr;
  ScreenObject* unlockRise = nullptr;
  settings::fxButton* openSound = nullptr;

  void onCreate() override;
  void waitBegin();
  void waitRise();

 private:
  void wait(ScreenObject* overlay);
};

}  // namespace lq::progress
