#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/clock.h"

// The remembrance counter's day rules, apart from its widgets. A day is the player's local
// calendar day, written yyyymmdd so that days compare as numbers.
namespace lq::collections {

// yyyymmdd of a real calendar date, or nothing (month 13, 31 April, 29 February 2023, a
// year outside 1..9999).
std::optional<std::int32_t> dayKey(std::int32_t year, std::int32_t month, std::int32_t day);
std::optional<std::int32_t> dayKey(const LocalDateTime& t);
// The same check for a stored yyyymmdd.
bool isDayKey(std::int32_t key);

inline constexpr std::int32_t kGiftPlaces = 10;

// What the store says about the counter.
struct StoredCounter {
  std::int32_t day = 0, month = 0, year = 0;  // "Day", "Month", "Year": the day last closed
  std::int32_t rewardNumber = 0;              // gifts given on rewardDay
  std::int32_t rewardDay = 0;                 // "rewardDay"
};

struct DayCheck {
  bool rewardMode = false;
  // Gifts already given in this reward period (0 when a new one begins).
  std::int32_t gifts = 0;
  // A new reward period begins today: the gift count is stored as 0 for today.
  bool newPeriod = false;
  // Stored values that could not be read (an error line); empty when all could.
  std::string note;
  // Why reward mode stays off although the day was not closed (an information line).
  std::string info;
};

// Reward mode is on for a day that is later than every day already paid for; the gifts of
// a day are carried when the screen is opened again that day. A day that was closed, or a
// clock that went back behind a day already paid for, gives plain counting until the
// calendar passes that day: no day is ever paid twice. Unreadable stored values count as
// never written, except that gifts already given today still count.
DayCheck checkDay(std::optional<std::int32_t> today, const StoredCounter& stored);

}  // namespace lq::collections
