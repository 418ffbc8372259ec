/*
 * Decides from today's date and the stored counter whether a day still earns gifts, how many it
 * has already given, and whether a new gift period starts. Dates become yyyymmdd numbers, so later
 * days compare as greater. checkDay() writes nothing itself; its caller has to store what the
 * result asks for.
 */
#include "collections/remembrance_day.h"

#include <algorithm>

#include <fmt/format.h>

namespace lq::collections {

namespace {

bool leap(std::int32_t y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must already be within 1..12, as it indexes the table; dayKey() tests it first.
std::int32_t daysIn(std::int32_t y, std::int32_t m) {
  static constexpr std::int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leap(y) ? 29 : kDays[m - 1];
}

void addNote(std::string& notes, const std::string& n) {
  if (!notes.empty()) notes += "; ";
  notes += n;
}

}  // namespace

std::optional<std::int32_t> dayKey(std::int32_t year, std::int32_t month, std::int32_t day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  if (day < 1 || day > daysIn(year, month)) return std::nullopt;
  return year * 10000 + month * 100 + day;
}

std::optional<std::int32_t> dayKey(const LocalDateTime& t) {
  return dayKey(t.year, t.month, t.day);
}

// Splits the number and rebuilds it: 20230229 gives 2023, 2, 29, which is no real date and so
// fails.
bool isDayKey(std::int32_t key) {
  return key > 0 && dayKey(key / 10000, key / 100 % 100, key % 100) == key;
}

DayCheck checkDay(std::optional<std::int32_t> today, const StoredCounter& s) {
  DayCheck out;
  if (!today) {
    out.note = "remembrance: the device's date cannot be read; counting without gifts";
    return out;
  }
  // The day last closed. 0/0/0 is a counter never closed; a progress reset stores only
  // the year, which says as much.
  std::optional<std::int32_t> closed;
  // The year is left out of the test, so 0/0/2024 also counts as never closed.
  const bool never = s.day == 0 && s.month == 0;
  if (!never) {
    closed = dayKey(s.year, s.month, s.day);
    if (!closed) {
      addNote(out.note, fmt::format("remembrance: the stored day {}/{}/{} cannot be read; "
                                    "counted as never closed",
                                    s.day, s.month, s.year));
    }
  }
  // The day the stored gift count belongs to.
  std::optional<std::int32_t> giftDay;
  if (s.rewardDay != 0) {
    if (isDayKey(s.rewardDay)) {
      giftDay = s.rewardDay;
    } else {
      addNote(out.note,
              fmt::format("remembrance: the stored gift day {} cannot be read", s.rewardDay));
    }
  }
  // A stored 14 counts as 10 and a stored -2 as 0.
  const std::int32_t gifts = std::clamp(s.rewardNumber, 0, kGiftPlaces);
  if (gifts != s.rewardNumber) {
    addNote(out.note,
            fmt::format("remembrance: {} gifts stored; counted as {}", s.rewardNumber, gifts));
  }

  std::int32_t latestPaid = closed.value_or(0);
  // A gift day with no gifts has paid nothing and does not hold the clock back. Closed on 20240310
  // with 3 gifts on 20240312: 20240311 gives plain counting, 20240312 goes on from 3 gifts, and
  // 20240313 begins a new period.
  if (giftDay && gifts > 0) latestPaid = std::max(latestPaid, *giftDay);
  // An empty optional never equals a day, so a counter never closed passes on to the tests below.
  if (closed == *today) {
    out.gifts = giftDay == *today ? gifts : 0;
    return out;  // closed today
  }
  if (latestPaid > *today) {
    out.info = fmt::format(
        "remembrance: the clock is behind day {} already paid for; gifts return once the "
        "calendar passes it",
        latestPaid);
    return out;
  }
  out.rewardMode = true;
  if (giftDay == *today) {
    out.gifts = gifts;
  } else {
    out.newPeriod = true;
  }
  return out;
}

}  // namespace lq::collections
