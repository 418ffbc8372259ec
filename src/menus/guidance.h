#pragma once
#include <cstdint>
#include <functional>

#include "platform/component.h"
#include "platform/object.h"

namespace lq::menus {

// The rating itself (opening the store page) belongs to the outside services; they fill
// this process-wide slot (Runtime::shared<RateAction>()). Empty, the rate button opens
// nothing and says so in the log.
struct RateAction {
  std::function<void()> rate;
};

// The hint guidance of a level screen: the two hint buttons stay hidden until the stage
// reaches them, and two pop-ups introduce them in turn.
class popUpsLevels : public ComponentOf<popUpsLevels> {
 public:
  // Authored.
  ScreenObject* hint1 = nullptr;
  ScreenObject* hint2 = nullptr;
  ScreenObject* hintButton1 = nullptr;
  ScreenObject* hintButton2 = nullptr;
  std::int32_t countLevel = 18;
  // Read at creation.
  float number = 0;
  std::int32_t count = 0;

  // The level-screen set-up.
  void onCreate() override;
  // Bound operations: each stores its stage.
  void hintTutorialSetUp();
  void firstHintTutorialIsUsed();
  void hintsFinished();
  void SwipeJourneyPrep();
  // Shows the pop-ups and buttons of a stage (the set-up's view, for an authored turn
  // from one pop-up to the next on the same screen).
  void showStage(float stage);

 private:
  void store(float stage);
};

// The hub's prompts: the dawn-finished panel at its stage, and the rating panel once the
// game has started often enough.
class gameStages : public ComponentOf<gameStages> {
 public:
  // Authored.
  ScreenObject* finishedDawn = nullptr;
  ScreenObject* rateUsPanel = nullptr;
  // Read at creation.
  float stageNumber = 0;
  std::int32_t rateCount = 0;

  void onCreate() override;
  void popSwipeUp();
  void stopTheSwipePopUp();
  void doNothing();
  void resetRateUsCount();
  void iWontRateYou();
  // The rating panel's rate button: the services' rate action, when there is one.
  void rate();

 private:
  void store(float stage);
};

// The guidance stage as stored, mended once (and logged once) when it is no stage at all.
float readGuidanceStage(Component& c);

}  // namespace lq::menus
