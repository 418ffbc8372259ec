/*
 * Drives the bookmark list screen from stored strings to what the player sees, and back to the
 * strings when a bookmark is removed. Each chapter has one string in which a '1' at index i
 * bookmarks quote i + 1. A test fills the store, opens the list, taps the arrows or Remove, and
 * then checks labels, arrows, notices and the exact string left behind. The last test covers a
 * separate upkeep button that creates journey strings which do not exist yet.
 */
#include <gtest/gtest.h>

#include "collections/create_saves.h"
#include "collections/fav_read.h"
#include "platform/widgets.h"
#include "progress/pref_keys.h"
#include "support/headless_fixture.h"

namespace lq::collections {
namespace {

std::vector<std::string> numbered(const std::string& prefix, int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back(prefix + " " + std::to_string(i + 1));
  return out;
}

// `n` sets how many quotes and authors are supplied, which may be fewer than the chapter's length;
// one test uses that to bookmark a quote that is not there.
ChapterQuotes quotesFor(const std::string& theme, int n) {
  return {theme, "", numbered(theme + " quote", n), numbered(theme + " author", n)};
}

// The indexes count from 0 and are not range checked, so each must be below `length`. with(50,
// {4}) has its '1' at the fifth place, which the list shows as quote 5.
std::string with(int length, std::initializer_list<int> set) {
  std::string s(static_cast<std::size_t>(length), '0');
  for (int i : set) s[static_cast<std::size_t>(i)] = '1';
  return s;
}

// The list as a screen authors it: labels, arrows and remove in a row, a notice parent.
class BookmarkListTest : public lq::testing::HeadlessTest {
 protected:
  // Strings must be in the store before this call, since the tests expect the list to show them as
  // soon as it is open. The default chapters leave out iqra, so a test that needs it passes its
  // own.
  void open(std::vector<ChapterQuotes> chapters = {quotesFor("dawn", 18), quotesFor("mind", 50),
                                                   quotesFor("resolve", 50),
                                                   quotesFor("spirit", 50)}) {
    startWith({{"list",
                [this, chapters](ScreenObject& root) {
                  auto addLabel = [&](const char* name) {
                    return &root.addChild(name).addComponent<TextLabel>();
                  };
                  auto addButton = [&](const char* name, float x) {
                    ScreenObject& o = root.addChild(name);
                    o.rect = {x, -300, 80, 60};
                    o.addComponent<Image>("button");
                    return &o.addComponent<Button>();
                  };
                  // The notice is hidden from the start, so what the tests count is the children
                  // that appear under NoticeParent.
                  ScreenObject& notice = root.addChild("Notice");
                  notice.setShown(false);
                  ScreenObject& parent = root.addChild("NoticeParent");
                  auto& l = root.addChild("List").addComponent<favRead>();
                  l.chapters = chapters;
                  l.quoteText = addLabel("Quote");
                  l.authorText = addLabel("Author");
                  l.titleN = addLabel("Position");
                  l.prevRead = addButton("Prev", -150);
                  l.nextRead = addButton("Next", 150);
                  l.deleteBut = addButton("Remove", 0);
                  l.removedNotice = &notice;
                  l.parent = &parent;
                  // Kept so that tests can read the list's own counters and entries, which hold
                  // the plain text before it is dressed up for the label. It is null until a
                  // screen has been built.
                  list = &l;
                }}},
              &store);
  }
  std::string text(const char* name) { return game->find<TextLabel>(name)->text; }
  bool shown(const char* name) { return game->get(name).shownInHierarchy(); }
  std::size_t notices() { return game->get("NoticeParent").childCount(); }

