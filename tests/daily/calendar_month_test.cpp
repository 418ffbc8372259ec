/*
 * Checks the month grid of the daily quote and the reminder text. A history is read from its
 * stored form, monthView() combines it with a requested month and today's date, and the resulting
 * cells are compared as states, as marked-up text and as spoken text. Today is passed in, so the
 * results do not depend on the clock.
 */
#include <gtest/gtest.h>

#include "daily/calendar_month.h"
#include "daily/daily_rule.h"

namespace lq::daily {
namespace {

// The result refers into v, so v must outlive it.
const CalendarCell& cellOf(const MonthView& v, std::int32_t key) {
  for (const CalendarCell& c : v.cells) {
    if (toKey(c.date) == key) return c;
  }
  // ADD_FAILURE() records the failure but does not leave the function, so a reference is still
  // needed; being static, the empty cell outlives the call.
  static CalendarCell none;
  ADD_FAILURE() << key << " is not shown";
  return none;
}

TEST(CalendarMonth, DaysShowWhatWasDone) {
  // Each record is day, state and seconds: s is solved, l solved late, p only started.
  const History h = readHistory("20261201:s:65 20261202:l:3700 20261210:p:30").history;
  const Date today{2026, 12, 23};
  // Any day of the month may be asked for; the view begins at the 1st.
  const MonthView v = monthView(h, {2026, 12, 17}, today);
  EXPECT_EQ(v.first, (Date{2026, 12, 1}));
  // Weeks start on Monday: 1 December 2026 is a Tuesday.
  EXPECT_EQ(v.cells[0].date, (Date{2026, 11, 30}));
  EXPECT_FALSE(v.cells[0].inMonth);
  struct Case {
    std::int32_t day;
    CellState state;
    std::int32_t seconds;
    const char* text;
  };
  // 3700 seconds are 1 hour, 1 minute and 40 seconds. A started day keeps its 30 seconds but shows
  // no time. A past day without a record stays open, and the day after today is closed.
  const std::vector<Case> cases = {
      {20261201, CellState::Solved, 65, "<b>1</b>\n1:05"},
      {20261202, CellState::SolvedLate, 3700, "<b>2</b>\n1:01:40"},
      {20261210, CellState::Started, 30, "<b>10</b>\nstarted"},
      {20261211, CellState::Open, 0, "<b>11</b>"},
      {20261223, CellState::Open, 0, "<b>23</b>"},
      {20261224, CellState::Closed, 0, "<b>24</b>"},
  };
  for (const Case& c : cases) {
    const CalendarCell& cell = cellOf(v, c.day);
    EXPECT_EQ(cell.state, c.state) << c.day;
    EXPECT_EQ(cell.seconds, c.seconds) << c.day;
    EXPECT_EQ(cellText(cell), c.text) << c.day;
  }
  EXPECT_TRUE(cellOf(v, 20261223).today);
  EXPECT_EQ(cellSpoken(cellOf(v, 20261223)), "23 December, today, open");
  EXPECT_EQ(cellSpoken(cellOf(v, 20261201)), "1 December, solved in 1:05");
  EXPECT_EQ(cellSpoken(cellOf(v, 20261231)), "31 December, closed");
  EXPECT_TRUE(v.canGoBack);
  EXPECT_FALSE(v.canGoForward) << "the next month is all in the future";
}

TEST(CalendarMonth, ArrowsStopAtTheFirstDayAndAtToday) {
  const History none;
  const MonthView first = monthView(none, kFirstDay, {2026, 3, 2});
  EXPECT_FALSE(first.canGoBack);
  EXPECT_TRUE(first.canGoForward);
  EXPECT_EQ(monthTitle(first.first), "January 2026");
  // A month before the first day is all closed.
  for (const CalendarCell& c : monthView(none, {2025, 12, 1}, {2026, 3, 2}).cells) {
    // The grid also holds days of neighbouring months, about which this check says nothing.
    if (c.inMonth) {
      EXPECT_EQ(c.state, CellState::Closed) << toKey(c.date);
    }
  }
  // A leap February has 29 days in it; the month after it begins on a Wednesday.
  const MonthView feb = monthView(none, {2028, 2, 1}, {2028, 6, 1});
  int days = 0;
  for (const CalendarCell& c : feb.cells) days += c.inMonth ? 1 : 0;
  EXPECT_EQ(days, 29);
  // With Monday at index 0, index 2 is the Wednesday of the first week.
  EXPECT_EQ(monthView(none, {2028, 3, 1}, {2028, 6, 1}).cells[2].date, (Date{2028, 3, 1}));
}

TEST(Reminder, TellsOfTheStreak) {
  // A first number of 0 returns the given text unchanged, whatever the second number is. 1 and 5
  // check "day" against "days".
  EXPECT_EQ(reminderText({0, 4}, "Come back"), "Come back");
  EXPECT_EQ(reminderText({1, 4}, "Come back"),
            "Your daily streak is 1 day. Today's quote is waiting!");
  EXPECT_EQ(reminderText({5, 5}, "Come back"),
            "Your daily streak is 5 days. Today's quote is waiting!");
}

}  // namespace
}  // namespace lq::daily
