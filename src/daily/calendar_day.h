#pragma once
#include <cstdint>
#include <optional>

#include "platform/clock.h"

// Calendar days as the daily quote counts them: a proleptic Gregorian date, numbered
// as days since 1970-01-01 so that adding and comparing days is plain arithmetic, and
// written yyyymmdd in the store.
namespace lq::daily {

struct Date {
  std::int32_t year = 1970;
  std::int32_t month = 1;  // 1..12
  std::int32_t day = 1;    // 1..31
  friend bool operator==(const Date&, const Date&) = default;
};

bool isLeapYear(std::int32_t year);
std::int32_t daysInMonth(std::int32_t year, std::int32_t month);
// A real date of the years 1..9999.
bool isValid(const Date& d);

// Days since 1970-01-01 (negative before it).
std::int32_t dayNumber(const Date& d);
Date dateOf(std::int32_t dayNumber);
// 0 = Sunday .. 6 = Saturday.
int weekday(const Date& d);
// 0 for 1 January.
int dayOfYear(const Date& d);

// yyyymmdd, and back; nothing for a number that is no real date.
std::int32_t toKey(const Date& d);
std::optional<Date> fromKey(std::int32_t key);
// The clock's date, or nothing when the clock reports no real date.
std::optional<Date> today(const LocalDateTime& now);

Date addDays(const Date& d, std::int32_t days);
// The first day of the month `months` months after d's month.
Date addMonths(const Date& d, std::int32_t months);

}  // namespace lq::daily
