#include "daily/calendar_month.h"

#include "daily/daily_play.h"
#include "daily/daily_rule.h"

namespace lq::daily {

namespace {

constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

}  // namespace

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
    if (n > now || n < opening) continue;
    c.state = CellState::Open;
    if (const DayRecord* r = h.find(toKey(c.date))) {
      c.seconds = r->seconds;
      if (r->state == DayState::Started) c.state = CellState::Started;
      if (r->state == DayState::Solved) c.state = CellState::Solved;
      if (r->state == DayState::SolvedLate) c.state = CellState::SolvedLate;
    }
  }
  v.canGoBack = firstNumber > opening;
  v.canGoForward = dayNumber(addMonths(v.first, 1)) <= now;
  return v;
}

std::string monthTitle(const Date& d) {
  return std::string(kMonths[static_cast<std::size_t>(d.month - 1)]) + " " + std::to_string(d.year);
}

std::string cellText(const CalendarCell& c) {
  std::string t = "<b>" + std::to_string(c.date.day) + "</b>";
  switch (c.state) {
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
  std::string t =
      std::to_string(c.date.day) + " " + kMonths[static_cast<std::size_t>(c.date.month - 1)];
  if (c.today) t += ", today";
  switch (c.state) {
    case CellState::Closed:
      return t + ", closed";
    case CellState::Open:
      return t + ", open";
    case CellState::Started:
      return t + ", started";
    case CellState::Solved:
      return t + ", solved in " + clockText(c.seconds);
    case CellState::SolvedLate:
      return t + ", solved later in " + clockText(c.seconds);
  }
  return t;
}

}  // namespace lq::daily
