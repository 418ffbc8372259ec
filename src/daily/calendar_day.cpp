/*
 * Converts between dates, day numbers and yyyymmdd keys. addDays and dayOfYear go through day
 * numbers, so they need no month or leap year rules of their own. fromKey and today check their
 * result with isValid; the other conversions take the date as given.
 */
#include "daily/calendar_day.h"

namespace lq::daily {

bool isLeapYear(std::int32_t y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

std::int32_t daysInMonth(std::int32_t year, std::int32_t month) {
  static constexpr std::int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

bool isValid(const Date& d) {
  return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
         d.day <= daysInMonth(d.year, d.month);
}

// Civil-from-days and days-from-civil over 400-year eras: exact for every proleptic date.
std::int32_t dayNumber(const Date& d) {
  // Years are counted from March here, which puts the leap day at the end of a year.
  const std::int32_t y = d.year - (d.month <= 2 ? 1 : 0);
  // Division truncates toward zero, so negative years are shifted to round down: -1 gives era -1
  // and yoe 399.
  const std::int32_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int32_t yoe = y - era * 400;
  const std::int32_t mp = (d.month + 9) % 12;
  // Days before month mp, counted from March: April is 1 and gives 155 / 5 = 31.
  const std::int32_t doy = (153 * mp + 2) / 5 + d.day - 1;
  const std::int32_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

Date dateOf(std::int32_t n) {
  const std::int32_t z = n + 719468;
  const std::int32_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int32_t doe = z - era * 146097;
  // Takes out the leap days before dividing: doe 1460 gives 1459 / 365 = 3, still the fourth year.
  const std::int32_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int32_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int32_t mp = (5 * doy + 2) / 153;
  const std::int32_t day = doy - (153 * mp + 2) / 5 + 1;
  const std::int32_t month = mp < 10 ? mp + 3 : mp - 9;
  return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// Adding 11 keeps the sum positive before 1970: day -1 gives 10 % 7 = 3, a Wednesday.
int weekday(const Date& d) {
  const std::int32_t n = dayNumber(d);
  // 1970-01-01 was a Thursday.
  return static_cast<int>(((n % 7) + 11) % 7);
}

int dayOfYear(const Date& d) {
  return dayNumber(d) - dayNumber({d.year, 1, 1});
}

std::int32_t toKey(const Date& d) {
  return d.year * 10000 + d.month * 100 + d.day;
}

std::optional<Date> fromKey(std::int32_t key) {
  const Date d{key / 10000, key / 100 % 100, key % 100};
  if (key <= 0 || !isValid(d)) return std::nullopt;
  return d;
}

std::optional<Date> today(const LocalDateTime& now) {
  const Date d{now.year, now.month, now.day};
  if (!isValid(d)) return std::nullopt;
  return d;
}

Date addDays(const Date& d, std::int32_t days) {
  return dateOf(dayNumber(d) + days);
}

Date addMonths(const Date& d, std::int32_t months) {
  // Months counted from year 0: December 2026 plus 1 is 24324, so year 2027 and remainder 0,
  // January.
  const std::int32_t index = d.year * 12 + (d.month - 1) + months;
  const std::int32_t year = index >= 0 ? index / 12 : (index - 11) / 12;
  return {year, index - year * 12 + 1, 1};
}

}  // namespace lq::daily
