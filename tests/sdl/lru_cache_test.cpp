/*
 * Exercises a cache bounded by cost rather than by count: insert takes a key, a value and a cost,
 * then drops the entries unused for longest until the total fits the budget. A successful find
 * also marks its entry as recently used, so even a lookup changes what is evicted next.
 */
#include "backends/sdl/lru_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace lq::sdl {
namespace {

TEST(LruCache, EvictsLeastRecentlyUsedOnceOverBudget) {
  LruCache<std::string, int> cache(3);
  cache.insert("a", 1, 1);
  cache.insert("b", 2, 1);
  cache.insert("c", 3, 1);
  ASSERT_NE(cache.find("a"), nullptr);  // a is now the most recent; b the oldest
  cache.insert("d", 4, 1);
  EXPECT_EQ(cache.find("b"), nullptr);
  EXPECT_EQ(*cache.find("a"), 1);
  EXPECT_EQ(*cache.find("c"), 3);
  EXPECT_EQ(*cache.find("d"), 4);
  EXPECT_EQ(cache.size(), 3u);
}

TEST(LruCache, CostsAddUpAndAnOversizedNewestEntryStays) {
  LruCache<int, int> cache(100);
  cache.insert(1, 1, 40);
  cache.insert(2, 2, 40);
  cache.insert(3, 3, 40);  // 120 > 100: 1 goes
  EXPECT_EQ(cache.find(1), nullptr);
  EXPECT_EQ(cache.totalCost(), 80u);
  cache.insert(4, 4, 500);  // alone over budget: everything else goes, it stays
  EXPECT_EQ(cache.size(), 1u);
  ASSERT_NE(cache.find(4), nullptr);
  EXPECT_EQ(cache.totalCost(), 500u);
}

TEST(LruCache, ReplacingAKeyKeepsOneEntryAndTheNewCost) {
  LruCache<int, int> cache(10);
  // Both costs together would be 9, still within the budget of 10, so eviction cannot hide an old
  // entry left behind.
  cache.insert(1, 1, 6);
  cache.insert(1, 2, 3);
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.totalCost(), 3u);
  EXPECT_EQ(*cache.find(1), 2);
}

TEST(LruCache, EvictedValuesAreDestroyed) {
  auto tracker = std::make_shared<int>(0);
  {
    LruCache<int, std::shared_ptr<int>> cache(1);
    cache.insert(1, tracker, 1);
    EXPECT_EQ(tracker.use_count(), 2);
    cache.insert(2, std::make_shared<int>(1), 1);
    EXPECT_EQ(tracker.use_count(), 1);  // what the cache held is gone: no texture leaks
    // Held again on purpose, so the count after the block shows that destroying the cache releases
    // its values too.
    cache.insert(3, tracker, 1);
  }
  EXPECT_EQ(tracker.use_count(), 1);
}

}  // namespace
}  // namespace lq::sdl
