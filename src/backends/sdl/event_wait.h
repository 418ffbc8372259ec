#pragma once

namespace lq::sdl {

// Sleeping until the next event, a wake-up or a deadline, for a frame loop that has
// nothing to draw. SDL waits on the display's connection under x11 and wayland; other
// drivers (dummy, offscreen, kmsdrm) cannot wait for events, and SDL would poll every
// millisecond, so there the sleep is on a semaphore that wake() posts.
class EventWait {
 public:
  EventWait();
  ~EventWait();
  EventWait(const EventWait&) = delete;
  EventWait& operator=(const EventWait&) = delete;

  // Returns after up to `timeoutMs` milliseconds, or at once when an event is queued or
  // wake() was called since the last wait.
  void wait(int timeoutMs);
  // Ends the current or next wait of every EventWait; any thread may call it.
  static void wake();

 private:
  bool driverWaits_ = false;
};

}  // namespace lq::sdl
