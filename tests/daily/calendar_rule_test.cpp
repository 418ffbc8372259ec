#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "daily/calendar_day.h"
#include "daily/daily_rule.h"

namespace lq::daily {
namespace {

TEST(CalendarDay, DayNumbersWeekdaysAndKeysAgree) {
  struct Case {
    Date date;
    std::int32_t number;
    int weekday;  // 0 = Sunday
  };
  const std::vector<Case> cases = {
      {{1970, 1, 1}, 0, 4},      {{1969, 12, 31}, -1, 3},    {{2000, 2, 29}, 11016, 2},
      {{2024, 2, 29}, 19782, 4}, {{2026, 12, 26}, 20813, 6}, {{2100, 3, 1}, 47541, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(toKey(c.date));
    EXPECT_EQ(dayNumber(c.date), c.number);
    EXPECT_EQ(dateOf(c.number), c.date);
    EXPECT_EQ(weekday(c.date), c.weekday);
    EXPECT_EQ(fromKey(toKey(c.date)), c.date);
  }
  // Every day of four centuries goes there and back.
  for (std::int32_t n = dayNumber({1900, 1, 1}); n < dayNumber({2300, 1, 1}); ++n) {
    ASSERT_EQ(dayNumber(dateOf(n)), n);
  }
}

TEST(CalendarDay, OddDatesAreRefused) {
  for (std::int32_t key : {0, -20260101, 20261301, 20260431, 20230229, 21000229, 99999999}) {
    EXPECT_FALSE(fromKey(key)) << key;
  }
  EXPECT_TRUE(fromKey(20240229));
  EXPECT_TRUE(fromKey(20000229));
  EXPECT_FALSE(today(LocalDateTime{2026, 2, 30, 0, 0, 0, 0}));
}

TEST(CalendarDay, MonthsAndDaysCrossYearEnds) {
  EXPECT_EQ(addDays({2026, 12, 31}, 1), (Date{2027, 1, 1}));
  EXPECT_EQ(addDays({2028, 2, 28}, 1), (Date{2028, 2, 29}));
  EXPECT_EQ(addDays({2027, 2, 28}, 1), (Date{2027, 3, 1}));
  EXPECT_EQ(addMonths({2026, 12, 15}, 1), (Date{2027, 1, 1}));
  EXPECT_EQ(addMonths({2027, 1, 31}, -1), (Date{2026, 12, 1}));
  EXPECT_EQ(addMonths({2026, 3, 3}, -27), (Date{2023, 12, 1}));
}

// The rule's results are part of the game: every player sees the same quote on the same day,
// so a change here changes everyone's calendar. These are the days of the shipped rule.
TEST(DailyRule, KnownDaysKeepTheirQuotes) {
  const std::size_t count = 636;
  std::map<std::int32_t, std::size_t> known;
  for (std::int32_t key : {20260101, 20261226, 20270101, 20280229}) {
    known[key] = *quoteOfDay(*fromKey(key), count);
  }
  // The same on every call and every order of asking.
  for (auto& [key, index] : known) EXPECT_EQ(*quoteOfDay(*fromKey(key), count), index);
  EXPECT_EQ(known[20260101], 247u);
  EXPECT_EQ(known[20261226], 199u);
}

TEST(DailyRule, NoQuoteAgainWithin366Days) {
  for (std::size_t count : {366u, 367u, 500u, 636u, 1200u}) {
    SCOPED_TRACE(count);
    std::map<std::size_t, std::int32_t> lastShown;
    std::set<std::size_t> used;
    for (std::int32_t n = dayNumber({kFirstYear, 1, 1}); n < dayNumber({2036, 1, 1}); ++n) {
      const std::size_t q = *quoteOfDay(dateOf(n), count);
      ASSERT_LT(q, count);
      if (auto it = lastShown.find(q); it != lastShown.end()) {
        ASSERT_GE(n - it->second, 366) << "quote " << q << " on " << toKey(dateOf(n));
      }
      lastShown[q] = n;
      used.insert(q);
    }
    // Over ten years (nearly) the whole content comes round.
    EXPECT_GE(used.size() * 100, count * 95);
  }
}

TEST(DailyRule, ShortOrEmptyContent) {
  EXPECT_FALSE(quoteOfDay({2026, 5, 5}, 0));
  EXPECT_FALSE(quoteOfDay({2026, 2, 30}, 10));
  // Fewer quotes than days: each runs through the year's order before any comes again.
  std::vector<std::size_t> year;
  for (int d = 0; d < 365; ++d) year.push_back(*quoteOfDay(addDays({2026, 1, 1}, d), 7));
  for (std::size_t i = 0; i + 7 < year.size(); ++i) {
    std::set<std::size_t> week(year.begin() + static_cast<long>(i),
                               year.begin() + static_cast<long>(i) + 7);
    ASSERT_EQ(week.size(), 7u) << i;
  }
}

TEST(DailyRule, YearsHaveTheirOwnOrders) {
  EXPECT_NE(yearOrder(2027, 636), yearOrder(2028, 636));
  EXPECT_NE(yearOrder(2020, 636), yearOrder(2021, 636));
  EXPECT_EQ(yearOrder(2028, 636).size(), 366u);
}

TEST(DailyRule, DifficultyRisesThroughTheWeek) {
  // 21 December 2026 is a Monday.
  std::vector<DayLevel> week;
  for (int i = 0; i < 7; ++i) week.push_back(dayLevel(addDays({2026, 12, 21}, i)));
  for (std::size_t i = 1; i < week.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(week[i].redactNum, week[i - 1].redactNum);
    EXPECT_LE(week[i].noOfkeysToDis, week[i - 1].noOfkeysToDis);
    EXPECT_LE(week[i].disApparentKeys, week[i - 1].disApparentKeys);
    EXPECT_GT(week[i].reward, week[i - 1].reward);
  }
  EXPECT_TRUE(week.front().disApparentKeys);
  EXPECT_FALSE(week.back().disApparentKeys);
  EXPECT_EQ(week.back().noOfkeysToDis, 0);
  // A week later the same.
  EXPECT_EQ(dayLevel({2026, 12, 28}).redactNum, week.front().redactNum);
}

TEST(DailyRule, DayNumbersCountFromTheFirstDay) {
  EXPECT_EQ(dayIndexNumber(kFirstDay), 1);
  EXPECT_EQ(dayIndexNumber({2026, 12, 31}), 365);
  EXPECT_EQ(dayIndexNumber({2027, 1, 1}), 366);
}

}  // namespace
}  // namespace lq::daily
