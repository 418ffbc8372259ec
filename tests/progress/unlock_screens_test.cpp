/*
 * Runs the journey, dawn path and hub screens on a seeded store and checks their texts, panels,
 * colours and sounds as well as the locks they store. Progress goes into the store before start,
 * because the screens read it as they come up. Tapping an unlock button stores the new lock at
 * once, but the chapter's panels change only when the transition ends, so the tests step 1.3
 * seconds before looking at them. Tests that start several screens drop the game between them and
 * keep or empty the store on purpose.
 */
#include <gtest/gtest.h>

#include "platform/button.h"
#include "platform/image.h"
#include "platform/text_label.h"
#include "progress/pref_keys.h"
#include "progress/resets.h"
#include "progress/unlock_level.h"
#include "screens/game_screens_fixture.h"
#include "screens/screen_names.h"

namespace lq::progress {
namespace {

namespace names = screens::names;

class UnlockScreensTest : public screens::GameScreensTest {
 protected:
  // The found component is used without a check, so the name must exist on the running screen.
  std::string text(std::string_view label) { return game->find<TextLabel>(label)->text; }
  // Asks about the whole hierarchy, while many checks below use shownSelf to ask about the
  // object's own flag alone.
  bool shown(std::string_view name) { return game->get(name).shownInHierarchy(); }
  Color circle(std::string_view name) { return game->find<Image>(name)->color; }
  // A failed ASSERT leaves only this helper. The failure is recorded, but the calling test runs
  // on.
  void page(int k) { ASSERT_TRUE(tapNamed("PageDot" + std::to_string(k))); }
};

const Color kGrey{0.2f, 0.2f, 0.2f, 1};

// Requirements: dawn 0, mind 10, resolve 30; 12 quotes done.
TEST_F(UnlockScreensTest, AMetRequirementOpensTheChapterAndAnUnmetOneSaysNotYet) {
  // Twelve ones count as 12 quotes: mind's 10 are met, and resolve still lacks 30 - 12 = 18.
  store.setText(keys::kDawnLevel, std::string(12, '1'));
  start(names::kJourney);
  game->step(2);
  EXPECT_EQ(text("MindReqText"), "<b>You may unlock</b>\n<b>this chapter</b>");
  EXPECT_EQ(text("ResolveReqText"), "Complete 18 more quotes\nto unlock this chapter.");
  EXPECT_TRUE(shown("UnlockScreenMind"));  // no lock stored: as authored, locked
  EXPECT_EQ(circle("MindCircle"), kGrey);

  // The journey is split into pages, and a chapter's button is tapped with its own page open.
  page(2);
  ASSERT_TRUE(tapNamed("UnlockResolveButton"));
  EXPECT_TRUE(shown("NotEnoughPanel"));
  // A refused unlock stores nothing, so the lock still reads as the empty text of a missing key.
  EXPECT_EQ(store.getText(keys::kResolveLock), "");
  ASSERT_TRUE(tapNamed("NotEnoughPanelClose"));

  page(1);
  ASSERT_TRUE(tapNamed("UnlockMindButton"));
  EXPECT_TRUE(shown("CongratsScreen"));
  // The lock is stored at the tap, before the transition has run, so it does not depend on the
  // player waiting for the end.
  EXPECT_EQ(store.getText(keys::kMindLock), "unlocked");
  EXPECT_TRUE(shown("UnlockScreenMind"));  // until the transition ends
  game->stepSeconds(1.3f);
  EXPECT_FALSE(game->get("UnlockScreenMind").shownSelf());
  EXPECT_TRUE(game->get("MindStuff").shownSelf());
  EXPECT_EQ(circle("MindCircle"), (Color{1, 1, 1, 1}));
  EXPECT_EQ(game->audio().oneShotCount("playIntro"), 1u);
  // Unlocking mind completes no quotes, so resolve's count must not move.
  EXPECT_EQ(text("ResolveReqText"), "Complete 18 more quotes\nto unlock this chapter.");
  // Its open button leads into the chapter and remembers the page.
  ASSERT_TRUE(tapNamed("CongratsScreenClose"));
  ASSERT_TRUE(tapNamed("OpenMindButton"));
  waitForScreen(names::chapterScreen("mind"));
  EXPECT_EQ(store.getInt(keys::kScreenNumberLocation), 1);
}

TEST_F(UnlockScreensTest, OnlyDawnMindAndResolvePlayTheOpenCue) {
  // Together with dawn's 18 this makes 68 quotes, enough for spirit's requirement.
  store.setText(keys::kMindLevel, std::string(50, '1'));
  store.setText(keys::kDawnLevel, std::string(18, '1'));
  // Opens the journey on page 3, where spirit's button is, in place of tapping a page dot.
  store.setInt(keys::kScreenNumberLocation, 3);
  start(names::kJourney);
  game->step(2);
  ASSERT_TRUE(tapNamed("UnlockSpiritButton"));
  game->stepSeconds(1.3f);
  EXPECT_EQ(store.getText(keys::kSpiritLock), "unlocked");
  EXPECT_FALSE(game->get("UnlockScreenSpirit").shownSelf());
  EXPECT_EQ(game->audio().oneShotCount("playIntro"), 0u);
  EXPECT_EQ(circle("SpiritCircle"), (Color{0.5411765f, 0.58431375f, 1, 1}));
}

TEST_F(UnlockScreensTest, StoredLocksDrawEachChapterAndOddOnesLeaveItAsAuthored) {
  store.setText(keys::kMindLock, "unlocked");
  store.setText(keys::kResolveLock, "locked");
  store.setText(keys::kSpiritLock, "open sesame");
  start(names::kJourney);
  // Of the three stored locks only spirit's is neither of the two known words, so exactly one
  // error is due.
  game->log().expectErrors(1);
  game->step(2);
  EXPECT_EQ(game->log().errors().size(), 1u);
  EXPECT_FALSE(game->get("UnlockScreenMind").shownSelf());
  EXPECT_TRUE(game->get("MindStuff").shownSelf());
  EXPECT_TRUE(game->get("UnlockScreenResolve").shownSelf());
  EXPECT_FALSE(game->get("ResolveStuff").shownSelf());
  // A chapter is authored locked, so an odd lock ends up looking like a locked one; the error in
  // the log is what tells them apart.
  EXPECT_TRUE(game->get("UnlockScreenSpirit").shownSelf());
  EXPECT_FALSE(game->get("SpiritStuff").shownSelf());
  EXPECT_EQ(circle("SpiritCircle"), kGrey);
}

TEST_F(UnlockScreensTest, AnOddCompletionStringSaysSoOnceAndCountsOnlyItsOnes) {
  store.setText(keys::kDawnLevel, "11x1");
  store.setText(keys::kIqraLevel, std::string(101, '1'));  // one past its 100 levels
  start(names::kJourney);
  game->log().expectErrors(2);
  game->step(2);
  EXPECT_EQ(game->log().errors().size(), 2u);
  auto* locks = game->runtime().screenRoot()->getComponent<unlockLevel>();
  // Ends the test here if the component is missing, since everything below goes through this
  // pointer.
  ASSERT_NE(locks, nullptr);
  // "11x1" gives 3, and the 101 ones give 100 because counting stops at the chapter's length: 103
  // in all.
  EXPECT_EQ(locks->allLevelsCount, 103);
  // A refresh (the end of a transition) does not say it again.
  locks->refresh();
  EXPECT_EQ(game->log().errors().size(), 2u);
}

TEST_F(UnlockScreensTest, CheckRedrawsFromTheValuesReadAtTheLastRefresh) {
  store.setText(keys::kMindLock, "unlocked");
  start(names::kJourney);
  game->step(2);
  auto* locks = game->runtime().screenRoot()->getComponent<unlockLevel>();
  // Changes the store behind the component's back. check() draws from the values it already holds
  // and so still shows mind open; resetLevelData() makes the stored "locked" visible.
  resets::clearAllLevels(store);
  locks->check();
  EXPECT_FALSE(game->get("UnlockScreenMind").shownSelf());
  locks->resetLevelData();
  EXPECT_TRUE(game->get("UnlockScreenMind").shownSelf());
}

TEST_F(UnlockScreensTest, AnOddDawnLockSaysSoAndLeavesItsChapterAsAuthored) {
  store.setText(keys::kBeginLock, "Unlocked");
  start(names::kDawnPath);
  // The odd lock is noticed while the screen starts, so the error is counted without any step in
  // between.
  game->log().expectErrors(1);
  EXPECT_EQ(game->log().errors().size(), 1u);
  EXPECT_TRUE(game->get("UnlockScreenBegin").shownSelf());
  ASSERT_TRUE(tapNamed("UnlockBeginButton"));  // and it can still be opened
  game->stepSeconds(1.3f);
  EXPECT_FALSE(game->get("UnlockScreenBegin").shownSelf());
  // Opening the chapter must not raise a second complaint.
  EXPECT_EQ(game->log().errors().size(), 1u);
}

TEST_F(UnlockScreensTest, AfterTheFullResetEveryJourneyChapterIsLockedAgain) {
  store.setText(keys::kMindLock, "unlocked");
  store.setText(keys::kIqraLock, "unlocked");
  // Runs before the journey starts, so the screen finds the stored "locked" texts and not the two
  // unlocked ones.
  resets::clearAllLevels(store);
  start(names::kJourney);
  for (const char* name : {"UnlockScreenMind", "UnlockScreenIqra", "UnlockScreenBeyond"}) {
    EXPECT_TRUE(game->get(name).shownSelf()) << name;
  }
  EXPECT_FALSE(game->get("MindStuff").shownSelf());
}

// Rise follows begin itself, whatever the player level: a player who has finished begin is
// never told "Not yet", nor asked to finish begin again.
TEST_F(UnlockScreensTest, TheDawnPathOpensBeginAtOnceAndRiseOnceBeginIsFinished) {
  // Level and experience vary against begin's progress, so that only begin can explain the result:
  // level 0 with a finished begin opens rise, level 2 with nothing done does not.
  struct Case {
    const char* begin;
    int level, xp;
    bool opens;
  };
  for (const Case& c : {Case{"111111", 0, 0, true}, Case{"111111", 1, 3, true},
                        Case{"111110", 0, 6, false}, Case{"", 2, 9, false}}) {
    store.deleteAll();
    // An empty text means that the key is left out altogether.
    if (*c.begin) store.setText(keys::kBeginLevel, c.begin);
    store.setInt(keys::kPlayerLevel, c.level);
    store.setInt(keys::kXp, c.xp);
    start(names::kDawnPath);
    EXPECT_EQ(text("BeginReqText"), "Start by unlocking\nand playing this chapter");
    EXPECT_EQ(text("RiseReqText"), c.opens ? "<b>You may unlock</b>\n<b>this chapter</b>"
                                           : "Finish \u201cBegin\u201d to unlock this chapter")
        << c.begin;
    EXPECT_EQ(game->find<Button>("UnlockRiseButton")->interactable(), c.opens) << c.begin;
    // The result is not checked, since in the closed cases the button is not interactable. The
    // lines below judge by what the tap changed.
    tapNamed("UnlockRiseButton");
    EXPECT_EQ(shown("CongratsScreen"), c.opens) << c.begin;
    EXPECT_FALSE(shown("NotEnoughPanel"));
    EXPECT_EQ(store.getText(keys::kRiseLock), c.opens ? "unlocked" : "");
    game->stepSeconds(1.3f);
    EXPECT_EQ(game->get("UnlockScreenRise").shownSelf(), !c.opens);
    EXPECT_EQ(game->audio().oneShotCount("playIntro"), c.opens ? 1u : 0u);
    // Ends this game before the next round empties the store and starts the screen afresh.
    game.reset();
  }
}

// Begin, rise and dawn each hold quotes of their own, and every screen counts all of them:
// the hub's path count, the level card, the journey's requirements and the path screen.
TEST_F(UnlockScreensTest, TheDawnPathsQuotesCountAlikeOnEveryScreen) {
  store.setInt(keys::kGameStage, 1);
  store.setText(keys::kBeginLevel, "111111");
  store.setText(keys::kRiseLevel, "111100000000");
  store.setText(keys::kDawnLevel, std::string(5, '1') + std::string(45, '0'));  // as the solve
  for (std::string_view lock : {keys::kBeginLock, keys::kRiseLock, keys::kDawnLock})
    store.setText(lock, "unlocked");

  start(names::kHub);
  game->stepSeconds(1);  // the level line comes 0.8 s after the hub
  // 6 + 4 + 5 = 15 quotes done, out of 6 + 12 + 18 = 36. Dawn counts its 18 levels and not the 50
  // characters stored for it.
  EXPECT_EQ(text("DawnPathDone"), "15/36");
  EXPECT_EQ(text("LevelText"), "Lvl 1");
  EXPECT_FLOAT_EQ(game->find<Image>("LevelBar")->fillAmount, 0.5f);
  // The hub stores what it shows: the 15 quotes become level 1 with 5 experience.
  EXPECT_EQ(store.getInt(keys::kPlayerLevel), 1);
  EXPECT_EQ(store.getInt(keys::kXp), 5);
  // Only the game goes; the store stays, so the next screens count the same progress.
  game.reset();

  start(names::kJourney);
  EXPECT_EQ(text("MindReqText"), "<b>You may unlock</b>\n<b>this chapter</b>");           // 10
  // Resolve asks for 30 quotes, and 30 - 15 leaves 15.
  EXPECT_EQ(text("ResolveReqText"), "Complete 15 more quotes\nto unlock this chapter.");  // 30
  game.reset();

  start(names::kDawnPath);
  EXPECT_EQ(text("BeginProgress"), "6 of 6 quotes");
  EXPECT_EQ(text("RiseProgress"), "4 of 12 quotes");
  EXPECT_EQ(text("DawnProgress"), "5 of 18 quotes");
}

// The dawn path tints no circle of begin or rise: whatever their locks, and across an
// unlock, each keeps the colour it was drawn in; its padlock alone says it is locked.
TEST_F(UnlockScreensTest, TheDawnPathTintsNeitherBeginsNorRisesCircle) {
  // Filled in the first round, where neither lock is stored, and used as the measure for all later
  // rounds.
  std::optional<std::pair<Color, Color>> authored;
  for (const auto& [begin, rise] :
       {std::pair{"", ""}, std::pair{"unlocked", ""}, std::pair{"unlocked", "unlocked"},
        std::pair{"locked", "locked"}}) {
    store.deleteAll();
    // Begin is complete in every round, so that rise's button can be tapped wherever rise has no
    // lock yet.
    store.setText(keys::kBeginLevel, "111111");
    if (*begin) store.setText(keys::kBeginLock, begin);
    if (*rise) store.setText(keys::kRiseLock, rise);
    start(names::kDawnPath);
    game->step(2);
    const std::pair colours{circle("BeginCircle"), circle("RiseCircle")};
    if (!authored) authored = colours;
    EXPECT_EQ(colours, *authored) << begin << "/" << rise;
    // Only the exact word "unlocked" takes the panel away; a missing lock and "locked" both leave
    // it up.
    EXPECT_EQ(shown("UnlockScreenRise"), std::string_view(rise) != "unlocked") << rise;
    // The first two rounds store no lock for rise, and these go on to unlock it and compare the
    // colour again afterwards.
    if (std::string_view(rise).empty()) {
      ASSERT_TRUE(tapNamed("UnlockRiseButton"));
      game->stepSeconds(1.3f);
      EXPECT_FALSE(shown("UnlockScreenRise"));
      EXPECT_EQ(circle("RiseCircle"), authored->second) << "after rise's unlock";
    }
    game.reset();
  }
}

}  // namespace
}  // namespace lq::progress
