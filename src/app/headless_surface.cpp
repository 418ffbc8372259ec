#include "app/headless_surface.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "backends/sdl/png_writer.h"

namespace lq::app {

namespace {
// The lines of a first try that may fail quietly, kept to explain the fallback.
class KeptLog : public Log {
 public:
  void info(std::string_view line) override { lines.emplace_back(line); }
  void error(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};
}  // namespace

std::unique_ptr<HeadlessSurface> HeadlessSurface::open(Log& log,
                                                       std::optional<sdl::PixelSize> size) {
  const sdl::PixelSize pixels = size.value_or(
      sdl::PixelSize{static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight)});
  auto self = std::make_unique<HeadlessSurface>();
  if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  KeptLog tried;
  self->window_ = sdl::SdlWindow::open(
      {.title = "Lumenquill",
       .size = pixels,
       // The window's own choice: a machine without a GPU device draws in software here
       // too, rather than loading a software OpenGL driver for a picture.
       .renderer = sdl::RendererKind::Auto,
       .visibility = sdl::WindowVisibility::Hidden,
       .fit = sdl::DisplayFit::Exact},
      tried);
  if (self->window_) return self;
  log.info(fmt::format("no hidden window ({}); drawing in software",
                       tried.lines.empty() ? "no reason given" : tried.lines.back()));
  self->canvas_ = sdl::SoftwareCanvas::create(pixels, log);
  if (!self->canvas_) return nullptr;
  return self;
}

SDL_Renderer* HeadlessSurface::renderer() const {
  return window_ ? window_->renderer() : canvas_->renderer();
}

bool writeFrame(sdl::SdlRenderer& renderer, const DrawList& list, const std::string& path,
                std::string& error) {
  renderer.draw(list);
  // Read back and compressed in bands: the frame itself is never copied whole.
  constexpr int kBandRows = 32;
  const sdl::PixelSize size = renderer.outputSize();
  sdl::PngEncoder encoder(size.width, size.height);
  for (int top = 0; top < size.height; top += kBandRows) {
    const auto band = renderer.readRows(top, kBandRows);
    if (!band) {
      error = fmt::format("cannot read the frame back: {}", SDL_GetError());
      return false;
    }
    encoder.addRows(*band);
  }
  return sdl::writePngFile(path, encoder.finish(), error) == sdl::WriteResult::Written;
}

}  // namespace lq::app