  MemoryPrefs store;
  favRead* list = nullptr;
};

TEST_F(BookmarkListTest, AnEmptyListHelpsAndRemovesNothing) {
  open();
  EXPECT_EQ(text("Position"), "0/0");
  EXPECT_EQ(text("Quote"), favRead::kEmptyHelp);
  EXPECT_EQ(text("Author"), "");
  EXPECT_FALSE(shown("Prev"));
  EXPECT_FALSE(shown("Next"));
  // Remove still answers with a notice when there is nothing to remove, but it must not create a
  // string in the store.
  ASSERT_TRUE(game->tap("Remove"));
  EXPECT_EQ(notices(), 1u);
  EXPECT_EQ(store.size(), 0u) << "nothing written";
  // Just over a second of game time is enough for the notice to go away.
  game->stepSeconds(1.05f);
  EXPECT_EQ(notices(), 0u);
}

// Index 4 is the fifth quote. The label adds curly quotes and upper case, the author line a dash,
// and with a single entry there is nowhere for either arrow to go.
TEST_F(BookmarkListTest, OneBookmarkShowsUpperCasedWithNoArrows) {
  store.setText(keys::kMindSaves, with(50, {4}));
  open();
  EXPECT_EQ(text("Position"), "1/1");
  EXPECT_EQ(text("Quote"), "\u201cMIND QUOTE 5\u201d");
  EXPECT_EQ(text("Author"), "\u2014 MIND AUTHOR 5");
  EXPECT_FALSE(shown("Prev"));
  EXPECT_FALSE(shown("Next"));
}

// Mind comes before resolve, so its bookmark is the one on show and the one Remove must clear.
// Resolve's bookmark then moves up to be entry 1 of 1.
TEST_F(BookmarkListTest, RemovingWritesOnlyTheShownChaptersString) {
  store.setText(keys::kMindSaves, with(50, {2}));
  const std::string resolve = with(50, {0});
  store.setText(keys::kResolveSaves, resolve);
  open();
  EXPECT_EQ(text("Quote"), "\u201cMIND QUOTE 3\u201d");
  ASSERT_TRUE(game->tap("Remove"));
  EXPECT_EQ(store.getText(keys::kMindSaves), std::string(50, '0'));
  EXPECT_EQ(store.getText(keys::kResolveSaves), resolve);
  EXPECT_EQ(text("Quote"), "\u201cRESOLVE QUOTE 1\u201d");
  EXPECT_EQ(text("Position"), "1/1");
  EXPECT_EQ(list->favListQuote.size(), 1u) << "no entry of the removed bookmark lingers";
}

TEST_F(BookmarkListTest, ArrowsWalkTheListInChapterOrder) {
  // Spirit is stored first on purpose: dawn still leads the list, so the order comes from the
  // chapters and not from the order of writing.
  store.setText(keys::kSpiritSaves, with(50, {49}));
  store.setText(keys::kDawnSaves, with(18, {5}));
  open();
  EXPECT_EQ(text("Quote"), "\u201cDAWN QUOTE 6\u201d");
  EXPECT_TRUE(shown("Next"));
  ASSERT_TRUE(game->tap("Next"));
  EXPECT_EQ(text("Quote"), "\u201cSPIRIT QUOTE 50\u201d");
  EXPECT_EQ(text("Position"), "2/2");
  // Unlike the quote reader, this list does not wrap, so an arrow that would lead past an end is
  // hidden.
  EXPECT_FALSE(shown("Next"));
  EXPECT_TRUE(shown("Prev"));
  ASSERT_TRUE(game->tap("Prev"));
  EXPECT_EQ(text("Position"), "1/2");
}

TEST_F(BookmarkListTest, RemovingTheSecondEntryRemovesThatOneAndShowsTheFirst) {
  // Next moves to the second entry, index 7. Clearing it leaves 1 and 9, and the list goes back to
  // its first entry, not to the one that took the removed place.
  store.setText(keys::kMindSaves, with(50, {1, 7, 9}));
  open();
  ASSERT_TRUE(game->tap("Next"));
  ASSERT_TRUE(game->tap("Remove"));
  EXPECT_EQ(store.getText(keys::kMindSaves), with(50, {1, 9}));
  EXPECT_EQ(text("Position"), "1/2");
}

// Odd strings are read, listed as far as they make sense and never lose a bookmark.
TEST_F(BookmarkListTest, OddStringsAreListedLoggedAndKept) {
  // The mind string is over a megabyte of set places, yet just the first 50 belong to the chapter,
  // and of those index 3 alone is set.
  const std::string longMind = with(50, {3}) + std::string(1 << 20, '1');
  store.setText(keys::kMindSaves, longMind);
  store.setText(keys::kDawnSaves, "1x?");
  // A short string is no error: the places it lacks count as clear, so this one lists index 3.
  store.setText(keys::kSpiritSaves, "0001");
  open();
  game->log().expectErrors(2);  // the long one and the odd one
  EXPECT_EQ(list->countFav, 3);
  EXPECT_EQ(list->favListQuote[0], "dawn quote 1");
  EXPECT_EQ(list->favListQuote[1], "mind quote 4");
  EXPECT_EQ(list->favListQuote[2], "spirit quote 4");
  // The entries are dawn, mind, spirit, so one step brings up the mind bookmark that is about to
  // be removed.
  ASSERT_TRUE(game->tap("Next"));
  // The removal leaves both strings as odd as before, mind still too long and dawn still with its
  // stray characters, so reading them again logs the same two errors.
  game->log().expectErrors(2);  // the list is read again after the removal
  ASSERT_TRUE(game->tap("Remove"));
  const std::string after = store.getText(keys::kMindSaves);
  // Writing back a string cut to 50 places would drop whatever lies beyond the chapter, so the
  // length must stay the same.
  EXPECT_EQ(after.size(), longMind.size());
  EXPECT_EQ(after.substr(0, 50), std::string(50, '0'));
  EXPECT_EQ(after.substr(50), longMind.substr(50)) << "the places past the chapter are kept";
  EXPECT_EQ(store.getText(keys::kDawnSaves), "1x?");
}

TEST_F(BookmarkListTest, ABookmarkWithoutItsQuoteStaysListedAndRemovable) {
  store.setText(keys::kIqraSaves, with(100, {80}));
  store.setText(keys::kMindSaves, with(50, {0}));
  // Iqra is given 10 quotes while the bookmark is at index 80. The entry must still be counted and
  // be reachable, or the player could not get rid of it.
  open({quotesFor("mind", 50), quotesFor("iqra", 10)});
  game->log().expectErrors(1);
  ASSERT_EQ(list->countFav, 2);
  ASSERT_TRUE(game->tap("Next"));
  EXPECT_EQ(text("Quote"), favRead::kMissingQuote);
  ASSERT_TRUE(game->tap("Remove"));
  EXPECT_EQ(store.getText(keys::kIqraSaves), std::string(100, '0'));
  EXPECT_EQ(list->countFav, 1);
}

TEST_F(BookmarkListTest, MaintenanceMakesTheJourneyStringsExistAndKeepsBookmarks) {
  store.setText(keys::kResolveSaves, with(50, {7}));
  // Opens its own screen with the same store instead of the list, with the upkeep component on the
  // root and its button on a child.
  startWith({{"upkeep",
              [](ScreenObject& root) {
                ScreenObject& b = root.addChild("Upkeep");
                b.addComponent<Image>("button");
                root.addComponent<canDeletAfterfavFinished>().resetFiveCatBut =
                    &b.addComponent<Button>();
              }}},
            &store);
  ASSERT_TRUE(game->tap("Upkeep"));
  // Upkeep fills in the four absent strings with 50 clear places each. Resolve already exists and
  // has to keep index 7, and dawn is not among the strings it creates.
  for (auto key : {keys::kMindSaves, keys::kSpiritSaves, keys::kBondsSaves, keys::kSignsSaves}) {
    EXPECT_EQ(store.getText(key), std::string(50, '0')) << key;
  }
  EXPECT_EQ(store.getText(keys::kResolveSaves), with(50, {7}));
  EXPECT_FALSE(store.has(keys::kDawnSaves));
}

}  // namespace
}  // namespace lq::collections
