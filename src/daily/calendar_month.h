#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "daily/calendar_day.h"
#include "daily/daily_history.h"

// The calendar's month view as plain values: six weeks from the Monday on or before the
// month's first day.
namespace lq::daily {

enum class CellState {
  Closed,  // a future day, or one before the first day of the daily quote
  Open,
  Started,
  Solved,      // on its own day
  SolvedLate,  // on a later day
};

struct CalendarCell {
  Date date;
  bool inMonth = false;
  bool today = false;
  CellState state = CellState::Closed;
  std::int32_t seconds = 0;
};

struct MonthView {
  Date first;  // the month's first day
  std::array<CalendarCell, 42> cells;
  bool canGoBack = false;     // an earlier month has a playable day
  bool canGoForward = false;  // a later month is not all in the future
};

MonthView monthView(const History& h, const Date& anyDayOfMonth, const Date& today);

// "December 2026".
std::string monthTitle(const Date& d);
// What a day's cell says: its number, then its time or "started" on a second line.
std::string cellText(const CalendarCell& c);
// What a screen reader says of it: "23 December, solved in 1:05", "24 December, closed".
std::string cellSpoken(const CalendarCell& c);

}  // namespace lq::daily
