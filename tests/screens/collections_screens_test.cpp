/*
 * Plays the collection screens headless, from the hub to the bookmarks and to the archive's
 * chapter readers, and checks what is shown, stored and copied. Progress is written into a prefs
 * store before start() builds a game over it, and taps then lead from screen to screen. The game
 * is handed pointers to the store and the theme, so both must live as long as it does. Copy
 * presses end in the headless clipboard, whose answer a test can turn into a refusal or hold back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "backends/sqlite/sqlite_prefs.h"
#include "collections/fav_read.h"
#include "collections/journey_archive.h"
#include "content/content_folder.h"
#include "platform/widgets.h"
#include "progress/pref_keys.h"
#include "screens/game_screens.h"
#include "screens/screen_names.h"
#include "store/temp_dir.h"
#include "support/headless_fixture.h"
#include "support/wheel_reveal.h"

namespace lq::screens {
namespace {

const content::Content& shipped() {
  // The folder is read on the first call and kept for the rest of the run, so a loading problem is
  // reported in whichever test calls first. A failed load gives empty content.
  static const content::Content c = [] {
    auto loaded = content::loadContentFolder("assets/content");
    EXPECT_TRUE(loaded.problems.empty());
    return loaded.content.value_or(content::Content{});
  }();
  return c;
}

const content::Level& level(std::string_view theme, int index) {
  // The index counts from 0 while level buttons count from 1: level("mind", 2) is the quote behind
  // button 3. An index past the end throws from at().
  return shipped().find(theme)->levels.at(static_cast<std::size_t>(index));
}

// The shipped screens over a store the test chooses.
class CollectionsScreensTest : public lq::testing::HeadlessTest {
 protected:
  // The parameter hides the member store, which lets a test pass a SqlitePrefs instead. A failed
  // ASSERT in here leaves only this helper; the calling test goes on.
  void start(Prefs& store, std::string_view screen, const content::Content& content = shipped()) {
    game = std::make_unique<headless::HeadlessGame>(gameScreens(content), &store, &theme);
    ASSERT_TRUE(game->start(screen));
    game->step();
  }
  void go(std::string_view screen) {
    rt().loadScreen(screen);
    game->step(2);
    ASSERT_EQ(rt().currentScreen(), screen);
  }
  // Gives false as well as recording the failure, so a caller can wrap it in ASSERT_TRUE and stop
  // at the first tap that does not land.
  bool tapNamed(std::string_view name) {
    lq::testing::revealLevel(*game, name);  // a level on a chapter wheel: its segment first
    ScreenObject* o = game->find(name);
    if (!o) ADD_FAILURE() << "no " << name << " on " << rt().currentScreen();
    return o && game->tap(*o);
  }
  void waitForScreen(std::string_view name) {
    // The limit of 300 frames turns a change of screen that never comes into a failure instead of
    // an endless loop.
    for (int i = 0; i < 300 && rt().currentScreen() != name; ++i) game->step();
    ASSERT_EQ(rt().currentScreen(), name);
  }
  // Opens a done level's read panel on its chapter screen and presses its bookmark button.
  void bookmark(std::string_view theme, int index) {
    go(names::chapterScreen(theme));
    ASSERT_TRUE(tapNamed(names::levelButton(index + 1)));
    ASSERT_TRUE(tapNamed("Save"));
  }
  // The label must exist on the current screen: the result of find() is used unchecked.
  std::string text(std::string_view name) { return game->find<TextLabel>(name)->text; }

  Theme theme;
  MemoryPrefs store;  // outlives the game, whose last components still write to it
};

TEST_F(CollectionsScreensTest, BookmarksFromTwoChaptersAreListedAndARemovalSurvivesARestart) {
  lq::testing::TempDir dir;
  const auto file = dir / "prefs.sqlite";
  // Declared outside the inner scope because both stores write to it, so the check at the end
  // covers both sessions.
  headless::RecordingLog storeLog;
  {
    sqlite::SqlitePrefs store(file, storeLog);
    // One character per level, '1' for done: 3 done of 50 here and 2 done of 18 below. The levels
    // bookmarked next, at indexes 2 and 1, are the last done ones of their chapters.
    store.setText(keys::kMindLevel, "111" + std::string(47, '0'));
    store.setText(keys::kDawnLevel, "11" + std::string(16, '0'));
    start(store, names::kHub);
    bookmark("mind", 2);
    bookmark("dawn", 1);
    go(names::kHub);
    ASSERT_TRUE(tapNamed(names::kCollectionsEntry));
    waitForScreen(names::kCollections);
    ASSERT_TRUE(tapNamed(names::kBookmarksEntry));
    waitForScreen(names::kBookmarks);
    EXPECT_EQ(text("Position"), "1/2");
    // rfind with position 0 is a starts-with test: the quote is shown behind an opening curly
    // quotation mark.
    EXPECT_EQ(text("QuoteText").rfind("\u201c", 0), 0u);
    auto* list = game->find<collections::favRead>(names::kBookmarkList);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->countFav, 2);
    EXPECT_EQ(list->favListQuote[0], level("dawn", 1).quote) << "dawn comes before mind";
    EXPECT_EQ(list->favListQuote[1], level("mind", 2).quote);
    // Removes the bookmark on show, which is the first of the two, dawn's. Mind's has to be the
    // one left after the restart.
    ASSERT_TRUE(tapNamed("RemoveBookmark"));
    EXPECT_EQ(list->countFav, 1);
    game->step();  // the frame's writes are committed at its end
    // The game must go before the closing brace destroys the store it points to.
    game.reset();
  }
  sqlite::SqlitePrefs reopened(file, storeLog);
  // One character per dawn level again: the removal has put the '1' at index 1 back to '0'.
  EXPECT_EQ(reopened.getText(keys::kDawnSaves), std::string(18, '0'));
  start(reopened, names::kBookmarks);
  auto* list = game->find<collections::favRead>(names::kBookmarkList);
  ASSERT_EQ(list->countFav, 1);
  EXPECT_EQ(list->favListQuote[0], level("mind", 2).quote);
  EXPECT_EQ(text("Position"), "1/1");
  game.reset();
  EXPECT_TRUE(storeLog.errors().empty());
}

// The notices of one kind that are showing now, beside their pattern (where the screen
// shows them).
std::size_t showing(ScreenObject& root, std::string_view name) {
  // Notices carry their pattern's name and are its siblings, so they are counted among the
  // children of its parent. Without a pattern on the screen the count is 0.
  const ScreenObject* pattern = root.find(name);
  if (!pattern || !pattern->parent()) return 0;
  std::size_t n = 0;
  for (ScreenObject* o : pattern->parent()->children()) {
    // A hidden pattern is not counted, nor is a notice that is already destroyed but still among
    // the children.
    if (o->name() == name && o->shownSelf() && !o->destroyed()) ++n;
  }
  return n;
}

TEST_F(CollectionsScreensTest, AFinishedChapterIsReadFromTheHubAndItsQuoteCopied) {
  store.setText(keys::kMindLevel, std::string(50, '1'));
  start(store, names::kHub);
  ASSERT_TRUE(tapNamed(names::kCollectionsEntry));
  waitForScreen(names::kCollections);
  ASSERT_TRUE(tapNamed(names::kArchiveEntry));
  waitForScreen(names::kArchive);
  // Resolve has no stored progress, so its book cannot be opened, while mind with 50 of 50 done
  // can.
  EXPECT_FALSE(game->find<Button>("ResolveBook")->interactable());
  ASSERT_TRUE(tapNamed("MindBook"));
  waitForScreen(names::archiveScreen("mind"));
  EXPECT_EQ(text("Position"), "1/50");
  ASSERT_TRUE(tapNamed("NextQuote"));
  EXPECT_EQ(text("QuoteText"), level("mind", 1).quote);

  ASSERT_TRUE(tapNamed(names::kCopyButton));
  const std::string expected = level("mind", 1).quote + " - " + level("mind", 1).author;
  EXPECT_EQ(game->outside().clipboard.text(), expected);
  EXPECT_TRUE(game->log().contains("Copy done " + expected));
  // The second press comes 1.5 s after the first. Another 1.6 s makes the notices about 3.1 s and
  // 1.6 s old, so one is left; 1.5 s more takes the second past 3 s too.
  game->stepSeconds(1.5f);
  ASSERT_TRUE(tapNamed(names::kCopyButton));
  EXPECT_EQ(showing(root(), "CopiedNotice"), 2u) << "each press has its own notice";
  game->stepSeconds(1.6f);
  EXPECT_EQ(showing(root(), "CopiedNotice"), 1u) << "the first goes 3 s after its press";
  game->stepSeconds(1.5f);
  EXPECT_EQ(showing(root(), "CopiedNotice"), 0u);
}

TEST_F(CollectionsScreensTest, AClipboardThatRefusesGetsItsOwnNotice) {
  start(store, names::archiveScreen("mind"));
  auto& clipboard = game->outside().clipboard;
  clipboard.refuse = true;
  ASSERT_TRUE(tapNamed(names::kCopyButton));
  EXPECT_EQ(showing(root(), "RefusedNotice"), 1u);
  EXPECT_EQ(showing(root(), "CopiedNotice"), 0u);
  EXPECT_FALSE(game->log().contains("Copy done"));

  // A browser answers later; a refusal that comes frames after the press still shows.
  clipboard.deferAnswers = true;
  ASSERT_TRUE(tapNamed(names::kCopyButton));
  // The answer is still held back, so the one notice counted here is that of the first refusal.
  game->step(5);
  EXPECT_EQ(showing(root(), "RefusedNotice"), 1u);
  clipboard.answerPending();
  EXPECT_EQ(showing(root(), "RefusedNotice"), 2u);

  // An answer that comes once the reader is gone changes nothing.
  clipboard.refuse = false;
  // This copy would succeed if answered, so the missing log line below shows that leaving the
  // screen dropped the answer.
  ASSERT_TRUE(tapNamed(names::kCopyButton));
  go(names::kArchive);
  clipboard.answerPending();
  game->step();
  EXPECT_EQ(rt().currentScreen(), names::kArchive);
  EXPECT_FALSE(game->log().contains("Copy done"));
}

TEST_F(CollectionsScreensTest, AReaderWithoutItsChapterFileSaysSo) {
  // The shipped content without its signs chapter.
  content::Content partial = shipped();
  std::erase_if(partial.chapters, [](const content::Chapter& c) { return c.theme == "signs"; });
  // Full progress makes the book open on the shelf although the content has no such chapter.
  store.setText(keys::kSignsLevel, std::string(50, '1'));
  start(store, names::kArchive, partial);
  ASSERT_TRUE(tapNamed("SignsBook"));
  waitForScreen(names::archiveScreen("signs"));
  EXPECT_EQ(text("Position"), "0/0");
  EXPECT_EQ(text("QuoteText"), collections::journeyArchive::kNoQuotes);
  EXPECT_FALSE(game->find<Button>(names::kCopyButton)->interactable());
}

}  // namespace
}  // namespace lq::screens
