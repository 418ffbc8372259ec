#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "daily/calendar_day.h"

// Which quote a day has, and how hard it is, from the date alone: every build computes
// the same with integer arithmetic of its own (no library shuffle, whose draws differ
// between standard libraries).
namespace lq::daily {

// The years' orders are chained from this year; a year before it has its own order alone.
inline constexpr std::int32_t kFirstYear = 2026;

// The quote of day `d` as an index into the whole shipped content (`count` quotes, in the
// chapter table's order and each chapter's level order). Each year has its own order of
// the content, drawn from the year; a quote shown in the last days of a year waits in the
// next one until a full 366 days have passed, so with at least 366 quotes no two days
// within 366 days of each other show the same quote. With fewer, a year runs through its
// order again. Nothing for an empty content.
std::optional<std::size_t> quoteOfDay(const Date& d, std::size_t count);

// The whole order of year `year`: the index of every one of its days.
const std::vector<std::size_t>& yearOrder(std::int32_t year, std::size_t count);

// The day's puzzle: Monday the easiest, Sunday the hardest. Harder days hide more
// different letters and give less help from the keyboard (fewer keys of absent letters
// taken away, and from Saturday the shown letters' keys stay too), and pay more.
struct DayLevel {
  std::int32_t redactNum = 0;  // different letters hidden
  bool disApparentKeys = false;
  std::int32_t noOfkeysToDis = 0;
  std::int32_t reward = 0;  // coins of the day's first solve
};
DayLevel dayLevel(const Date& d);

// The number the game gives a day: 1 for the first day of the daily quote.
inline constexpr Date kFirstDay{2026, 1, 1};
std::int32_t dayIndexNumber(const Date& d);

}  // namespace lq::daily
