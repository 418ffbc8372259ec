#pragma once
#include <span>
#include <string_view>

namespace lq::screens {

// How the game presents a chapter: its title, a line about it, and the path screen it
// belongs to.
struct ChapterInfo {
  std::string_view key;
  std::string_view title;
  std::string_view line;
  std::string_view pathScreen;
};

// The chapters the game offers, in the order the path screens list them.
std::span<const ChapterInfo> playableChapters();
const ChapterInfo* chapterInfo(std::string_view key);

}  // namespace lq::screens
