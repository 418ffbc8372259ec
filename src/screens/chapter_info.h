#pragma once
#include <span>
#include <string_view>

namespace lq::screens {

// How the game presents a chapter: its title, a line about it, the path it belongs to,
// the screen that unlocks and opens it, and its page there (journey screen pages count
// from 1; 0 on the dawn path screen, which lists its chapters on one page).
struct ChapterInfo {
  std::string_view key;
  std::string_view title;
  std::string_view line;
  std::string_view pathTitle;
  std::string_view pathScreen;
  int page = 0;
};

// Every chapter of the game, in the order the path screens show them.
std::span<const ChapterInfo> playableChapters();
const ChapterInfo* chapterInfo(std::string_view key);

// The journey screen's first deen-path page.
inline constexpr int kFirstDeenPage = 6;
// Pages of the journey screen.
inline constexpr int kJourneyPages = 10;

}  // namespace lq::screens
