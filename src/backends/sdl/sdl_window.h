#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "backends/sdl/canvas_mapping.h"
#include "backends/sdl/sdl_handles.h"
#include "platform/log.h"

namespace lq::sdl {

// Auto: accelerated where the machine has a GPU device, else SDL's software renderer,
// which outruns a software OpenGL driver and starts without one. LQ_RENDERER=accelerated
// or LQ_RENDERER=software decides instead.
enum class RendererKind { Auto, Accelerated, Software };
enum class WindowVisibility { Shown, Hidden };
// A player's window shrinks to fit a small display; a screenshot keeps its exact size
// (headless drivers report small made-up displays).
enum class DisplayFit { ShrinkToDisplay, Exact };

// The window's class, the StartupWMClass of the game's desktop entry.
inline constexpr const char* kWindowClass = "lumenquill";

struct WindowOptions {
  std::string title = "Lumenquill";
  // In window points; shrunk to fit the display when it is smaller.
  PixelSize size{480, 854};
  RendererKind renderer = RendererKind::Auto;
  WindowVisibility visibility = WindowVisibility::Shown;
  DisplayFit fit = DisplayFit::ShrinkToDisplay;
};

// The game's resizable, high-DPI aware portrait window and its renderer. Starts SDL's
// video part for as long as it lives.
class SdlWindow {
 public:
  // nullptr (with the reason logged) when there is no display or no renderer.
  static std::unique_ptr<SdlWindow> open(const WindowOptions& options, Log& log);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // At the process's end, on a display server that frees what a client leaves (x11,
  // wayland): the window and video stay for the exit to end, which spares the round trips
  // of taking them down one by one. False (and nothing changes) on other drivers.
  bool leaveToExit();

  SDL_Window* window() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  Uint32 windowId() const { return SDL_GetWindowID(window_.get()); }

  PixelSize windowSize() const;  // points, as input events report them
  PixelSize outputSize() const;  // real pixels
  CanvasPoint toCanvas(Vec2 windowPoint) const {
    return windowToCanvas(windowPoint, windowSize(), outputSize());
  }

 private:
  struct Key {
    explicit Key() = default;
  };

 public:
  explicit SdlWindow(Key) {}

 private:
  bool videoStarted_ = false;
  // Renderer before window in destruction order: declared after it.
  WindowHandle window_;
  RendererHandle renderer_;
};

// A software renderer drawing into a surface in memory: frames without any video driver
// (screenshots, tests, benchmarks).
class SoftwareCanvas {
 public:
  static std::unique_ptr<SoftwareCanvas> create(PixelSize size, Log& log);
  SDL_Renderer* renderer() const { return renderer_.get(); }

 private:
  struct Key {
    explicit Key() = default;
  };

 public:
  explicit SoftwareCanvas(Key) {}

 private:
  SurfaceHandle surface_;
  RendererHandle renderer_;
};

}  // namespace lq::sdl
