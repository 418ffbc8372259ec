#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/chapter.h"
#include "content/problem.h"

namespace lq::content {

// A chapter file is a few kilobytes; anything far larger is not one of ours.
inline constexpr std::size_t kMaxChapterFileBytes = std::size_t{1} << 20;

// The outcome of loading one chapter: the chapter when it is sound, otherwise every problem
// found. Exactly one of the two is present.
struct ChapterLoad {
  std::optional<Chapter> chapter;
  std::vector<Problem> problems;

  bool ok() const { return chapter.has_value(); }
};

// Checks the text of a chapter file. `file` names it in problems; when `expectedTheme` is
// given, the file's theme must equal it (the file "mind.json" must hold the chapter "mind").
// Any bytes at all are accepted: malformed UTF-8, broken JSON and odd values become problems,
// never a crash or an exception.
ChapterLoad loadChapterText(std::string_view text, const std::string& file,
                            std::string_view expectedTheme = {});

// Reads and checks a chapter file; its name without ".json" is the expected theme.
ChapterLoad loadChapterFile(const std::filesystem::path& path);

}  // namespace lq::content
