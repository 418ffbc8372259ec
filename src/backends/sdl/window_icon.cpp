#include "backends/sdl/window_icon.h"

#include <SDL_filesystem.h>

#include <memory>

#include "backends/sdl/png_reader.h"

namespace lq::sdl {

namespace {
// Large enough to stay sharp in a task switcher, small enough to read in no time.
constexpr std::string_view kIconInTheme = "icons/hicolor/128x128/apps/lumenquill.png";
}  // namespace

std::vector<std::string> windowIconFiles(std::string_view executableDir) {
  if (executableDir.empty()) return {};
  std::string base(executableDir);
  if (base.back() != '/') base.push_back('/');
  return {base + "../share/" + std::string(kIconInTheme), base + std::string(kIconInTheme)};
}

bool applyWindowIcon(SDL_Window* window, const PixelImage& image) {
  if (window == nullptr || image.width <= 0 || image.height <= 0) return false;
  // SDL reads the pixels only during the call, so the surface may borrow them.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
      &SDL_FreeSurface);
  if (!surface) return false;
  SDL_SetWindowIcon(window, surface.get());
  return true;
}

void applyWindowIcon(SDL_Window* window, Log& log) {
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
  std::string why = "no program folder";
  for (const std::string& file : windowIconFiles(base ? base.get() : "")) {
    if (const auto image = readPng(file, why)) {
      if (applyWindowIcon(window, *image)) return;
      why = SDL_GetError();
    }
  }
  log.info("the window keeps the desktop's default icon: " + why);
}

}  // namespace lq::sdl
