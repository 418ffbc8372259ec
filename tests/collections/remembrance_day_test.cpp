/*
 * Checks the rules that decide, from today's date and the stored counters, whether gifts may still
 * be given today, and the small counting rules behind each press. Days are compared as single
 * numbers in the form year, month, day, so that a later day is a larger number. Damaged counters
 * lead to a usable decision with a note, while a clock that was set back turns the gifts off. The
 * press rules are checked at the values where a count starts again or a limit is met.
 */
#include <gtest/gtest.h>

#include "collections/remembrance_day.h"
#include "collections/thikr_rules.h"

namespace lq::collections {
namespace {

constexpr std::int32_t kMax = INT32_MAX, kMin = INT32_MIN;

// `today` is empty when there is no date to go by. `note` says whether the check must leave an
// explanation, not what it must say.
struct DayCase {
  const char* name;
  std::optional<std::int32_t> today;
  StoredCounter stored;
  bool rewardMode;
  std::int32_t gifts;
  bool newPeriod;
  bool note;
};

class DayCheckTest : public ::testing::TestWithParam<DayCase> {};

// The four results are checked separately, so a failing case shows each one that differs. The
// note's own text is printed along with a mismatch.
TEST_P(DayCheckTest, DecidesRewardModeFromTheLocalDay) {
  const DayCase& c = GetParam();
  const DayCheck d = checkDay(c.today, c.stored);
  EXPECT_EQ(d.rewardMode, c.rewardMode);
  EXPECT_EQ(d.gifts, c.gifts);
  EXPECT_EQ(d.newPeriod, c.newPeriod);
  EXPECT_EQ(!d.note.empty(), c.note) << d.note;
}

// Stored counters: closed day D/M/Y, gifts on a gift day.
StoredCounter closedOn(int d, int m, int y) {
  // A closed day has its ten gifts, counted on that same day: 24/12/2026 gives the key 20261224,
  // since 2026 * 10000 + 12 * 100 + 24.
  return {d, m, y, 10, y * 10000 + m * 100 + d};
}
// Replaces just the gift count and gift day, so it can be laid over a closed day from closedOn, as
// the reopenedSameDay case does.
StoredCounter giftsOn(int gifts, std::int32_t day, StoredCounter s = {}) {
  s.rewardNumber = gifts;
  s.rewardDay = day;
  return s;
}

// Closed today means no rewards, an earlier day starts a new period, and a later day turns rewards
// off without starting one. Whole keys decide this: 20240120 is after 20231225 although its month
// and day are smaller. Gifts on a later day count as a clock set back when there are some; zero
// gifts there do not block the day. Unreadable days and counts outside 0 to 10 leave a note, and
// such counts are pulled to the nearest end. Without a date no rewards are given.
INSTANTIATE_TEST_SUITE_P(
    Cases, DayCheckTest,
    ::testing::Values(
        DayCase{"firstVisit", 20261224, {}, true, 0, true, false},
        DayCase{"closedToday", 20261224, closedOn(24, 12, 2026), false, 10, false, false},
        DayCase{"closedYesterday", 20261224, closedOn(23, 12, 2026), true, 0, true, false},
        DayCase{"acrossAMonth", 20260201, closedOn(31, 1, 2026), true, 0, true, false},
        DayCase{"acrossAYear", 20240120, closedOn(25, 12, 2023), true, 0, true, false},
        DayCase{"clockBackWithinAMonth", 20260510, closedOn(20, 5, 2026), false, 0, false, false},
        // The parts of a date are not compared one by one: 20 May is before 10 June.
        DayCase{"clockBackAcrossAMonth", 20260520, closedOn(10, 6, 2026), false, 0, false, false},
        DayCase{"clockBackAYear", 20251224, closedOn(24, 12, 2026), false, 0, false, false},
        DayCase{"afterAProgressReset", 20261224, {0, 0, 2021, 0, 0}, true, 0, true, false},
        DayCase{"resetYearOverAnOldDay", 20261224, {24, 12, 2021, 0, 0}, true, 0, true, false},
        // Reopened the same day: the gifts already given are carried, not given again.
        DayCase{"reopenedSameDay", 20261224, giftsOn(4, 20261224, closedOn(20, 12, 2026)), true, 4,
                false, false},
        DayCase{"tenGivenNotYetClosed", 20261224, giftsOn(10, 20261224), true, 10, false, false},
        DayCase{"giftsOfAnEarlierDay", 20261224, giftsOn(4, 20261223), true, 0, true, false},
        // Gifts counted for a later day than today: the clock went back.
        DayCase{"giftsOfALaterDay", 20261224, giftsOn(4, 20261225), false, 0, false, false},
        DayCase{"noGiftsOnALaterDay", 20261224, giftsOn(0, 20261225), true, 0, true, false},
        DayCase{"unreadableDay", 20261224, {45, 13, 2026, 0, 0}, true, 0, true, true},
        DayCase{"thirtyFirstOfApril", 20261224, {31, 4, 2026, 0, 0}, true, 0, true, true},
        DayCase{"dayAtTheIntLimits", 20261224, {kMin, kMax, kMax, 0, 0}, true, 0, true, true},
        DayCase{"unreadableGiftDayStillPaysToday", 20261224, giftsOn(3, 20261399), true, 0, true,
                true},
        DayCase{"giftCountAtTheIntLimit", 20261224, giftsOn(kMax, 20261224), true, 10, false, true},
        DayCase{"negativeGiftCount", 20261224, giftsOn(-5, 20261224), true, 0, false, true},
        DayCase{"noClock", std::nullopt, {}, false, 0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// 1900 is divisible by 100 but not by 400 and so has no 29 February, while 2000 has one. An
// invalid date gives an empty result, not a neighbouring day.
TEST(DayKeys, OnlyRealCalendarDays) {
  EXPECT_EQ(dayKey(2024, 2, 29), 20240229);
  EXPECT_FALSE(dayKey(2023, 2, 29));
  EXPECT_FALSE(dayKey(1900, 2, 29));
  EXPECT_EQ(dayKey(2000, 2, 29), 20000229);
  // The first entry names the tuple type so that the other braces can convert to it. The rows at
  // the int limits would overflow if the key were multiplied out in 32 bits before the ranges were
  // checked.
  for (auto [y, m, d] : {std::tuple{2026, 0, 1},
                         {2026, 13, 1},
                         {2026, 4, 31},
                         {0, 1, 1},
                         {10000, 1, 1},
                         {kMax, kMax, kMax},
                         {kMin, 1, 1}}) {
    EXPECT_FALSE(dayKey(y, m, d)) << y << "/" << m << "/" << d;
  }
  EXPECT_TRUE(isDayKey(20261224));
  EXPECT_FALSE(isDayKey(20261232));
  EXPECT_FALSE(isDayKey(-20261224));
}

TEST(PressRules, RingSetsAndGifts) {
  EXPECT_EQ(ringStep(0).lit, 1);
  // The ring has 16 circles, numbered 0 to 15. A step from 14 still fills it, and a step from 15
  // clears it and starts at 0.
  EXPECT_FALSE(ringStep(14).cleared);
  EXPECT_EQ(ringStep(15).lit, 0) << "the 16th press clears the ring and lights circle 0";
  EXPECT_TRUE(ringStep(15).cleared);
  // A set counts from 1 to 99, so after 99 comes 1 and not 0 or 100.
  EXPECT_EQ(setStep(0), 1);
  EXPECT_EQ(setStep(98), 99);
  EXPECT_EQ(setStep(99), 1) << "the 100th press is the first of the next set";
  // The markers stand at 33, 66 and 99, and each counts as soon as its own press is reached.
  EXPECT_EQ(setMarkersReached(32), 0);
  EXPECT_EQ(setMarkersReached(33), 1);
  EXPECT_EQ(setMarkersReached(66), 2);
  EXPECT_EQ(setMarkersReached(99), 3);
  // The upper bound is exclusive. For k = 0 the range gives 1 to 39, for k = 1 it gives 41 to 79,
  // so 40 and 80 fall between ranges.
  for (int k = 0; k < kMilestones; ++k) {
    const auto [lo, hi] = milestoneRange(k);
    EXPECT_EQ(lo, 40 * k + 1);
    EXPECT_EQ(hi - 1, 40 * k + 39) << "multiples of 40 are never drawn";
  }
  const std::vector<std::pair<int, CoinGift>> coins = {
      {1, CoinGift::Erase}, {4, CoinGift::Erase}, {11, CoinGift::Erase}, {5, CoinGift::Trial},
      {8, CoinGift::Trial}, {9, CoinGift::Hint},  {10, CoinGift::Hint},  {12, CoinGift::Specific}};
  for (auto [bonus, gift] : coins) EXPECT_EQ(coinGiftFor(bonus), gift) << bonus;
  const std::vector<std::pair<int, int>> trials = {{1, 1}, {11, 1}, {5, 2}, {8, 2},
                                                   {9, 3}, {10, 3}, {12, 5}};
  for (auto [bonus, n] : trials) EXPECT_EQ(setGiftTrials(bonus), n) << bonus;
  // A sum that would pass either end of the int32 range stays at that end instead of wrapping
  // round.
  EXPECT_EQ(saturatingAdd(kMax, 50), kMax);
  EXPECT_EQ(saturatingAdd(kMin, -1), kMin);
  EXPECT_EQ(saturatingAdd(120, 5), 125);
}

}  // namespace
}  // namespace lq::collections
