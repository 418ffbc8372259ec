/*
 * Checks the functions that keep chapter progress as a string of '0' and '1', one character per
 * level, and the store calls built on them. Level numbers start at 1 and sit at index level minus
 * 1, while bookmark functions take the index itself. Strings may be shorter or longer than the
 * chapter, so the tables concentrate on growth, on places past the end, and on levels that do not
 * exist.
 */
#include "progress/level_string.h"

#include <gtest/gtest.h>

#include "platform/memory_prefs.h"
#include "progress/chapters.h"
#include "progress/pref_keys.h"

namespace lq {
namespace {

// Takes zero-based indexes, so level 3 is written as {2}. Each index must lie inside the string,
// because nothing here grows it.
std::string withOnes(std::string s, std::initializer_list<int> indexes) {
  for (int i : indexes) s[static_cast<std::size_t>(i)] = '1';
  return s;
}

struct CountCase {
  const char* name;
  std::string text;
  int length;
  int expected;
};

class CountCompletedTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountCompletedTest, CountsOnlyOnesAmongTheFirstN) {
  EXPECT_EQ(countCompleted(GetParam().text, GetParam().length), GetParam().expected);
}

// The length argument bounds the count: with ones at indexes 0 and 10, a length of 6 sees just the
// first. A string shorter than the length is counted to its own end, and "1x2 1" counts 2 because
// other characters are ignored.
INSTANTIATE_TEST_SUITE_P(
    Strings, CountCompletedTest,
    ::testing::Values(CountCase{"FreshDefault", allClear(50), 50, 0}, CountCase{"Empty", "", 18, 0},
                      CountCase{"ShorterThanChapter", "111", 50, 3},
                      // A 50-character string written by the solve for a 6-level chapter.
                      CountCase{"LongerThanChapter", withOnes(allClear(50), {0, 10}), 6, 1},
                      CountCase{"OtherCharactersAreNotCompleted", "1x2 1", 5, 2},
                      CountCase{"AllDone", std::string(50, '1'), 50, 50},
                      CountCase{"ZeroLength", "111", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelStringTest, TestsALevelByItsNumber) {
  // Index 2 is level 3, so asking for level 2 would succeed if the function used the number
  // directly as an index.
  const std::string s = withOnes(allClear(50), {2});
  EXPECT_TRUE(isLevelCompleted(s, 3));
  EXPECT_FALSE(isLevelCompleted(s, 2));
  EXPECT_FALSE(isLevelCompleted(s, 0));
  EXPECT_FALSE(isLevelCompleted(s, 51)) << "places past the end count as '0'";
  EXPECT_FALSE(isLevelCompleted(s, -4));
}

struct MarkCase {
  const char* name;
  std::string before;
  int level;
  std::string after;
};

class MarkCompletedTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarkCompletedTest, SetsTheLevelsCharacter) {
  EXPECT_EQ(markCompleted(GetParam().before, GetParam().level), GetParam().after);
}

// Growth stops at the marked level and fills the gap with '0': level 2 on an empty string gives
// "01", and level 100 on 50 characters gives 100. A string that is already long enough keeps its
// length, and levels below 1 leave it alone.
INSTANTIATE_TEST_SUITE_P(
    Strings, MarkCompletedTest,
    ::testing::Values(
        MarkCase{"ThirdOfFifty", allClear(50), 3, withOnes(allClear(50), {2})},
        MarkCase{"AlreadyDone", withOnes(allClear(6), {0}), 1, withOnes(allClear(6), {0})},
        MarkCase{"LastOfFifty", allClear(50), 50, withOnes(allClear(50), {49})},
        // The solve reads 100-level chapters with a 50-character default: the string grows.
        MarkCase{"FiftyFirstGrows", allClear(50), 51, withOnes(allClear(51), {50})},
        MarkCase{"HundredthGrows", withOnes(allClear(50), {4}), 100,
                 withOnes(allClear(100), {4, 99})},
        MarkCase{"EmptyGrows", "", 2, "01"},
        MarkCase{"LongerStaysItsLength", allClear(60), 6, withOnes(allClear(60), {5})},
        MarkCase{"LevelZeroChangesNothing", "010", 0, "010"},
        MarkCase{"NegativeLevelChangesNothing", "010", -1, "010"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolveTest, ThirdLevelOfMindOnAFreshStore) {
  MemoryPrefs prefs;
  EXPECT_EQ(countCompleted(readCompletion(prefs, chapter(ChapterId::Mind)), 50), 0);
  storeLevelCompleted(prefs, keys::kMindLevel, 3);
  EXPECT_EQ(prefs.getText(keys::kMindLevel), withOnes(allClear(50), {2}));
}

TEST(SolveTest, FirstLevelOfBeginStoresFiftyCharactersAndCountsOne) {
  MemoryPrefs prefs;
  storeLevelCompleted(prefs, keys::kBeginLevel, 1);
  const std::string stored = prefs.getText(keys::kBeginLevel);
  // The stored default is 50 characters even though this chapter has 6 levels, so readers must
  // count with the chapter's length and not the string's.
  EXPECT_EQ(stored.size(), 50u);
  EXPECT_EQ(countCompleted(readCompletion(prefs, chapter(ChapterId::Begin)), 6), 1);
}

// Marking above level 50 of a 100-level chapter on a fresh store used to index past the
// 50-character default; now it grows the string and keeps every earlier mark.
TEST(SolveTest, HighLevelsOfAHundredLevelChapterOnAFreshStoreAreKept) {
  MemoryPrefs prefs;
  // The order matters: 75 grows the string, 3 then marks inside it and must neither shorten it nor
  // drop the earlier mark, and 100 grows it again. Three marks remain.
  storeLevelCompleted(prefs, keys::kIqraLevel, 75);
  storeLevelCompleted(prefs, keys::kIqraLevel, 3);
  storeLevelCompleted(prefs, keys::kIqraLevel, 100);
  const std::string stored = prefs.getText(keys::kIqraLevel);
  EXPECT_EQ(stored.size(), 100u);
  EXPECT_EQ(countCompleted(stored, 100), 3);
  EXPECT_TRUE(isLevelCompleted(stored, 75));
  EXPECT_TRUE(isLevelCompleted(stored, 3));
  EXPECT_TRUE(isLevelCompleted(stored, 100));
}

TEST(SolveTest, ABadLevelNumberWritesNothing) {
  MemoryPrefs prefs;
  storeLevelCompleted(prefs, keys::kMindLevel, 0);
  // Checks for the key itself, since storing an unchanged default would also leave the level count
  // at zero.
  EXPECT_FALSE(prefs.has(keys::kMindLevel));
}

TEST(BookmarkStringTest, SetAndClearKeepTheLengthTheyWereReadWith) {
  std::string saves = allClear(18);
  saves = withBookmark(saves, 4, Bookmark::Set);
  // Setting the same bookmark twice must leave it set; a toggle would clear it here.
  saves = withBookmark(saves, 4, Bookmark::Set);
  EXPECT_EQ(saves, withOnes(allClear(18), {4}));
  EXPECT_TRUE(isBookmarked(saves, 4));
  EXPECT_FALSE(isBookmarked(saves, 5));
  EXPECT_EQ(countBookmarks(saves, 18), 1);
  saves = withBookmark(saves, 4, Bookmark::Clear);
  EXPECT_EQ(saves, allClear(18));
  EXPECT_EQ(withBookmark(saves, 30, Bookmark::Clear), allClear(18))
      << "clearing past the end must not grow the string";
  // Setting past the end does grow the string, unlike clearing: index 2 on an empty string gives
  // three characters. A negative index changes nothing.
  EXPECT_EQ(withBookmark("", 2, Bookmark::Set), "001");
  EXPECT_EQ(withBookmark(saves, -1, Bookmark::Set), saves);
}

}  // namespace
}  // namespace lq
