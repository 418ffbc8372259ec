#include "platform/seeded_random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace lq {
namespace {

TEST(SeededRandom, SameSeedSameDrawsOtherSeedOtherDraws) {
  SeededRandom a(42), b(42), c(43);
  std::vector<int> da, db, dc;
  for (int i = 0; i < 50; ++i) {
    da.push_back(a.range(0, 1000));
    db.push_back(b.range(0, 1000));
    dc.push_back(c.range(0, 1000));
  }
  EXPECT_EQ(da, db);
  EXPECT_NE(da, dc);
}

TEST(SeededRandom, StaysInsideEveryRange) {
  struct Case {
    int lo, hi;
  };
  const Case cases[] = {
      {0, 1}, {-5, 5}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MIN + 2}, {0, 26}};
  SeededRandom r(7);
  for (const Case& c : cases) {
    for (int i = 0; i < 2000; ++i) {
      const int v = r.range(c.lo, c.hi);
      ASSERT_GE(v, c.lo) << c.lo << ".." << c.hi;
      ASSERT_LT(v, c.hi) << c.lo << ".." << c.hi;
    }
  }
}

TEST(SeededRandom, EmptyRangeYieldsItsStart) {
  SeededRandom r(1);
  EXPECT_EQ(r.range(5, 5), 5);
  EXPECT_EQ(r.range(9, 3), 9);
}

// A span of three quarters of the words: reducing by modulo alone would give its first
// third half of all draws.
TEST(SeededRandom, LargeSpansAreUnbiased) {
  const std::int64_t span = std::int64_t{3} << 30;
  const int hi = static_cast<int>(INT_MIN + span);
  SeededRandom r(2024);
  std::array<int, 3> thirds{};
  const int n = 30000;
  for (int i = 0; i < n; ++i) {
    const std::int64_t v = std::int64_t{r.range(INT_MIN, hi)} - INT_MIN;
    ++thirds[static_cast<std::size_t>(v / (span / 3))];
  }
  for (int t : thirds) EXPECT_NEAR(t, n / 3, n / 30);
}

TEST(SeededRandom, RejectsOnlyWordsOfTheIncompleteTopBlock) {
  // Words 0xFFFFFFFF and 0xFFFFFFFE lie in the top block for span 3 (limit 0xFFFFFFFF).
  const std::array<std::uint64_t, 3> words = {0xFFFFFFFFu, 0xFFFFFFFEu, 4};
  std::size_t next = 0;
  EXPECT_EQ(reduceToSpan(3, [&] { return words[next++]; }), 2u);  // 0xFFFFFFFE % 3
  EXPECT_EQ(next, 2u);
}

}  // namespace
}  // namespace lq
