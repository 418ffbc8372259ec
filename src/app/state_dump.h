#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "backends/sdl/canvas_mapping.h"
#include "platform/runtime.h"

// A test hook: with LQ_DUMP_STATE=FILE the desktop game writes what a tester needs to drive
// and check it from outside (the real-window test) as JSON to FILE: the current screen, the
// focused field, every shown button and every board field with its text, each with its
// centre in window points. The file is replaced whole a few times a second while the
// state changes, and once more at exit.
namespace lq::app {

// The window point (what mouse events report) of a canvas position (centre origin, y up):
// the inverse of sdl::windowToCanvas.
Vec2 canvasToWindow(Vec2 canvas, sdl::PixelSize windowSize, sdl::PixelSize outputSize);

using ToWindow = std::function<Vec2(Vec2 canvas)>;

// The state as JSON text.
std::string describeState(Runtime& rt, const ToWindow& toWindow);

class StateDump {
 public:
  StateDump(std::filesystem::path file, Runtime& rt, ToWindow toWindow)
      : file_(std::move(file)), rt_(rt), toWindow_(std::move(toWindow)) {}

  // Every sixth frame: rewrites the file when the state differs from the one written last.
  // Never on the frame a screen loads: its components have not run yet.
  void afterFrame();
  // Now (at exit).
  void write();

 private:
  std::filesystem::path file_;
  Runtime& rt_;
  ToWindow toWindow_;
  std::string written_;
  std::string lastScreen_;
};

}  // namespace lq::app
