/*
 * Searches an ordered list of folders for the font files and later picks the file for a face and
 * weight. The sans face is required, while a serif or dyslexic face that is not found stays empty
 * and is replaced only when file() is asked for it. The search reaches the disk only through the
 * `exists` callback; the overload without arguments supplies a real check and SDL's base path.
 */
#include "backends/sdl/font_locator.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <filesystem>
#include <memory>
#include <system_error>

namespace lq::sdl {

// Every entry ends in a slash because findFace() appends the file name directly. The system folder
// must stay last, since readingFaceDirectories() overwrites the last entry. An empty executableDir
// leaves only that folder.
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

namespace {

using Exists = std::function<bool(const std::string&)>;

// Regular and bold are searched separately, the earliest folder winning for each, so the two may
// come from different folders.
FaceFiles findFace(const std::vector<std::string>& dirs, std::string_view regularFile,
                   std::string_view boldFile, const Exists& exists) {
  FaceFiles found;
  for (const auto& dir : dirs) {
    if (found.regular.empty() && exists(dir + std::string(regularFile)))
      found.regular = dir + std::string(regularFile);
    if (found.bold.empty() && exists(dir + std::string(boldFile)))
      found.bold = dir + std::string(boldFile);
  }
  // A bold file without a regular one counts as not found. Otherwise both fields end up filled,
  // which file() relies on when it tests only `regular`.
  if (found.regular.empty()) return {};
  if (found.bold.empty()) found.bold = found.regular;
  return found;
}

// The game's own folders, then the face's system folder in place of the sans one.
std::vector<std::string> readingFaceDirectories(std::string_view executableDir,
                                                std::string_view systemDir) {
  std::vector<std::string> dirs = fontDirectories(executableDir);
  dirs.back() = std::string(systemDir);
  return dirs;
}

}  // namespace

// The reference points into this object, so it must not outlive it.
const std::string& FontFiles::file(FontFace face, text::FontWeight weight) const {
  const bool boldWanted = weight == text::FontWeight::Bold;
  const FaceFiles* reading = face == FontFace::Serif      ? &serif
                             : face == FontFace::Dyslexic ? &dyslexic
                                                          : nullptr;
  if (reading && !reading->regular.empty()) return boldWanted ? reading->bold : reading->regular;
  return boldWanted ? bold : regular;
}

std::optional<FontFiles> locateFonts(std::string_view executableDir, const Exists& exists) {
  const FaceFiles sans =
      findFace(fontDirectories(executableDir), kRegularFontFile, kBoldFontFile, exists);
  if (sans.regular.empty()) return std::nullopt;
  FontFiles files{sans.regular, sans.bold};
  files.serif = findFace(readingFaceDirectories(executableDir, kSerifSystemDir), kSerifRegularFile,
                         kSerifBoldFile, exists);
  files.dyslexic = findFace(readingFaceDirectories(executableDir, kDyslexicSystemDir),
                            kDyslexicRegularFile, kDyslexicBoldFile, exists);
  return files;
}

std::optional<FontFiles> locateFonts() {
  // SDL allocates this string, so SDL_free must release it; `base` also keeps it alive while the
  // search reads it through a view.
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
  return locateFonts(base ? std::string_view(base.get()) : std::string_view{},
                     [](const std::string& path) {
                       // With an error code, a path that can't be examined counts as absent
                       // instead of throwing.
                       std::error_code ec;
                       return std::filesystem::is_regular_file(path, ec);
                     });
}

}  // namespace lq::sdl
