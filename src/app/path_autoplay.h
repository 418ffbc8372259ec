#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "platform/runtime.h"

namespace lq::app {

// The QA bot on the whole road a new player takes, through the real screens and only by
// taps: the opening screen, the tutorial (skipped), the intro and the hub's first-time view, the
// dawn path, where it unlocks begin and dawn and plays the first level of each (the level bot does
// the playing), then back to the hub and the journey, where mind asks for more quotes than a new
// player has and must refuse.
class PathAutoplay {
 public:
  explicit PathAutoplay(Runtime& rt, AutoplayLimits limits = {});

  AutoplayStatus afterFrame();
  AutoplayStatus status() const { return status_; }
  const std::string& failure() const { return failure_; }
  // What has been done so far, one entry a step ("unlocked begin", "played begin:1" ...).
  const std::vector<std::string>& done() const { return done_; }

 private:
  // One step: returns true once done; `why` says what it waits for.
  struct Step {
    std::string what;
    std::function<bool(std::string& why)> run;
  };
  void plan();
  void waitScreen(std::string name);
  void tapWhenReady(std::string name);
  void waitShown(std::string name, bool shown);
  void unlockAndOpen(const std::string& title, std::string chapterScreen, std::string note);
  void play(std::string chapter, int level);
  ScreenObject* onScreen(std::string_view name) const;
  bool tap(ScreenObject& o, std::string& why);

  Runtime& rt_;
  AutoplayLimits limits_;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  int stepFrames_ = 0;
  long long lastTap_ = -1000;
  std::optional<Autoplay> level_;
  AutoplayStatus status_ = AutoplayStatus::Running;
  std::string failure_;
  std::vector<std::string> done_;
};

}  // namespace lq::app
