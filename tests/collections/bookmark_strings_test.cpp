/*
 * Pins down how a bookmark string is read and changed, without a screen. A place counts as a
 * bookmark when it holds '1' and lies within the chapter's length, and whatever else is found is
 * reported as a problem or ignored. Clearing returns a whole new string, or nothing if there was
 * no bookmark to clear. The last test reads several chapters from a store and checks the order of
 * the combined list.
 */
#include <gtest/gtest.h>

#include "collections/bookmarks.h"
#include "platform/memory_prefs.h"
#include "progress/pref_keys.h"

namespace lq::collections {
namespace {

struct StringCase {
  const char* name;
  std::string saves;
  std::vector<int> listed;
  bool problem;
};

class BookmarkStrings : public ::testing::TestWithParam<StringCase> {};

// Against mind, a chapter of 50.
TEST_P(BookmarkStrings, OnlyASetPlaceWithinTheChapterIsABookmark) {
  const StringCase& c = GetParam();
  const Chapter& mind = chapter(ChapterId::Mind);
  EXPECT_EQ(bookmarkedIndexes(c.saves, mind.length), c.listed);
  // The problem comes back as text, and an empty text means the string is in order.
  EXPECT_EQ(!bookmarkStringProblem(mind, c.saves).empty(), c.problem)
      << bookmarkStringProblem(mind, c.saves);
}

// Too short is fine, too long or holding other characters is a problem, and the valid places are
// listed in either case. Places are bytes, not characters: the accented letter takes two, so the
// second '1' is at index 3. Its literal is split because a digit right after \xA9 would be read as
// part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, BookmarkStrings,
    ::testing::Values(
        StringCase{"missing", std::string(50, '0'), {}, false},
        StringCase{"twoSet", "001" + std::string(46, '0') + "1", {2, 49}, false},
        StringCase{"shortCountsTheRestAsClear", "0101", {1, 3}, false},
        StringCase{"empty", "", {}, false},
        StringCase{
            "longIgnoresThePlacesPastTheChapter", "1" + std::string(49, '0') + "111", {0}, true},
        StringCase{"oddCharactersAreNoBookmark", "1x1" + std::string(47, '?'), {0, 2}, true},
        StringCase{"multibyteText",
                   "1\xC3\xA9"
                   "1",
                   {0, 3},
                   true},
        StringCase{"aMegabyte", std::string(1 << 20, '1'),
                   [] {
                     // A megabyte of set places still yields just indexes 0 to 49.
                     std::vector<int> all(50);
                     for (int i = 0; i < 50; ++i) all[static_cast<std::size_t>(i)] = i;
                     return all;
                   }(),
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BookmarkStrings, ClearingKeepsTheLengthAndEverythingElse) {
  EXPECT_EQ(clearedBookmark("0110", 1, 50), "0010");
  // 63 places, longer than the chapter and with a stray 'x'. Clearing index 2 may change that one
  // place and nothing else.
  const std::string odd = "1x1" + std::string(60, '1');
  const auto cleared = clearedBookmark(odd, 2, 50);
  ASSERT_TRUE(cleared);
  EXPECT_EQ(cleared->size(), odd.size()) << "written whole, with the length it was read with";
  EXPECT_EQ(cleared->substr(0, 4), "1x01");
  // -1 is below the range, 50 and 51 are past the chapter, and index 3 is inside the string but
  // already clear.
  for (int index : {-1, 50, 51, 3}) {
    EXPECT_FALSE(clearedBookmark("0110", index, 50)) << index;
  }
  EXPECT_FALSE(clearedBookmark("0x10", 1, 50)) << "an odd place holds no bookmark";
}

TEST(BookmarkStrings, TheListRunsInChapterOrderAndAscendingIndex) {
  MemoryPrefs prefs;
  // Stored out of order and mostly shorter than their chapters, so the result shows that neither
  // the order of writing nor a missing tail matters.
  prefs.setText(keys::kSpiritSaves, std::string(49, '0') + "1");
  prefs.setText(keys::kDawnSaves, "000001");
  prefs.setText(keys::kIqraSaves, "01");
  prefs.setText(keys::kMindSaves, "1010");
  prefs.setText(keys::kBeginSaves, "000001");
  std::vector<std::string> problems;
  const auto all = readBookmarks(prefs, problems);
  EXPECT_TRUE(problems.empty());
  const std::vector<BookmarkRef> expected = {{ChapterId::Begin, 5},   {ChapterId::Dawn, 5},
                                             {ChapterId::Mind, 0},    {ChapterId::Mind, 2},
                                             {ChapterId::Spirit, 49}, {ChapterId::Iqra, 1}};
  EXPECT_EQ(all, expected);
}

}  // namespace
}  // namespace lq::collections
