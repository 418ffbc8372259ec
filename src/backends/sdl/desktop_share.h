#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "backends/sdl/pixel_image.h"
#include "platform/clipboard.h"
#include "platform/log.h"
#include "platform/share.h"

namespace lq::sdl {

// The folder pictures go to, as the desktop names it: $XDG_PICTURES_DIR, else the
// XDG_PICTURES_DIR line of the user's user-dirs.dirs (what xdg-user-dir reads), else
// ~/Pictures. `env` reads an environment variable (nothing when unset).
std::filesystem::path picturesFolder(
    const std::function<std::optional<std::string>(const char*)>& env);

// The card drawn on the CPU at the picture's size.
std::optional<PixelImage> drawSharePicture(const SharePicture& p, Log& log);

// Sharing on the desktop: the PNG saved in the pictures folder (a name already taken gets
// a number), the path told, the text put on the clipboard.
class DesktopShare : public Sharing {
 public:
  DesktopShare(Log& log, Clipboard& clipboard, std::filesystem::path folder)
      : log_(log), clipboard_(clipboard), folder_(std::move(folder)) {}
  void share(const SharePicture& picture, std::function<void(ShareOutcome)> done) override;

 private:
  Log& log_;
  Clipboard& clipboard_;
  std::filesystem::path folder_;
};

}  // namespace lq::sdl
