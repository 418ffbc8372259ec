#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lq::sdl {

struct FontFiles {
  std::string regular;
  std::string bold;  // the regular file again when no bold face was found
  friend bool operator==(const FontFiles&, const FontFiles&) = default;
};

inline constexpr std::string_view kRegularFontFile = "DejaVuSans.ttf";
inline constexpr std::string_view kBoldFontFile = "DejaVuSans-Bold.ttf";
inline constexpr std::string_view kSystemFontDir = "/usr/share/fonts/truetype/dejavu/";

// Where fonts are looked for, in order: an installation's share/lumenquill/fonts/, the
// build's copies beside the programs (fonts/ next to the game, ../fonts/ for the test and
// bench programs one folder down), then the system's font folder.
std::vector<std::string> fontDirectories(std::string_view executableDir);

// The first directory holding each face. No regular face anywhere gives nullopt.
std::optional<FontFiles> locateFonts(std::string_view executableDir,
                                     const std::function<bool(const std::string&)>& exists);

// The same, for the running program, checking the real file system.
std::optional<FontFiles> locateFonts();

}  // namespace lq::sdl
