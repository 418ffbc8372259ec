#pragma once
#include <optional>
#include <string>

#include "app/options.h"
#include "platform/runtime.h"

namespace lq::puzzle {
class instantiateInputField;
class keyboardStop;
}  // namespace lq::puzzle

namespace lq::app {

struct AutoplayLimits {
  // Any one step (the chapter screen opening, the transition, the solve...) that takes
  // longer than this has failed.
  int framesPerStage = 1800;  // 30 s at 60 frames a second
  // A tap that did not take (a control still fading in) is tried again after this.
  int retryFrames = 20;
  // How long the completed panel stays before the bot returns, as a player would read it.
  int readFrames = 30;
  // A moment to stay still at for `holdFrames` frames (a screenshot waits for tweens).
  std::optional<ShotMoment> holdAt;
  int holdFrames = 0;
};

enum class AutoplayStatus { Running, Done, Failed };
enum class AutoplayStage {
  OpenChapter,
  LaunchLevel,
  WaitPuzzle,
  FillBoard,
  WaitCompleted,
  Return,
  Finished,
};

// The QA bot: plays one level the way a player does, only through pointer taps at the
// places of the objects on screen. It opens the chapter screen, taps the level's button,
// waits out the transition, then taps each empty hidden field and the on-screen key of
// its right letter until the completed panel shows, reads it for a moment, taps the
// return control and waits for the chapter screen again.
//
// Call afterFrame() once after every runtime step; it looks at that frame and queues the
// input for the next one. Every stage is bounded: when one does not finish in time, or a
// tap cannot reach its target, the bot stops with a reason.
class Autoplay {
 public:
  Autoplay(Runtime& rt, AutoplayTarget target, AutoplayLimits limits = {});

  AutoplayStatus afterFrame();
  // The moment whose hold ended with this frame: the bot has stood still at it for the
  // asked frames and acts again from the next one.
  std::optional<ShotMoment> heldNow() const { return heldNow_; }
  AutoplayStage stage() const { return stage_; }
  AutoplayStatus status() const { return status_; }
  const std::string& failure() const { return failure_; }
  int keyPresses() const { return keyPresses_; }
  const AutoplayTarget& target() const { return target_; }

 private:
  void enter(AutoplayStage s);
  void reach(ShotMoment m);
  void fail(std::string reason);
  // Queues a tap at the object's centre; false (and `why` filled) when the tap would land
  // on something else or outside the canvas.
  bool tap(ScreenObject& o, std::string& why);
  bool retryDue() const;
  ScreenObject* onScreen(std::string_view name) const;
  puzzle::instantiateInputField* board() const;
  bool completedShown() const;

  void openChapter();
  void launchLevel();
  void waitPuzzle();
  void fillBoard();
  void waitCompleted();
  void returnToChapter();

  Runtime& rt_;
  AutoplayTarget target_;
  AutoplayLimits limits_;
  std::string chapterScreen_;
  AutoplayStage stage_ = AutoplayStage::OpenChapter;
  AutoplayStatus status_ = AutoplayStatus::Running;
  std::string failure_;
  int stageFrames_ = 0;
  long long lastTapFrame_ = -1000;
  std::string lastWhy_;
  // The field tapped last and whether a key was pressed for it since.
  const puzzle::keyboardStop* pressedFor_ = nullptr;
  int keyPresses_ = 0;
  bool typedOne_ = false;
  int holdLeft_ = 0;
  ShotMoment holding_ = ShotMoment::Completed;
  std::optional<ShotMoment> heldNow_;
};

const char* stageName(AutoplayStage s);

// Queues a tap at the object's centre, as a finger would land; false (and `why` filled)
// when the tap would meet something else, a hidden object or a place off the screen.
bool tapObject(Runtime& rt, ScreenObject& o, std::string& why);

}  // namespace lq::app
