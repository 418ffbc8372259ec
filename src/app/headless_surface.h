#pragma once
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_window.h"
#include "platform/log.h"

namespace lq::app {

// Somewhere to draw frames that nobody sees (screenshots): a hidden window of exactly the
// canvas size on SDL's offscreen driver (chosen when SDL_VIDEODRIVER is unset), which draws
// like the game's window; or, when no video driver works, a software renderer in memory.
class HeadlessSurface {
 public:
  // `size` in pixels; the canvas's own size when not given.
  static std::unique_ptr<HeadlessSurface> open(Log& log, std::optional<sdl::PixelSize> size = {});
  SDL_Renderer* renderer() const;
  const char* kind() const { return window_ ? "hidden window" : "software canvas"; }

 private:
  std::unique_ptr<sdl::SdlWindow> window_;
  std::unique_ptr<sdl::SoftwareCanvas> canvas_;
};

// Draws the list and writes it as a PNG. On failure `error` says why.
bool writeFrame(sdl::SdlRenderer& renderer, const DrawList& list, const std::string& path,
                std::string& error);

}  // namespace lq::app
