#include "backends/sdl/sdl_window.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace lq::sdl {

namespace {
// A GPU the OpenGL driver could use: a render node (Mesa) or NVIDIA's own device.
bool gpuDevicePresent() {
#if defined(__linux__)
  std::error_code ec;
  for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
  }
  return std::filesystem::exists("/dev/nvidiactl", ec);
#else
  return true;
#endif
}

RendererKind rendererForThisMachine(Log& log) {
  if (const char* asked = std::getenv("LQ_RENDERER"); asked && *asked) {
    const std::string_view a = asked;
    if (a == "software") return RendererKind::Software;
    if (a == "accelerated") return RendererKind::Accelerated;
    log.error(fmt::format("LQ_RENDERER={} is neither accelerated nor software; choosing", a));
  }
  if (gpuDevicePresent()) return RendererKind::Accelerated;
  log.info("no GPU device: drawing with SDL's software renderer");
  return RendererKind::Software;
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options, Log& log) {
  auto self = std::make_unique<SdlWindow>(Key{});
  // The desktop ties the window to the game's menu entry by this class; SDL reads it from
  // the environment when video starts. A class the user set stays.
  setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", kWindowClass, 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log.error(fmt::format("no display: {}", SDL_GetError()));
    return nullptr;
  }
  self->videoStarted_ = true;

  PixelSize size = options.size;
  SDL_Rect usable;
  if (options.fit == DisplayFit::ShrinkToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 &&
      usable.h > 0 && usable.w > 0) {
    // Keep the portrait shape when the display is too small for the asked size.
    const float fit =
        std::min({1.0f, 0.92f * static_cast<float>(usable.h) / static_cast<float>(size.height),
                  0.92f * static_cast<float>(usable.w) / static_cast<float>(size.width)});
    size = {std::max(1, static_cast<int>(static_cast<float>(size.width) * fit)),
            std::max(1, static_cast<int>(static_cast<float>(size.height) * fit))};
  }

  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.visibility == WindowVisibility::Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  self->window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, size.width, size.height, flags));
  if (!self->window_) {
    log.error(fmt::format("cannot open the window: {}", SDL_GetError()));
    return nullptr;
  }
  SDL_SetWindowMinimumSize(self->window_.get(), 120, 213);

  const RendererKind kind =
      options.renderer == RendererKind::Auto ? rendererForThisMachine(log) : options.renderer;
  if (kind == RendererKind::Software) {
    // SDL would otherwise show a software window through an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (kind == RendererKind::Accelerated) {
    self->renderer_.reset(SDL_CreateRenderer(self->window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!self->renderer_)
      log.info(fmt::format("no accelerated renderer ({}); drawing in software", SDL_GetError()));
  }
  if (!self->renderer_)
    self->renderer_.reset(SDL_CreateRenderer(self->window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!self->renderer_) {
    log.error(fmt::format("cannot make a renderer: {}", SDL_GetError()));
    return nullptr;
  }
  return self;
}

bool SdlWindow::leaveToExit() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver ? driver : "";
  if (name != "x11" && name != "wayland") return false;
  (void)renderer_.release();
  (void)window_.release();
  videoStarted_ = false;
  return true;
}

SdlWindow::~SdlWindow() {
  renderer_.reset();
  window_.reset();
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize SdlWindow::windowSize() const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_.get(), &w, &h);
  return {w, h};
}

PixelSize SdlWindow::outputSize() const {
  int w = 0;
  int h = 0;
  if (SDL_GetRendererOutputSize(renderer_.get(), &w, &h) != 0) return {};
  return {w, h};
}

std::unique_ptr<SoftwareCanvas> SoftwareCanvas::create(PixelSize size, Log& log) {
  auto self = std::make_unique<SoftwareCanvas>(Key{});
  // In the format of the shape and glyph textures: SDL blends a texture onto a surface of
  // its own format with a fast routine and onto any other with a slow per-pixel one.
  self->surface_.reset(
      SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!self->surface_) {
    log.error(
        fmt::format("cannot make a {}x{} surface: {}", size.width, size.height, SDL_GetError()));
    return nullptr;
  }
  self->renderer_.reset(SDL_CreateSoftwareRenderer(self->surface_.get()));
  if (!self->renderer_) {
    log.error(fmt::format("cannot make a software renderer: {}", SDL_GetError()));
    return nullptr;
  }
  return self;
}

}  // namespace lq::sdl
