#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "menus/wheel_rules.h"
#include "platform/button.h"
#include "platform/component.h"
#include "platform/image.h"
#include "platform/text_label.h"

namespace lq::menus {

// The chapter's menu wheel: a ring of segment buttons, one per run of levels, each opening
// its sub-wheel of level buttons; the menu ring around the wheel shows how far the chapter
// has come, each segment's ring fills while its sub-wheel is open. Which sub-wheel was
// open survives screen loads in "wheelLevelDivision", so a return from a level reopens it.
// The level buttons themselves belong to the chapter's level list; the wheel only shows,
// hides and animates them.
//
// Per-segment members are arrays indexed by segment (levelOne … levelSix are
// levelContainers[0] … [5], firstSubButtons … sixthSubButton are subButtons[0] … [5]).
class newDesign : public ComponentOf<newDesign> {
 public:
  static constexpr std::size_t kMaxSegments = 10;

  float fillPieMenu = 0;
  float timingDelayLevel = 0;
  float timingDelay = 0;
  std::vector<float> fillPieLevel = std::vector<float>(kMaxSegments, 0.0f);
  std::vector<ScreenObject*> fillPieLevelRect;  // the marker on each segment ring
  std::vector<ScreenObject*> levelContainers;
  ScreenObject* main = nullptr;
  std::vector<std::vector<ScreenObject*>> subButtons;
  std::vector<Button*> backButtons;
  std::vector<Button*> openButtons;  // absent ones are skipped
  std::string lockedMenu, unlockedMenu, completedImage;
  std::int32_t countLevel = 0;
  std::int32_t count = 0;
  std::int32_t loopNSub = 0;
  std::string categoryPrefs;
  std::string pathName = "mainMenu";
  Image* barMenuFill = nullptr;
  std::vector<Image*> levelFillBar;
  std::vector<ScreenObject*> icons;
  std::vector<ScreenObject*> menuMenuButtons;
  float indicaterTimer = 1;
  std::vector<float> indicaterTimerLevel = std::vector<float>(kMaxSegments, 0.0f);
  bool shouldUpdateMenu = false;
  std::vector<bool> shouldUpdate = std::vector<bool>(kMaxSegments, false);
  std::int32_t loopNumberMain = 0;
  std::int32_t iconNumber = 0;
  std::vector<TextLabel*> completionText;
  std::int32_t levelWheelStage = 0;
  TextLabel* completedCateg = nullptr;

  void onCreate() override;
  void update(float dt) override;

  void bringOutButton();
  void screenStartFirstTime() { bringOutButton(); }
  void screenStartAfterPlayed() { bringOutButton(); }
  void mainMenuButtonShowLoop();
  void nextLevel(const std::string& levelName);
  void closeMainMenuButtonLoop();
  void buttonLevelOpen();
  void previousWheel(const std::string& wheelSelect);
  void back();
  void returnToMainMenu();
  void timer();
  void setUpCal();
  void updateMenu(float dt);
  void updateLevelBar(float dt);
  // Sets the wheel stage and stores it (wheelNumberZero … wheelNumberEight, and on for the
  // long chapters' segments).
  void wheelNumber(int stage);

  std::optional<WheelShape> shape() const { return shape_; }

 private:
  enum class Call { MainShow, MainClose, LevelOpen, ReturnMain, Timer };
  void design(int running);
  void startTimer(float first, float interval);
  std::optional<WheelShape> shape_;
  bool reported_ = false;
};

// How to reach a level button on a screen that may hold its chapter's wheel: ready when
// the button is shown (or there is no wheel), else the control to tap next (its segment, or
// the back button of another open sub-wheel), or neither while the wheel is still moving.
struct WheelRoute {
  bool ready = false;
  ScreenObject* tapNext = nullptr;
};
WheelRoute routeToLevel(const ScreenObject& screenRoot, const ScreenObject& levelButton);

}  // namespace lq::menus
