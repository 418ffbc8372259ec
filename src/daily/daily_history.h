#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "daily/calendar_day.h"

// What the player did with each day's quote, and the streak made of it, apart from the
// store and the widgets.
namespace lq::daily {

enum class DayState : char {
  Open = 'o',        // nothing entered yet
  Started = 'p',     // letters entered, not solved
  Solved = 's',      // solved on its own day: counts for the streak
  SolvedLate = 'l',  // solved on a later day (or with the clock behind): no streak
};

struct DayRecord {
  std::int32_t day = 0;  // yyyymmdd
  DayState state = DayState::Open;
  std::int32_t seconds = 0;  // time on the puzzle so far, or the solve time
  friend bool operator==(const DayRecord&, const DayRecord&) = default;
};

inline bool isSolved(DayState s) {
  return s == DayState::Solved || s == DayState::SolvedLate;
}

// The stored history: "yyyymmdd:s:84" entries, one per day played, separated by spaces,
// in day order. Entries that cannot be read are kept as they stand and written back, so
// nothing the player made is lost to one damaged entry.
struct History {
  std::vector<DayRecord> days;          // in day order, one per day
  std::vector<std::string> unreadable;  // kept verbatim
  friend bool operator==(const History&, const History&) = default;

  const DayRecord* find(std::int32_t day) const;
  DayRecord& at(std::int32_t day);  // adds an open entry in its place when missing
};

struct HistoryRead {
  History history;
  std::string problem;  // empty when every entry was read
};
HistoryRead readHistory(std::string_view text);
std::string writeHistory(const History& h);

struct SolveResult {
  bool firstSolve = false;  // the day's reward is paid
  bool countsForStreak = false;
};

// The streak rule. The game remembers the latest local date it has seen (`seen`, 0 when
// none). A day counts for the streak only when its quote is solved while the local date is
// that very day and that date is not earlier than the latest date already seen; so setting
// the clock back cannot fill a missed day, and setting it forward can count a day only by
// solving that day's quote. Any later solve is a late one: it fills the calendar, not the
// streak. A day is solved once; later solves change nothing. A date seen more than
// kForgetAhead days after today was a clock that was wrong: it is forgotten, so a clock
// once set far ahead and put right does not stop the streak until the calendar gets there.
inline constexpr std::int32_t kForgetAhead = 7;
// The latest date seen once `today` is seen.
std::int32_t seenAfter(std::int32_t seen, const Date& today);
SolveResult recordSolve(History& h, const Date& day, const Date& today, std::int32_t seen,
                        std::int32_t seconds);
// Time spent on an unsolved day's puzzle so far (the day becomes started).
void recordProgress(History& h, const Date& day, std::int32_t seconds);

struct Streaks {
  std::int32_t current = 0;
  std::int32_t best = 0;
};
// The best streak is the longest run of consecutive days solved on their own day; the
// current one is the run ending at the latest such day, while that day is today or
// yesterday (or later than today: a clock set back breaks nothing).
Streaks streaks(const History& h, const Date& today);

// The weekly reminder's text with the streak, when there is one.
std::string reminderText(const Streaks& s, const std::string& plain);

}  // namespace lq::daily
