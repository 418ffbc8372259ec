/*
 * Picks the folder for shared pictures, renders a card into memory and saves it as a PNG. In
 * share(), drawSharePicture() supplies the pixels, the file gets a name not yet in use, and the
 * clipboard is touched only after the write succeeds, so a failed share leaves it as it was. Each
 * way out of share() goes through finish(), which calls the callback before share() returns.
 */
#include "backends/sdl/desktop_share.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <system_error>

#include "backends/sdl/png_writer.h"
#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_window.h"
#include "platform/draw_list.h"

namespace lq::sdl {

namespace fs = std::filesystem;

fs::path picturesFolder(const std::function<std::optional<std::string>(const char*)>& env) {
  const std::optional<std::string> home = env("HOME");
  if (auto dir = env("XDG_PICTURES_DIR"); dir && !dir->empty()) return *dir;
  fs::path config;
  if (auto c = env("XDG_CONFIG_HOME"); c && !c->empty()) {
    config = *c;
  } else if (home) {
    config = fs::path(*home) / ".config";
  }
  if (!config.empty()) {
    std::ifstream in(config / "user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
      // XDG_PICTURES_DIR="$HOME/Pictures"
      const std::string key = "XDG_PICTURES_DIR=\"";
      // The prefix test comes first, so back() is never reached on an empty line.
      if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
      // With HOME=/home/u, "$HOME/Pictures" becomes "/home/u/Pictures"; 5 is the length of
      // "$HOME". The first matching line decides: it is either returned or ends the search.
      std::string value = line.substr(key.size(), line.size() - key.size() - 1);
      if (value.rfind("$HOME", 0) == 0) {
        if (!home) break;
        value = *home + value.substr(5);
      }
      // The file names the home folder itself when there is no pictures folder.
      const auto same = [](const fs::path& a, const fs::path& b) {
        // Appending "" adds a trailing slash, so "/home/u" and "/home/u/" compare equal.
        return (a / "").lexically_normal() == (b / "").lexically_normal();
      };
      // An empty, relative or home-folder value leads to the fallback below, not to a later line.
      if (value.empty() || value.front() != '/' || (home && same(value, *home))) break;
      return value;
    }
  }
  return home ? fs::path(*home) / "Pictures" : fs::path("Pictures");
}

std::optional<PixelImage> drawSharePicture(const SharePicture& p, Log& log) {
  // The whole canvas at the card's scale; the card is its top part.
  const float scale = static_cast<float>(p.pixelWidth) / p.cardWidth;
  // Rounded up so that a fractional last row of the canvas still gets a pixel row.
  const PixelSize size{p.pixelWidth, static_cast<int>(std::ceil(kCanvasHeight * scale))};
  auto canvas = SoftwareCanvas::create(size, log);
  if (!canvas) return std::nullopt;
  SdlRenderer renderer(canvas->renderer(), log);
  renderer.draw(p.card);
  std::optional<PixelImage> frame = renderer.readPixels();
  if (!frame) return std::nullopt;
  // The canvas may start below the frame's first row, so copying begins at this offset.
  const int top = static_cast<int>(std::lround(renderer.viewport().offsetY));
  // Both images share one row length in the copy below, so the widths must match, and the last
  // copied row must lie inside the frame.
  if (frame->width != p.pixelWidth || top + p.pixelHeight > frame->height) return std::nullopt;
  PixelImage out;
  out.width = p.pixelWidth;
  out.height = p.pixelHeight;
  const std::size_t row = static_cast<std::size_t>(out.width) * 4;
  out.rgba.resize(row * static_cast<std::size_t>(out.height));
  for (int y = 0; y < out.height; ++y) {
    std::memcpy(out.rgba.data() + row * static_cast<std::size_t>(y),
                frame->rgba.data() + row * static_cast<std::size_t>(y + top), row);
  }
  return out;
}

void DesktopShare::share(const SharePicture& picture, std::function<void(ShareOutcome)> done) {
  ShareOutcome outcome;
  auto finish = [&] {
    if (outcome.status == ShareOutcome::Status::Failed) log_.error("share: " + outcome.message);
    if (done) done(outcome);
  };
  const std::optional<PixelImage> image = drawSharePicture(picture, log_);
  if (!image) {
    outcome.message = "The picture could not be drawn";
    return finish();
  }
  std::error_code ec;
  // An error here is not acted on; whether the share succeeded rests on writePng().
  fs::create_directories(folder_, ec);
  // A picture of the same name stays: the new one takes the next free number.
  fs::path path = folder_ / picture.fileName;
  // Taken once from the requested name, so suffixes don't pile up: card.png, then card-2.png, then
  // card-3.png.
  const std::string stem = path.stem().string();
  for (int n = 2; fs::exists(path, ec) && n < 1000; ++n) {
    path = folder_ / fmt::format("{}-{}.png", stem, n);
  }
  std::string error;
  if (writePng(path.string(), *image, error) != WriteResult::Written) {
    outcome.message =
        fmt::format("The picture could not be saved in {}: {}", folder_.string(), error);
    return finish();
  }
  clipboard_.setText(picture.text);
  outcome.status = ShareOutcome::Status::Saved;
  outcome.where = path.string();
  outcome.message = "Saved in " + path.string() + ", text copied";
  log_.info("share: saved " + path.string());
  finish();
}

}  // namespace lq::sdl
