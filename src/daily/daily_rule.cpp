#include "daily/daily_rule.h"

#include <array>
#include <map>
#include <set>
#include <utility>

namespace lq::daily {

namespace {

constexpr std::size_t kWindow = 366;

// splitmix64: a small generator whose draws are the same on every build.
class Draws {
 public:
  explicit Draws(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_;
};

std::vector<std::size_t> shuffled(std::int32_t year, std::size_t count) {
  std::vector<std::size_t> order(count);
  for (std::size_t i = 0; i < count; ++i) order[i] = i;
  Draws draws(0x4C554D454E000000ull ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(year)));
  for (std::size_t i = count; i > 1; --i) {
    const std::size_t j = static_cast<std::size_t>(draws.next() % i);
    std::swap(order[i - 1], order[j]);
  }
  return order;
}

std::size_t daysIn(std::int32_t year) {
  return isLeapYear(year) ? 366 : 365;
}

// The year's own order, walked round again when the content is shorter than the year.
std::vector<std::size_t> plainOrder(std::int32_t year, std::size_t count) {
  const std::vector<std::size_t> drawn = shuffled(year, count);
  std::vector<std::size_t> days(daysIn(year));
  for (std::size_t i = 0; i < days.size(); ++i) days[i] = drawn[i % count];
  return days;
}

// Each day takes the first quote of the year's own order that is free: not yet shown this
// year, and not shown in the year before within the last 366 days.
std::vector<std::size_t> chainedOrder(std::int32_t year, std::size_t count,
                                      const std::vector<std::size_t>& before) {
  const std::vector<std::size_t> drawn = shuffled(year, count);
  const std::size_t days = daysIn(year);
  std::vector<std::size_t> rank(count);
  for (std::size_t r = 0; r < count; ++r) rank[drawn[r]] = r;
  // A quote shown on day i of the year before is free from day i + 366 - (its length).
  std::vector<std::vector<std::size_t>> freedOn(days);
  std::vector<bool> shownBefore(count, false);
  const std::size_t last = before.size();
  for (std::size_t i = 0; i < last; ++i) {
    shownBefore[before[i]] = true;
    const std::size_t from = i + kWindow - last;
    if (from < days) freedOn[from].push_back(rank[before[i]]);
  }
  std::set<std::size_t> free;
  for (std::size_t q = 0; q < count; ++q) {
    if (!shownBefore[q]) free.insert(rank[q]);
  }
  std::vector<std::size_t> order(days);
  for (std::size_t j = 0; j < days; ++j) {
    for (std::size_t r : freedOn[j]) free.insert(r);
    // Never empty: at least count - 366 + 1 quotes are free on every day.
    const auto first = free.begin();
    order[j] = drawn[*first];
    free.erase(first);
  }
  return order;
}

}  // namespace

const std::vector<std::size_t>& yearOrder(std::int32_t year, std::size_t count) {
  // Orders are kept once made: the chain from the first year is walked once per run, one
  // year after another (no recursion: the web build's stack is small).
  static std::map<std::pair<std::int32_t, std::size_t>, std::vector<std::size_t>> made;
  if (auto it = made.find({year, count}); it != made.end()) return it->second;
  if (count < kWindow || year <= kFirstYear) {
    return made.emplace(std::make_pair(year, count), plainOrder(year, count)).first->second;
  }
  std::int32_t from = year - 1;
  while (from > kFirstYear && !made.contains({from, count})) --from;
  const std::vector<std::size_t>* before = &yearOrder(from, count);
  for (std::int32_t y = from + 1; y <= year; ++y) {
    before = &made.emplace(std::make_pair(y, count), chainedOrder(y, count, *before)).first->second;
  }
  return *before;
}

std::optional<std::size_t> quoteOfDay(const Date& d, std::size_t count) {
  if (count == 0 || !isValid(d)) return std::nullopt;
  return yearOrder(d.year, count)[static_cast<std::size_t>(dayOfYear(d))];
}

DayLevel dayLevel(const Date& d) {
  // Monday first.
  static constexpr std::array<DayLevel, 7> kWeek = {{
      {3, true, 12, 30},   // Monday
      {4, true, 9, 40},    // Tuesday
      {5, true, 6, 50},    // Wednesday
      {6, true, 3, 60},    // Thursday
      {7, true, 0, 70},    // Friday
      {8, false, 0, 85},   // Saturday
      {10, false, 0, 100}  // Sunday
  }};
  return kWeek[static_cast<std::size_t>((weekday(d) + 6) % 7)];
}

std::int32_t dayIndexNumber(const Date& d) {
  return dayNumber(d) - dayNumber(kFirstDay) + 1;
}

}  // namespace lq::daily
