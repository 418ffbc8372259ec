#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/text/text_layout.h"
#include "platform/draw_list.h"

namespace lq::sdl {

// One reading face's files; empty when it was not found.
struct FaceFiles {
  std::string regular;
  std::string bold;  // the regular file again when no bold face was found
  friend bool operator==(const FaceFiles&, const FaceFiles&) = default;
};

struct FontFiles {
  std::string regular;
  std::string bold;  // the regular file again when no bold face was found
  // The reading faces a player may choose; a face not found is drawn in the sans face.
  FaceFiles serif = {};
  FaceFiles dyslexic = {};
  friend bool operator==(const FontFiles&, const FontFiles&) = default;

  // The file that draws `face` at `weight`, the sans face standing in for a missing one.
  const std::string& file(FontFace face, text::FontWeight weight) const;
};

inline constexpr std::string_view kRegularFontFile = "DejaVuSans.ttf";
inline constexpr std::string_view kBoldFontFile = "DejaVuSans-Bold.ttf";
inline constexpr std::string_view kSystemFontDir = "/usr/share/fonts/truetype/dejavu/";
inline constexpr std::string_view kSerifRegularFile = "EBGaramond12-Regular.otf";
inline constexpr std::string_view kSerifBoldFile = "EBGaramond12-Bold.otf";
inline constexpr std::string_view kSerifSystemDir = "/usr/share/fonts/opentype/ebgaramond/";
inline constexpr std::string_view kDyslexicRegularFile = "OpenDyslexic-Regular.otf";
inline constexpr std::string_view kDyslexicBoldFile = "OpenDyslexic-Bold.otf";
inline constexpr std::string_view kDyslexicSystemDir = "/usr/share/fonts/opentype/opendyslexic/";

// Where fonts are looked for, in order: an installation's share/lumenquill/fonts/, the
// build's copies beside the programs (fonts/ next to the game, ../fonts/ for the test and
// bench programs one folder down), then the system's font folder.
std::vector<std::string> fontDirectories(std::string_view executableDir);

// The first directory holding each face (the reading faces also in their own system
// folders). No regular sans face anywhere gives nullopt.
std::optional<FontFiles> locateFonts(std::string_view executableDir,
                                     const std::function<bool(const std::string&)>& exists);

// The same, for the running program, checking the real file system.
std::optional<FontFiles> locateFonts();

}  // namespace lq::sdl
