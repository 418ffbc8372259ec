#pragma once
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/chapter.h"
#include "content/problem.h"
#include "platform/language.h"

namespace lq::content {

// The outcome of loading a content folder: every chapter when all are sound, otherwise every
// problem of every file. Exactly one of the two is present. The game refuses to start on
// problems and shows startupMessage(problems).
struct ContentLoad {
  std::optional<Content> content;
  std::vector<Problem> problems;

  bool ok() const { return content.has_value(); }
};

// Loads "<key>.json" for each required chapter (missing files are problems), then any other
// "*.json" of the folder, which must be named for a chapter. Other files are ignored. The
// same quote in two chapters is a problem. Never throws.
ContentLoad loadContentFolder(const std::filesystem::path& dir,
                              std::span<const std::string_view> requiredChapters);
// The same with the chapters the game ships.
ContentLoad loadContentFolder(const std::filesystem::path& dir);

// The same checks on chapter files already in memory, for a build that carries its content
// inside the program (the web build has no file system). `name` is the file name,
// "mind.json", whose stem is the chapter key.
struct ChapterText {
  std::string name;
  std::string_view text;
};
ContentLoad loadContentTexts(std::span<const ChapterText> files,
                             std::span<const std::string_view> requiredChapters);

// Where the shipped content may live, in the order it is looked for, for a program in
// `executableDir` (empty when unknown): "share/lumenquill/content" of an installation,
// "assets/content" beside the program or up to two folders above it (a build folder inside
// the source tree), then the source tree this program was built from.
std::vector<std::filesystem::path> contentDirCandidates(const std::filesystem::path& executableDir);

// The first of those that is a folder, for the running program.
std::optional<std::filesystem::path> findContentDir();

// Each language has its own book with the same chapters: English in the content folder
// itself, any other language in the folder named for its code inside it ("es/").
std::filesystem::path bookDir(const std::filesystem::path& contentDir, Language language);
// The language of the book in `dir`: the one whose code names the folder, else English.
Language bookLanguage(const std::filesystem::path& dir);

}  // namespace lq::content
