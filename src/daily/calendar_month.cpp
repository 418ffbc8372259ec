/*
 * Builds the calendar's month grid from the history and puts its cells into words. monthView fixes
 * each cell's date and state; cellText and cellSpoken then need only the cell, not the history.
 * Playable days run from kFirstDay to today, both included.
 */
#include "daily/calendar_month.h"

#include "daily/daily_play.h"
#include "daily/daily_rule.h"
#include "platform/tr.h"

namespace lq::daily {

namespace {

constexpr std::array<const char*, 12> kMonths = {
    N_("January"), N_("February"), N_("March"),     N_("April"),   N_("May"),      N_("June"),
    N_("July"),    N_("August"),   N_("September"), N_("October"), N_("November"), N_("December")};

}  // namespace

// A month that begins on a Sunday has six days of the month before in front of it, so 31 days end
// at cell 37 and 42 cells are enough.
MonthView monthView(const History& h, const Date& anyDayOfMonth, const Date& today) {
  MonthView v;
  v.first = {anyDayOfMonth.year, anyDayOfMonth.month, 1};
  const std::int32_t firstNumber = dayNumber(v.first);
  // Monday-first weeks.
  const std::int32_t start = firstNumber - (weekday(v.first) + 6) % 7;
  const std::int32_t now = dayNumber(today);
  const std::int32_t opening = dayNumber(kFirstDay);
  for (std::size_t i = 0; i < v.cells.size(); ++i) {
    CalendarCell& c = v.cells[i];
    const std::int32_t n = start + static_cast<std::int32_t>(i);
    c.date = dateOf(n);
    c.inMonth = c.date.month == v.first.month;
    c.today = n == now;
    // Skipped cells keep the default state Closed, even if the history has a record for them.
    if (n > now || n < opening) continue;
    c.state = CellState::Open;
    if (const DayRecord* r = h.find(toKey(c.date))) {
      c.seconds = r->seconds;
      if (r->state == DayState::Started) c.state = CellState::Started;
      if (r->state == DayState::Solved) c.state = CellState::Solved;
      if (r->state == DayState::SolvedLate) c.state = CellState::SolvedLate;
    }
  }
  // Strictly later: when the opening day lies in this month, no earlier month has a day to play.
  v.canGoBack = firstNumber > opening;
  v.canGoForward = dayNumber(addMonths(v.first, 1)) <= now;
  return v;
}

// The month indexes the table unchecked, so it must be 1..12.
std::string monthTitle(const Date& d) {
  return trf("{} {}", tr(kMonths[static_cast<std::size_t>(d.month - 1)]), d.year);
}

std::string cellText(const CalendarCell& c) {
  std::string t = "<b>" + std::to_string(c.date.day) + "</b>";
  switch (c.state) {
    // Both kinds of solve look the same here; cellSpoken tells them apart.
    case CellState::Solved:
    case CellState::SolvedLate:
      return t + "\n" + clockText(c.seconds);
    case CellState::Started:
      return t + "\nstarted";
    default:
      return t;
  }
}

std::string cellSpoken(const CalendarCell& c) {
  std::string t = trf("{} {}", c.date.day, tr(kMonths[static_cast<std::size_t>(c.date.month - 1)]));
  if (c.today) t += tr(", today");
  switch (c.state) {
    case CellState::Closed:
      return t + tr(", closed");
    case CellState::Open:
      return t + tr(", open");
    case CellState::Started:
      return t + tr(", started");
    case CellState::Solved:
      return t + trf(", solved in {}", clockText(c.seconds));
    case CellState::SolvedLate:
      return t + trf(", solved later in {}", clockText(c.seconds));
  }
  return t;
}

}  // namespace lq::daily
