/*
 * Plays the chapter screen in a headless game and checks what a player would see and what gets
 * stored. A test seeds the in-memory store, builds the screen, then taps buttons or calls the
 * helper directly and reads back labels, animations, bookmarks and the shared puzzle record. The
 * completion string has to be stored before the screen is built. Launching a level fills the
 * record first and then runs a timed transition, which ends by loading the puzzle screen.
 * Completed levels open the read panel instead, whose shown index is what Save bookmarks.
 */
#include <gtest/gtest.h>

#include "platform/widgets.h"
#include "progress/button_helper.h"
#include "progress/level_string.h"
#include "progress/pref_keys.h"
#include "progress_loop/chapter_screen.h"
#include "puzzle/level_record.h"
#include "support/headless_fixture.h"

namespace lq::progress {
namespace {

using testing::ChapterScreenSetup;
using testing::HeadlessTest;
using testing::levelButtonName;

class LevelListTest : public HeadlessTest {
 protected:
  // Starts on a chapter screen with the given completion string stored first.
  // The list reads the store at set-up, so anything stored before this is what it shows.
  void open(const ChapterScreenSetup& setup) {
    // Two screens are registered: the chapter itself and a bare one under the name in setup.paths,
    // which gives the transition somewhere to land. The builder captures setup by value, so it
    // does not depend on the temporary passed in by calls such as open({}).
    startWith({{"chapter",
                [this, setup](ScreenObject& root) {
                  helper = &testing::buildChapterScreen(root, setup);
                }},
               {setup.paths, [](ScreenObject& root) { root.addChild("PuzzleRoot"); }}},
              &store);
  }
  void openWith(const ChapterScreenSetup& setup, std::string_view key, std::string completion) {
    store.setText(key, completion);
    open(setup);
  }
  // Takes the zero-based index and dereferences the result at once, so the button must exist on
  // the current screen.
  Button& button(int i) { return *game->find<Button>(levelButtonName(i)); }
  std::string text(std::string_view name) { return game->find<TextLabel>(name)->text; }
  bool shown(std::string_view name) { return game->get(name).shownInHierarchy(); }

