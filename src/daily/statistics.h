#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "daily/daily_history.h"
#include "platform/log.h"
#include "platform/prefs.h"

// Play statistics as plain values: solve times by mode and length band, hints by kind,
// letters typed and corrected; and the statistics screen's rows made of them and of the
// chapters' completion strings and the daily history.
namespace lq::daily {

enum class Band { Short, Medium, Long };
inline constexpr std::size_t kBands = 3;
// By the quote's letters and marks (spaces not counted): under 50, under 100, the rest.
Band bandOf(std::string_view quote);
std::string_view bandName(Band b);

struct TimeStat {
  std::int32_t count = 0;
  std::int64_t total = 0;  // seconds
  std::int32_t best = 0;   // seconds; 0 with no solve
  friend bool operator==(const TimeStat&, const TimeStat&) = default;
};

enum class Mode { Main, Daily };

struct PlayStats {
  std::array<TimeStat, kBands> main{}, daily{};
  std::int32_t lettersTyped = 0;
  std::int32_t lettersCorrected = 0;
  std::int32_t letterHints = 0;
  std::int32_t checkHints = 0;
  friend bool operator==(const PlayStats&, const PlayStats&) = default;

  void addSolve(Mode m, std::string_view quote, std::int32_t seconds);
  // A player's entry: typing over a letter or clearing one is a correction.
  void addEntry(std::string_view before, std::string_view after);
};

// "m0:3:180:42 d2:1:95:95"; entries that cannot be read are named in `problem` and left out.
struct TimesRead {
  std::array<TimeStat, kBands> main{}, daily{};
  std::string problem;
};
TimesRead readTimes(std::string_view text);
std::string writeTimes(const PlayStats& s);

// The stored statistics; an odd value gives one error line and counts as never written.
PlayStats loadStats(const Prefs& prefs, Log& log);
void saveStats(Prefs& prefs, const PlayStats& s);

// The time already spent on a chapter's unsolved board ("theme:level:seconds" entries).
std::int32_t boardTime(std::string_view stored, std::string_view theme, std::int32_t level);
// The entries with this chapter's board time replaced (0: removed).
std::string withBoardTime(std::string_view stored, std::string_view theme, std::int32_t level,
                          std::int32_t seconds);

struct StatRow {
  std::string label;
  std::string value;
};
struct StatSection {
  std::string title;
  std::vector<StatRow> rows;
};

struct ChapterCount {
  std::string title;
  int path = 0;  // 0 dawn, 1 journey, 2 deen
  int completed = 0;
  int length = 0;
};

std::vector<StatSection> statisticsSections(const PlayStats& s,
                                            const std::vector<ChapterCount>& chapters,
                                            const History& h, const Date& today);

}  // namespace lq::daily
