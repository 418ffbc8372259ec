/*
 * Checks the string rules behind a chapter's level list without starting a game. A completion or
 * bookmark string holds one character per level, and '1' at a zero-based index marks that level.
 * The tables feed such strings in with a button count and compare the whole result: button states,
 * next level and read arrows. The remaining tests cover the label texts, the rewriting of a
 * bookmark string and the lookups from a chapter's keys to its length.
 */
#include <gtest/gtest.h>

#include "progress/chapter_lengths.h"
#include "progress/level_list_rules.h"
#include "progress/level_string.h"

namespace lq::progress {
namespace {

using S = LevelButtonState;

struct MarkCase {
  // Becomes part of the test's name in googletest, so it must be unique in its table and hold only
  // letters, digits and underscores.
  const char* name;
  std::string levels;
  std::size_t buttons;
  std::vector<S> states;
  // Counts the '1's from the front up to the first other character, at most one per button:
  // "10010" gives 1, and "11111" with two buttons gives 2.
  std::size_t leadingDone;
  // Equals leadingDone while that index still has a button, and is empty once the run covers the
  // whole row, which includes a row of no buttons.
  std::optional<std::size_t> next;
};

class MarkLevelButtons : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarkLevelButtons, DoneRunThenNextThenClosedRun) {
  const auto& c = GetParam();
  const LevelListMarks m = markLevelButtons(c.levels, c.buttons);
  EXPECT_EQ(m.states, c.states);
  EXPECT_EQ(m.leadingDone, c.leadingDone);
  EXPECT_EQ(m.next, c.next);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkLevelButtons,
    ::testing::Values(
        MarkCase{"fresh", "0000", 4, {S::Next, S::Closed, S::Closed, S::Closed}, 0, 0},
        MarkCase{"threeDone", "11100", 5, {S::Done, S::Done, S::Done, S::Next, S::Closed}, 3, 3},
        MarkCase{"allDoneNoNext", "111", 3, {S::Done, S::Done, S::Done}, 3, std::nullopt},
        // Missing places count as '0'; extra characters past the buttons are not looked at.
        MarkCase{"shortString", "1", 3, {S::Done, S::Next, S::Closed}, 1, 1},
        MarkCase{"emptyString", "", 2, {S::Next, S::Closed}, 0, 0},
        MarkCase{"longString", "11111", 2, {S::Done, S::Done}, 2, std::nullopt},
        // A closed run that ends at a '1' leaves the rest as authored.
        MarkCase{"gap", "10010", 5, {S::Done, S::Next, S::Closed, S::Authored, S::Authored}, 1, 1},
        MarkCase{"noButtons", "111", 0, {}, 0, std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(LevelListRules, CounterText) {
  EXPECT_EQ(completedCounter(3, 50), "Completed: 3/50");
  EXPECT_EQ(completedCounter(0, 100), "Completed: 0/100");
}

TEST(LevelListRules, ReadPanelUpperCasesQuoteAndAuthor) {
  EXPECT_EQ(readPanelQuote("be kind, é"), "\u201cBE KIND, É\u201d");
  EXPECT_EQ(readPanelAuthor("ibn umar"), "\u2014 IBN UMAR");
  EXPECT_EQ(readPanelAuthor(""), "");
}

struct ArrowCase {
  const char* name;
  std::size_t i;
  int levelsNum;
  std::string levels;
  std::size_t buttons;
  ReadArrows arrows;
};

class ReadPanelArrows : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ReadPanelArrows, LeadToNeighbouringCompletedQuotes) {
  const auto& c = GetParam();
  EXPECT_EQ(readPanelArrows(c.i, c.levelsNum, c.levels, c.buttons), c.arrows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadPanelArrows,
    ::testing::Values(
        ArrowCase{"firstOfTwo", 0, 50, "1100", 50, {std::nullopt, 1}},
        ArrowCase{"secondOfTwo", 1, 50, "1100", 50, {0, std::nullopt}},
        ArrowCase{"lastOfFullDawn", 17, 18, std::string(18, '1'), 18, {16, std::nullopt}},
        ArrowCase{"nextMissingCountsAsZero", 0, 50, "1", 50, {std::nullopt, std::nullopt}},
        // The chapter is longer than the authored row: no button to press.
        ArrowCase{"noButtonToPress", 2, 50, "1111", 3, {1, std::nullopt}}),
    [](const auto& info) { return info.param.name; });

TEST(LevelListRules, EveryChapterTakesBookmarks) {
  const auto dawn = bookmarkTarget("dawn");
  ASSERT_TRUE(dawn);
  EXPECT_EQ(dawn->savesKey, "dawnSaves");
  EXPECT_EQ(dawn->length, 18);
  ASSERT_TRUE(bookmarkTarget("iqra"));
  EXPECT_EQ(bookmarkTarget("iqra")->savesKey, "iqraSaves");
  EXPECT_EQ(bookmarkTarget("iqra")->length, 100);
  ASSERT_TRUE(bookmarkTarget("begin"));
  EXPECT_EQ(bookmarkTarget("begin")->length, 6);
  for (const char* theme : {"nowhere", "Mind", ""}) {
    EXPECT_FALSE(bookmarkTarget(theme)) << theme;
  }
}

// The string is padded with '0' to the chapter's length before the mark is set: "1" with index 3
// and length 5 becomes "10000", then "10010". An index outside 0 to length - 1 gives an empty
// optional instead of a string.
TEST(LevelListRules, SavedBookmarksAreWrittenWholeAndIdempotent) {
  EXPECT_EQ(savedBookmarks(allClear(5), 2, 5), "00100");
  EXPECT_EQ(savedBookmarks("00100", 2, 5), "00100");
  EXPECT_EQ(savedBookmarks("1", 3, 5), "10010") << "a short string is written at full length";
  EXPECT_EQ(savedBookmarks("0000000", 1, 5), "0100000") << "a longer one keeps its tail";
  EXPECT_FALSE(savedBookmarks(allClear(5), 5, 5));
  EXPECT_FALSE(savedBookmarks(allClear(5), -1, 5));
}

// The two lookups take different keys of the same chapter, so "mindlevel" is unknown to the first
// and "mind" to the second; an unknown key gives 0.
TEST(ChapterLengths, EveryChapterKeyHasItsOwnLength) {
  for (const Chapter& c : kChapters) {
    EXPECT_EQ(levelListLength(c.key), c.length) << c.key;
    EXPECT_EQ(completionScreenLength(c.levelKey), c.length) << c.key;
  }
  EXPECT_EQ(levelListLength("mindlevel"), 0);
  EXPECT_EQ(completionScreenLength("mind"), 0);
  EXPECT_EQ(completionScreenLength("beginLevel"), 0) << "keys are case-sensitive";
}

}  // namespace
}  // namespace lq::progress