  MemoryPrefs store;
  // Set when the chapter screen is built and not owned here. It points into that screen, so it
  // must not be used after another screen has replaced it.
  button_helper* helper = nullptr;
};

// Nothing is stored, and a missing string counts as all zeros: index 0 is next, with image0 and
// the "imNext" trigger, while 1 to 49 are closed with image2.
TEST_F(LevelListTest, AFreshMindChapterOpensOnlyTheFirstLevel) {
  open({});
  EXPECT_EQ(text("Discovered"), "Completed: 0/50");
  EXPECT_TRUE(button(0).owner().getComponent<Animator>()->wasTriggered("imNext"));
  EXPECT_EQ(button(0).owner().getComponent<Image>()->sprite, helper->image0);
  EXPECT_TRUE(button(0).interactable());
  for (int i = 1; i < 50; ++i) {
    EXPECT_FALSE(button(i).interactable()) << i;
    EXPECT_EQ(button(i).owner().getComponent<Image>()->sprite, helper->image2) << i;
    EXPECT_FALSE(button(i).owner().getComponent<Animator>()->wasTriggered("imNext")) << i;
  }
}

// normCol is changed after set-up and fixColor called again, so the new colour arrives only if the
// method reads the field at that moment. The grey, half-transparent image colour is planted to
// show that it is reset to white, and the odd multiplier and fade to show that they survive.
TEST_F(LevelListTest, EveryButtonGetsTheListStyle) {
  open({});
  helper->normCol = {0.1f, 0.2f, 0.3f, 1};
  Button& b = button(7);
  b.colors.multiplier = 2;
  b.colors.fadeDuration = 0.4f;
  b.owner().getComponent<Image>()->color = {0.5f, 0.5f, 0.5f, 0.5f};
  helper->fixColor(7);
  EXPECT_EQ(b.colors.normal, (Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(b.colors.disabled, helper->disabledCol);
  EXPECT_FLOAT_EQ(b.colors.multiplier, 2) << "multiplier and fade are kept";
  EXPECT_FLOAT_EQ(b.colors.fadeDuration, 0.4f);
  EXPECT_EQ(b.owner().getComponent<Image>()->color, kWhite);
  EXPECT_FLOAT_EQ(b.owner().rect.width, 50);
  EXPECT_FLOAT_EQ(b.owner().rect.height, 50);
}

// Indexes count from 0 while shown and stored numbers count from 1. Tapping index 2 therefore
// shows "3" but leaves f at 2, and tapping index 3, the next level, puts level 4 in the record.
TEST_F(LevelListTest, ThreeDoneLevelsOpenTheReadPanelAndTheFourthStarts) {
  openWith({}, keys::kMindLevel, "111" + std::string(47, '0'));
  EXPECT_EQ(text("Discovered"), "Completed: 3/50");
  EXPECT_TRUE(button(3).owner().getComponent<Animator>()->wasTriggered("imNext"));
  EXPECT_FALSE(shown("QuotePanel"));
  ASSERT_TRUE(game->tap(levelButtonName(2)));
  EXPECT_TRUE(shown("QuotePanel"));
  EXPECT_EQ(text("QuoteText"), "\u201cPATIENCE IS LIGHT NUMBER 2 OF MIND\u201d");
  EXPECT_EQ(text("AuthorText"), "\u2014 AUTHOR É2");
  EXPECT_EQ(text("NumberQuote"), "3");
  EXPECT_EQ(helper->f, 2);
  ASSERT_TRUE(game->tap(levelButtonName(3)));
  EXPECT_EQ(rt().shared<puzzle::staticData>().level, 4);
}

// With "11" at the front, index 0 has no previous quote and index 1 has no next one, because
// character 2 is '0'. The arrows appear and vanish as the panel moves between the two.
TEST_F(LevelListTest, ReadPanelArrowsWalkTheCompletedQuotes) {
  openWith({}, keys::kMindLevel, "11" + std::string(48, '0'));
  ASSERT_TRUE(game->tap(levelButtonName(0)));
  EXPECT_FALSE(shown("PrevRead"));
  EXPECT_TRUE(shown("NextRead"));
  ASSERT_TRUE(game->tap("NextRead"));
  EXPECT_EQ(text("NumberQuote"), "2");
  EXPECT_FALSE(shown("NextRead")) << "character 2 is '0'";
  EXPECT_TRUE(shown("PrevRead"));
  ASSERT_TRUE(game->tap("PrevRead"));
  EXPECT_EQ(text("NumberQuote"), "1");
  EXPECT_EQ(helper->f, 0);
  // Each arrow press rebuilt the arrow: one action, not one per visit.
  EXPECT_EQ(game->find<Button>("NextRead")->onClick.size(), 1u);
}

TEST_F(LevelListTest, TheLastQuoteOfAFullDawnChapterHasNoNextArrow) {
  openWith({.theme = "dawn", .levels = 18}, keys::kDawnLevel, std::string(18, '1'));
  EXPECT_EQ(text("Discovered"), "Completed: 18/18");
  for (int i = 0; i < 18; ++i)
    EXPECT_FALSE(button(i).owner().getComponent<Animator>()->wasTriggered("imNext"));
  ASSERT_TRUE(game->tap(levelButtonName(17)));
  EXPECT_FALSE(shown("NextRead"));
  EXPECT_TRUE(shown("PrevRead"));
}

// Button 4 is level 5, and the expected texts and numbers are the ones authored at index 4, such
// as "intro 4" and a reward of 14. The record is already filled while the transition is still
// running.
TEST_F(LevelListTest, StartingLevelFiveFillsTheRecordAndLoadsAfterTheTransition) {
  openWith({}, keys::kMindLevel, "1111" + std::string(46, '0'));
  ASSERT_TRUE(game->tap(levelButtonName(4)));
  const auto& r = rt().shared<puzzle::staticData>();
  EXPECT_EQ(r.theme, "mind");
  EXPECT_EQ(r.level, 5);
  EXPECT_EQ(r.quote, testing::quoteOf("mind", 4));
  EXPECT_EQ(r.author, testing::authorOf(4));
  EXPECT_EQ(r.Intro, "intro 4");
  EXPECT_EQ(r.redactNum, 2);
  EXPECT_EQ(r.reward, 14);
  EXPECT_EQ(r.coinReward, 14);
  EXPECT_TRUE(r.disApparentKeys);
  EXPECT_EQ(r.noOfkeysToDis, 0);
  EXPECT_TRUE(shown("TransitionPanel"));
  // The two steps bracket the default transition: after 2.9 seconds the chapter is still up, and
  // after 3.1 in total the puzzle has loaded.
  game->stepSeconds(2.9f);
  EXPECT_EQ(rt().currentScreen(), "chapter");
  game->stepSeconds(0.2f);
  EXPECT_EQ(rt().currentScreen(), "puzzle");
}

TEST_F(LevelListTest, ATapOnTheIntroStartsTheLevelBeforeItsTime) {
  openWith({}, keys::kMindLevel, std::string(50, '0'));
  ASSERT_TRUE(game->tap(levelButtonName(0)));
  // Half a second in, the transition has not ended by itself, so the load seen two frames after
  // the tap comes from the skip.
  game->stepSeconds(0.5f);
  EXPECT_EQ(rt().currentScreen(), "chapter");
  ASSERT_TRUE(game->tap("TransitionSkip"));
  game->step(2);
  EXPECT_EQ(rt().currentScreen(), "puzzle");
}

// The record is shared and outlives a single launch, so it is filled with leftovers first. A field
// that play did not assign would carry the previous level's value into the next puzzle.
TEST_F(LevelListTest, ASecondLaunchOverwritesEveryValue) {
  open({});
  auto& r = rt().shared<puzzle::staticData>();
  r = {"x", "old", "old", 99, 99, 99, "old", 99, 99, false};
  helper->play(1);
  EXPECT_EQ(r.theme, "mind");
  EXPECT_EQ(r.quote, testing::quoteOf("mind", 1));
  EXPECT_EQ(r.level, 2);
  EXPECT_EQ(r.coinReward, 11);
  EXPECT_FALSE(r.disApparentKeys);
  EXPECT_EQ(r.noOfkeysToDis, 1);
}

// loadCurrentScene ends on the puzzle screen like play does but writes nothing to the record, so
// the puzzle gets whatever was there before, here the quote "kept".
TEST_F(LevelListTest, ReplayingRunsTheTransitionWithoutTouchingTheRecord) {
  open({.transitionTime = 0.5f});
  auto& r = rt().shared<puzzle::staticData>();
  r.quote = "kept";
  helper->loadCurrentScene();
  game->stepSeconds(0.6f);
  EXPECT_EQ(rt().currentScreen(), "puzzle");
  EXPECT_EQ(r.quote, "kept");
}

// Registers its own screens because it needs a third one to leave for. Four seconds is longer than
// the default transition, so one that was still pending would have moved the game on to "puzzle".
TEST_F(LevelListTest, LeavingTheScreenCancelsTheTransition) {
  startWith(
      {{"chapter", [this](ScreenObject& root) { helper = &testing::buildChapterScreen(root, {}); }},
       {"puzzle", [](ScreenObject&) {}},
       {"other", [](ScreenObject&) {}}},
      &store);
  helper->play(0);
  rt().loadScreen("other");
  game->stepSeconds(4);
  EXPECT_EQ(rt().currentScreen(), "other");
}

// Index 2 is shown, so the third character is set. Saving again leaves the string as it was but
// still adds a second notice under NoticeParent, and one second later both are gone.
TEST_F(LevelListTest, SaveBookmarksTheShownQuoteAndShowsTheNoticeForASecond) {
  openWith({}, keys::kMindLevel, "111" + std::string(47, '0'));
  ASSERT_TRUE(game->tap(levelButtonName(2)));
  ASSERT_TRUE(game->tap("Save"));
  EXPECT_EQ(store.getText(keys::kMindSaves), "00100" + std::string(45, '0'));
  EXPECT_TRUE(game->log().contains("00100" + std::string(45, '0')));
  ScreenObject& parent = game->get("NoticeParent");
  ASSERT_EQ(parent.childCount(), 1u);
  EXPECT_TRUE(parent.child(0)->shownSelf());
  ASSERT_TRUE(game->tap("Save"));
  EXPECT_EQ(store.getText(keys::kMindSaves), "00100" + std::string(45, '0'))
      << "saving again keeps one bookmark";
  EXPECT_EQ(parent.childCount(), 2u) << "the notice shows both times";
  game->stepSeconds(1.0f);
  EXPECT_EQ(parent.childCount(), 0u);
}

TEST_F(LevelListTest, ChaptersBeyondTheFirstFourTakeBookmarksToo) {
  openWith({.theme = "bonds"}, keys::kBondsLevel, "1" + std::string(49, '0'));
  ASSERT_TRUE(game->tap(levelButtonName(0)));
  ASSERT_TRUE(game->tap("Save"));
  EXPECT_EQ(store.getText(keys::kBondsSaves), "1" + std::string(49, '0'));
  EXPECT_EQ(game->get("NoticeParent").childCount(), 1u);
}

// The read panel's quote index comes from the panel; one outside the chapter must not grow
// the string past its chapter or bookmark a level that does not exist.
TEST_F(LevelListTest, AQuoteIndexOutsideTheChapterWritesNoBookmark) {
  const std::string saves = "01" + std::string(48, '0');
  store.setText(keys::kMindSaves, saves);
  openWith({}, keys::kMindLevel, "1" + std::string(49, '0'));
  // 50 is the first index past a chapter of 50. The extreme values would expose a range check that
  // adds to f before comparing, or that converts a negative index to an unsigned one.
  for (std::int32_t f : {50, 51, 100000, -1, INT32_MIN, INT32_MAX}) {
    helper->f = f;
    game->log().expectErrors(1);
    helper->saveQuoteMethod();
    EXPECT_EQ(store.getText(keys::kMindSaves), saves) << f;
  }
  EXPECT_EQ(game->get("NoticeParent").childCount(), 0u);
}

// Chapter bookmark keys are the theme followed by "Saves", so "nowhereSaves" is the key that must
// not appear in the store.
TEST_F(LevelListTest, ANameThatIsNoChapterWritesNoBookmark) {
  openWith({.theme = "nowhere"}, keys::kBondsLevel, "1" + std::string(49, '0'));
  game->log().expectErrors(1);  // the list says its theme is no chapter
  helper->saveQuoteMethod();
  EXPECT_FALSE(store.has("nowhereSaves"));
  EXPECT_EQ(game->get("NoticeParent").childCount(), 0u);
}

struct OtherChapter {
  const char* theme;
  std::string_view key;
  int length;
};

// TEST_P needs a fixture that is both a test and a parameter source; deriving from LevelListTest
// keeps its open helpers and store.
class LevelListOfAnyChapter : public LevelListTest,
                              public ::testing::WithParamInterface<OtherChapter> {};

// The stored "11" is shorter than the chapters here, so the missing places count as '0': two are
// done, index 2 is next and the last is closed. The length must be above 3, or the last button
// would be the open one.
TEST_P(LevelListOfAnyChapter, CountsTheChaptersOwnLength) {
  const auto& c = GetParam();
  openWith({.theme = c.theme, .levels = c.length}, c.key, "11");
  EXPECT_EQ(text("Discovered"), "Completed: 2/" + std::to_string(c.length));
  EXPECT_TRUE(button(2).interactable());
  EXPECT_FALSE(button(c.length - 1).interactable());
}

INSTANTIATE_TEST_SUITE_P(Chapters, LevelListOfAnyChapter,
                         ::testing::Values(OtherChapter{"begin", keys::kBeginLevel, 6},
                                           OtherChapter{"rise", keys::kRiseLevel, 12},
                                           OtherChapter{"iqra", keys::kIqraLevel, 100},
                                           OtherChapter{"memento", keys::kMementoLevel, 50},
                                           OtherChapter{"signs", keys::kSignsLevel, 50}),
                         [](const auto& info) { return std::string(info.param.theme); });

// The error is logged while the screen is being set up, so the game is built by hand and told to
// expect it before start. "nowherelevel" does hold three '1's, yet the counter reads 0/0, because
// a theme that is no chapter has length 0 and its string is not counted.
TEST_F(LevelListTest, AThemeThatIsNoChapterSaysSoAndOpensOnlyTheFirstLevel) {
  game.reset();
  store.setText("nowherelevel", "111");
  ScreenList list;
  list.add("chapter", [this](ScreenObject& root) {
    helper = &testing::buildChapterScreen(root, {.theme = "nowhere", .levels = 5});
  });
  game = std::make_unique<headless::HeadlessGame>(std::move(list), &store);
  game->log().expectErrors(1);
  ASSERT_TRUE(game->start("chapter"));
  EXPECT_EQ(text("Discovered"), "Completed: 0/0");
  EXPECT_TRUE(button(0).interactable());
  EXPECT_FALSE(button(1).interactable());
  EXPECT_EQ(game->log().errors().size(), 1u);
}

// Only indexes 0 to 2 still have a quote, so play(4) has nothing to launch. The refusal must come
// before the first write: the record keeps "previous" and no transition starts.
TEST_F(LevelListTest, MissingLevelDataRefusesToLaunch) {
  open({});
  helper->quotes.resize(3);
  game->log().expectErrors(1);
  auto& r = rt().shared<puzzle::staticData>();
  r.quote = "previous";
  helper->play(4);
  EXPECT_EQ(r.quote, "previous");
  EXPECT_FALSE(shown("TransitionPanel"));
  EXPECT_EQ(game->log().errors().size(), 1u);
}

}  // namespace
}  // namespace lq::progress
