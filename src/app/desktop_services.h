#pragma once
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/online.h"
#include "platform/seeded_random.h"

// The outside services of the desktop build that are not SDL's: random numbers, the local
// time, and the online services, which the desktop does not have and says so once.
// Adverts are the game's own house adverts (services/), reminders a systemd user timer
// (backends/sdl/desktop_reminders.h).
namespace lq::app {

// The shared random source, seeded from the system's entropy.
class SystemRandom : public SeededRandom {
 public:
  SystemRandom();
};

class SystemClock : public Clock {
 public:
  LocalDateTime now() const override;
};

// Service callbacks must not run inside the call that asked for them (a caller that
// retries on failure would recurse), so they wait here until the frame is over.
class MainThreadQueue {
 public:
  void post(std::function<void()> fn) { pending_.push_back(std::move(fn)); }
  bool empty() const { return pending_.empty(); }
  // Runs what was posted before this call; what those post runs next time.
  void run();

 private:
  std::vector<std::function<void()>> pending_;
};

// No online services on the desktop: the start-up reports "not started" after the frame.
class DesktopOnline : public Online {
 public:
  // `where` names the build in its one log line ("the desktop", "the web page").
  DesktopOnline(Log& log, MainThreadQueue& queue, std::string where = "the desktop")
      : log_(log), queue_(queue), where_(std::move(where)) {}
  void start(const OnlineOptions& options, std::function<void(bool ok)> done) override;

 private:
  Log& log_;
  MainThreadQueue& queue_;
  std::string where_;
  bool said_ = false;
};

// The links of a screenshot or QA run: none reaches the desktop's opener; each is written
// to the log, with what would open or why it would not.
class LoggedLinks : public Links {
 public:
  explicit LoggedLinks(Log& log) : log_(log) {}
  void open(std::string_view url) override;

 private:
  Log& log_;
};

// Sound for runs that must not make any (screenshots).
class SilentAudio : public Audio {
 public:
  void play(int, std::string_view, bool, float) override {}
  void pause(int) override {}
  void playOneShot(int, std::string_view, float) override {}
  void release(int) override {}
};

}  // namespace lq::app
