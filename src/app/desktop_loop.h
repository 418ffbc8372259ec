#pragma once
#include <functional>

#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_window.h"
#include "platform/runtime.h"

namespace lq::app {

// Converts a draw-list pixel (top-left origin, y down) to the runtime's canvas units
// (centre origin, y up).
Vec2 pixelToCanvas(Vec2 pixel);
// How much of the canvas's plane a window of this output size shows, in canvas units.
Vec2 visibleCanvas(sdl::PixelSize output);

struct LoopHooks {
  // Called after every frame; return false to end the loop (the QA bot's way out).
  std::function<bool()> afterFrame;
};

// The desktop frame loop: events in, one runtime step, draw only when something changed,
// then sleep to the next frame's time, so an idle game costs almost nothing.
class DesktopLoop {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  // A long stall (a dragged window, a debugger) counts as one ordinary long frame.
  static constexpr float kMaxStep = 0.1f;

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
