#pragma once
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/online.h"
#include "platform/random.h"

// The outside services of the desktop build that are not SDL's: random numbers, the local
// time, and the phone-only services (reminders, online sign-in), which the desktop does
// not have and says so once. Adverts are the game's own house adverts (services/).
namespace lq::app {

class SystemRandom : public Random {
 public:
  SystemRandom();
  int range(int lo, int hi) override;

 private:
  std::mt19937 gen_;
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
  // Runs what was posted before this call; what those post runs next time.
  void run();

 private:
  std::vector<std::function<void()>> pending_;
};

// Reminders need the phone's scheduler; here they are only noted.
class DesktopNotifications : public Notifications {
 public:
  explicit DesktopNotifications(Log& log) : log_(log) {}
  void registerChannel(std::string_view, std::string_view, std::string_view) override;
  void cancelAll() override {}
  void schedule(const LocalNotification& n) override;

 private:
  void sayOnce();
  Log& log_;
  bool said_ = false;
};

// No online services on the desktop: the start-up reports "not started" after the frame.
class DesktopOnline : public Online {
 public:
  DesktopOnline(Log& log, MainThreadQueue& queue) : log_(log), queue_(queue) {}
  void start(std::function<void(bool ok)> done) override;

 private:
  Log& log_;
  MainThreadQueue& queue_;
  bool said_ = false;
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
