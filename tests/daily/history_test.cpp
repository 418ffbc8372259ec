/*
 * Checks the daily history without any screens: which solves count for a streak, how the history
 * is written as text and read back, and how the store treats odd values and boards of several
 * days. Streak cases are tables of steps replayed against a fresh history. The store tests run on
 * in-memory preferences and a recording log. Damaged history entries are expected to be reported
 * and kept, while damaged lines among the boards put aside are dropped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backends/headless/recorders.h"
#include "daily/daily_history.h"
#include "daily/daily_store.h"
#include "platform/memory_prefs.h"
#include "progress/pref_keys.h"

namespace lq::daily {
namespace {

// One step of a player's days: the clock shows `clock`; the game sees it, and the player
// solves day `solve`'s quote (0: only opens the game).
struct Step {
  std::int32_t clock;
  std::int32_t solve = 0;
};

// One row of the streak table. The date looked at is separate from the steps, so a streak can also
// be viewed a day later, or with the clock set back.
struct StreakCase {
  const char* what;
  std::vector<Step> steps;
  std::int32_t lookAt;  // the date the streak is shown on
  std::int32_t current;
  std::int32_t best;
};

// Replays the steps on an empty history. The order matters: a solve is judged by the latest date
// seen before its step, and only then does the step's own date join in.
Streaks play(const StreakCase& c) {
  History h;
  std::int32_t seen = 0;
  for (const Step& s : c.steps) {
    // The keys in the table must be real dates, as the result is used without a check.
    const Date now = *fromKey(s.clock);
    if (s.solve) recordSolve(h, *fromKey(s.solve), now, seen, 60);
    seen = seenAfter(seen, now);
  }
  return streaks(h, *fromKey(c.lookAt));
}

// Two rows show the limit on clock changes. Once the 4th has been seen, solving the 3rd with the
// clock set back adds nothing, so the 4th stands alone: current 1, best 2. A clock a whole year
// ahead, once put right, does not block the days after it, and the streak reaches 3.
TEST(Streak, Rules) {
  const std::vector<StreakCase> cases = {
      {"three days across a month end",
       {{20270130, 20270130}, {20270131, 20270131}, {20270201, 20270201}},
       20270201,
       3,
       3},
      {"across a year end",
       {{20261230, 20261230}, {20261231, 20261231}, {20270101, 20270101}},
       20270101,
       3,
       3},
      {"over a leap day",
       {{20280228, 20280228}, {20280229, 20280229}, {20280301, 20280301}},
       20280301,
       3,
       3},
      {"February without a leap day",
       {{20270227, 20270227}, {20270228, 20270228}, {20270301, 20270301}},
       20270301,
       3,
       3},
      {"yesterday still keeps it", {{20270110, 20270110}, {20270111, 20270111}}, 20270112, 2, 2},
      {"a missed day ends it",
       {{20270101, 20270101}, {20270102, 20270102}, {20270104, 20270104}},
       20270104,
       1,
       2},
      {"a missed day shows no streak", {{20270101, 20270101}}, 20270103, 0, 1},
      {"a past day solved later fills no streak",
       {{20270101, 20270101}, {20270103, 20270102}, {20270103, 20270103}},
       20270103,
       1,
       1},
      {"the clock set back cannot fill a missed day",
       {{20270101, 20270101},
        {20270102, 20270102},
        {20270104},
        {20270103, 20270103},
        {20270104, 20270104}},
       20270104,
       1,
       2},
      {"the clock set back breaks nothing",
       {{20270101, 20270101}, {20270102, 20270102}},
       20261220,
       2,
       2},
      {"the clock a day ahead counts only by solving that day",
       {{20270101, 20270101}, {20270102, 20270102}, {20270102}},
       20270102,
       2,
       2},
      {"the clock far ahead once, then put right",
       {{20270101, 20270101}, {20280101}, {20270102, 20270102}, {20270103, 20270103}},
       20270103,
       3,
       3},
      {"a day ahead then back: today counts no more",
       {{20270101, 20270101}, {20270103}, {20270102, 20270102}},
       20270102,
       1,
       1},
      {"solving a day twice counts once",
       {{20270101, 20270101}, {20270101, 20270101}},
       20270101,
       1,
       1},
  };
  for (const StreakCase& c : cases) {
    const Streaks s = play(c);
    EXPECT_EQ(s.current, c.current) << c.what;
    EXPECT_EQ(s.best, c.best) << c.what;
  }
}

// The first solve fixes the day. A second one in 20 seconds neither pays nor replaces the 95, and
// later progress does not turn the day back into a started one.
TEST(Streak, FirstSolvePaysOnce) {
  History h;
  const Date d{2027, 3, 4};
  recordProgress(h, d, 30);
  EXPECT_EQ(h.find(20270304)->state, DayState::Started);
  const SolveResult first = recordSolve(h, d, d, 0, 95);
  EXPECT_TRUE(first.firstSolve);
  EXPECT_TRUE(first.countsForStreak);
  const SolveResult again = recordSolve(h, d, d, 0, 20);
  EXPECT_FALSE(again.firstSolve);
  EXPECT_EQ(h.find(20270304)->seconds, 95) << "the first solve's time stays";
  recordProgress(h, d, 200);
  EXPECT_EQ(h.find(20270304)->state, DayState::Solved);
}

// Records the days out of order to show that the text is sorted by date. The 1st is solved on the
// 24th, so it is written with l for late, next to p for started and s for solved.
TEST(History, WritesAndReadsBack) {
  History h;
  recordSolve(h, {2026, 12, 24}, {2026, 12, 24}, 0, 84);
  recordProgress(h, {2026, 12, 20}, 12);
  recordSolve(h, {2026, 12, 1}, {2026, 12, 24}, 0, 3700);
  const std::string text = writeHistory(h);
  EXPECT_EQ(text, "20261201:l:3700 20261220:p:12 20261224:s:84");
  const HistoryRead back = readHistory(text);
  EXPECT_EQ(back.problem, "");
  EXPECT_EQ(back.history, h);
}

TEST(History, OddEntriesAreNamedAndKept) {
  struct Case {
    const char* stored;
    std::size_t days;
    std::size_t unreadable;
  };
  const std::vector<Case> cases = {
      {"", 0, 0},
      {"   ", 0, 0},
      {"20261224:s:84 garbage", 1, 1},
      {"20260230:s:5", 0, 1},                            // no such day
      {"20261224:x:5", 0, 1},                            // no such state
      {"20261224:s:-5 20261225:s:", 0, 2},               // no time
      {"20261224:s:99999999999", 0, 1},                  // a time beyond reason
      {"20261225:s:1 20261224:p:2 20261225:l:3", 2, 0},  // out of order and twice
  };
  for (const Case& c : cases) {
    const HistoryRead r = readHistory(c.stored);
    EXPECT_EQ(r.history.days.size(), c.days) << c.stored;
    EXPECT_EQ(r.history.unreadable.size(), c.unreadable) << c.stored;
    // A problem is reported exactly when something was unreadable. Blank text, entries out of
    // order and repeated dates are not problems.
    EXPECT_EQ(r.problem.empty(), c.unreadable == 0) << c.stored;
    // Nothing unreadable is lost when the history is written again.
    for (const std::string& u : r.history.unreadable) {
      EXPECT_NE(writeHistory(r.history).find(u), std::string::npos) << c.stored;
    }
  }
  // For a repeated date the first entry stays: the 25th keeps s:1 and drops l:3, and the output is
  // sorted.
  const HistoryRead twice = readHistory("20261225:s:1 20261224:p:2 20261225:l:3");
  EXPECT_EQ(writeHistory(twice.history), "20261224:p:2 20261225:s:1");
}

TEST(DailyStore, OddStoredValuesGiveOneErrorLineEach) {
  MemoryPrefs prefs;
  headless::RecordingLog log;
  prefs.setText(keys::kDailyDays, "20261224:s:84 ???");
  // Month 13 makes this no date, so noteSeen has to report it and store the present day over it.
  prefs.setInt(keys::kDailySeenDay, 20261399);
  const History h = loadHistory(prefs, log);
  EXPECT_EQ(h.days.size(), 1u);
  EXPECT_EQ(noteSeen(prefs, log, Date{2026, 12, 24}), 20261224);
  EXPECT_EQ(prefs.getInt(keys::kDailySeenDay), 20261224);
  log.expectErrors(2);
  EXPECT_TRUE(log.unexpectedErrors().empty());
  // The order follows the calls: the history is loaded first, then the seen day is noted.
  ASSERT_EQ(log.errors().size(), 2u);
  EXPECT_NE(log.errors()[0].find("daily history"), std::string::npos);
  EXPECT_NE(log.errors()[1].find("20261399"), std::string::npos);
}

}  // namespace
}  // namespace lq::daily

namespace lq::daily {
namespace {

// Follows the one live board as the day changes. The board of the day being left goes to the list
// under its date, and the board of the day being opened is taken out of the list, or is empty if
// there is none.
TEST(DailyStore, BoardsOfOtherDaysArePutAsideAndBroughtBack) {
  MemoryPrefs prefs;
  History h;
  // Makes the 20th the live day before a board is stored, so that the text set next is later filed
  // under that date.
  bringDailyBoard(prefs, h, {2026, 12, 20});
  prefs.setText(keys::kDailyBoard, "board of the 20th");
  bringDailyBoard(prefs, h, {2026, 12, 21});
  EXPECT_EQ(prefs.getText(keys::kDailyBoard), "");
  prefs.setText(keys::kDailyBoard, "board of the 21st");
  bringDailyBoard(prefs, h, {2026, 12, 20});
  EXPECT_EQ(prefs.getText(keys::kDailyBoard), "board of the 20th");
  EXPECT_EQ(prefs.getText(keys::kDailyBoards), "20261221=board of the 21st\n");
  // A solved day's board is no longer kept aside; odd lines are dropped.
  recordSolve(h, {2026, 12, 21}, {2026, 12, 21}, 0, 5);
  prefs.setText(keys::kDailyBoards, prefs.getText(keys::kDailyBoards) + "garbage\n20261399=x\n");
  bringDailyBoard(prefs, h, {2026, 12, 22});
  EXPECT_EQ(prefs.getText(keys::kDailyBoards), "20261220=board of the 20th\n");
  // At most a month of boards waits: the latest days'.
  for (int i = 0; i < 40; ++i) {
    prefs.setText(keys::kDailyBoard, "b" + std::to_string(i));
    // Each round files the text just set under the day before: b0 under 22 December, b1 under 1
    // January, b39 under 8 February. With 20 December that makes 41 boards, more than may wait.
    bringDailyBoard(prefs, h, addDays({2026, 1, 1}, i));
  }
  const std::string aside = prefs.getText(keys::kDailyBoards);
  EXPECT_EQ(static_cast<std::size_t>(std::count(aside.begin(), aside.end(), '\n')),
            kMaxAsideBoards);
  // The earliest days give way; the latest stay.
  EXPECT_EQ(aside.find("20260101="), std::string::npos);
  // Boards give way by their date, not by when they were put aside. 20 December has waited longest
  // here, yet it stays because its date is among the latest.
  EXPECT_NE(aside.find("20261220="), std::string::npos);
}

}  // namespace
}  // namespace lq::daily
