#include "backends/sdl/font_locator.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <filesystem>
#include <memory>
#include <system_error>

namespace lq::sdl {

std::vector<std::string> fontDirectories(std::string_view executableDir) {
  std::vector<std::string> dirs;
  if (!executableDir.empty()) {
    std::string base(executableDir);
    if (base.back() != '/') base.push_back('/');
    dirs.push_back(base + "../share/lumenquill/fonts/");
    dirs.push_back(base + "fonts/");
    dirs.push_back(base + "../fonts/");
  }
  dirs.emplace_back(kSystemFontDir);
  return dirs;
}

std::optional<FontFiles> locateFonts(std::string_view executableDir,
                                     const std::function<bool(const std::string&)>& exists) {
  std::optional<std::string> regular;
  std::optional<std::string> bold;
  for (const auto& dir : fontDirectories(executableDir)) {
    if (!regular && exists(dir + std::string(kRegularFontFile)))
      regular = dir + std::string(kRegularFontFile);
    if (!bold && exists(dir + std::string(kBoldFontFile))) bold = dir + std::string(kBoldFontFile);
  }
  if (!regular) return std::nullopt;
  return FontFiles{*regular, bold.value_or(*regular)};
}

std::optional<FontFiles> locateFonts() {
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
  return locateFonts(base ? std::string_view(base.get()) : std::string_view{},
                     [](const std::string& path) {
                       std::error_code ec;
                       return std::filesystem::is_regular_file(path, ec);
                     });
}

}  // namespace lq::sdl
