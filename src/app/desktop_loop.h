#pragma once
#include <cstdint>
#include <functional>

#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_window.h"
#include "platform/runtime.h"

namespace lq::app {

// When the frame that began at `start` was due, in the loop's clock ticks, the last one
// having been due at `lastDue` (0: none, or a rest came between). Frames keep to a
// schedule of one every `period`: one that begins a little late leaves itself less time,
// so the rate stays the display's instead of slowing by each wake's lateness; one a whole
// period or more late starts the schedule again from its own start.
std::uint64_t frameDue(std::uint64_t lastDue, std::uint64_t start, std::uint64_t period);

// Converts a draw-list pixel (top-left origin, y down) to the runtime's canvas units
// (centre origin, y up).
Vec2 pixelToCanvas(Vec2 pixel);
// How much of the canvas's plane a window of this output size shows, in canvas units.
Vec2 visibleCanvas(sdl::PixelSize output);

struct LoopHooks {
  // Called after every frame; return false to end the loop (the QA bot's way out).
  std::function<bool()> afterFrame;
  // Whether a still screen may sleep until input or its next timer (a bot that counts
  // frames may not let it).
  bool mayRest = true;
  // Whether nothing outside the runtime waits for the next frame; unset means nothing.
  std::function<bool()> idle;
};

// The desktop frame loop: events in, one runtime step, draw only when something changed,
// then sleep to the next frame's time. A still screen (nothing moves, no input, no timer
// due within a frame) sleeps until the next event or timer instead, so an idle game costs
// almost nothing; input wakes it at once.
class DesktopLoop {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  // A long stall (a dragged window, a debugger) counts as one ordinary long frame.
  static constexpr float kMaxStep = 0.1f;
  // The longest sleep of a still screen: what the outside world tells by being polled (a
  // worker's log lines) is seen at least this often.
  static constexpr double kMaxRest = 0.5;

  DesktopLoop(Runtime& rt, sdl::SdlWindow& window, sdl::SdlRenderer& renderer)
      : rt_(rt), window_(window), renderer_(renderer) {}

  // Runs until the window is closed or a hook says stop. Returns the number of frames.
  long run(const LoopHooks& hooks = {});

 private:
  bool pollEvents(bool& changed);

  Runtime& rt_;
  sdl::SdlWindow& window_;
  sdl::SdlRenderer& renderer_;
};

}  // namespace lq::app
