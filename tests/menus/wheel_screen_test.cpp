/*
 * Opens chapter screens with a prepared store and follows the wheel through its animations: the
 * main wheel appears segment by segment, a tapped segment closes it and brings out its sub-wheel,
 * and the back button reverses that. The open sub-wheel is stored as a stage, 0 for the main
 * wheel, so that a chapter opened again returns to the same place. Progress is a text with one
 * character per level, and it sets the sprites, rings, markers and labels. Much of the checking
 * depends on time, so the waits are chosen to fall between two events.
 */
#include <gtest/gtest.h>

#include "menus/menu_wheel.h"
#include "platform/animator.h"
#include "platform/image.h"
#include "progress/pref_keys.h"
#include "puzzle/puzzle_screen.h"
#include "screens/game_screens_fixture.h"
#include "screens/screen_names.h"

namespace lq::menus {
namespace {

namespace names = screens::names;

class WheelScreenTest : public screens::GameScreensTest {
 protected:
  void open(std::string_view chapter, std::string done = {}) {
    // Progress has to be stored before the screen starts. An empty text leaves the key untouched,
    // so a chapter can also be opened without any stored progress.
    if (!done.empty()) store.setText(std::string(chapter) + "level", done);
    start(names::chapterScreen(chapter));
  }
  bool shown(std::string_view name) { return game->get(name).shownInHierarchy(); }
  bool interactable(std::string_view name) { return game->find<Button>(name)->interactable(); }
  float fill(std::string_view name) { return game->find<Image>(name)->fillAmount; }
  bool triggered(std::string_view name, std::string_view trigger) {
    return game->find<Animator>(name)->wasTriggered(trigger);
  }
  // Counts the visible level buttons from one level to another, both included; levels are numbered
  // from 1.
  int shownLevels(int from, int to) {
    int n = 0;
    for (int i = from; i <= to; ++i) n += shown(names::levelButton(i)) ? 1 : 0;
    return n;
  }
};

TEST_F(WheelScreenTest, TheMainWheelComesOutButtonByButtonWithTheSegmentsStates) {
  // Twelve done finish the first nine and leave three in the second segment, so Segment2 is the
  // open one and Segment3 is still locked.
  open("mind", std::string(12, '1'));
  EXPECT_FALSE(shown("MainWheel"));  // the first button comes after half a second
  game->stepSeconds(0.51f);
  EXPECT_TRUE(shown("Segment1"));
  EXPECT_FALSE(shown("Segment2"));
  // At 0.81 s all six are out, so the later buttons follow much faster than the first.
  game->stepSeconds(0.3f);
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(shown("Segment" + std::to_string(k))) << k;
  EXPECT_TRUE(interactable("Segment1"));
  EXPECT_TRUE(interactable("Segment2"));
  EXPECT_FALSE(interactable("Segment3"));
  EXPECT_EQ(game->find<Image>("Segment1")->sprite, "wheelDone");
  EXPECT_EQ(game->find<Image>("Segment2")->sprite, "wheelOpen");
  EXPECT_EQ(game->find<Image>("Segment3")->sprite, "wheelLocked");
  EXPECT_TRUE(shown("Segment1Done"));
  EXPECT_FALSE(shown("Segment2Done"));
  EXPECT_TRUE(shown("Segment2Marker"));
  EXPECT_FALSE(shown("Segment1Marker"));
  EXPECT_TRUE(triggered("Segment2", "ringWaiting"));
  // The menu ring moves once three ticks have passed, to the design's value.
  game->stepSeconds(1.6f);
  EXPECT_FLOAT_EQ(fill("MenuRing"), 0.15f);
  // Tapping a locked segment does nothing.
  ASSERT_TRUE(tapNamed("Segment4"));
  game->stepSeconds(1);
  EXPECT_TRUE(shown("MainWheel"));
}

TEST_F(WheelScreenTest, ASegmentOpensItsSubWheelAndBackBringsTheWheelAgain) {
  open("mind", std::string(13, '1'));
  game->stepSeconds(1);
  ASSERT_TRUE(tapNamed("Segment2"));
  // The stored stage is the segment's number counted from 1, because 0 already means the main
  // wheel.
  EXPECT_EQ(store.getInt(keys::kWheelLevelDivision), 2);
  game->stepSeconds(0.12f);  // closing from the last segment to the first
  EXPECT_TRUE(triggered("Segment6", "closeButton"));
  EXPECT_FALSE(triggered("Segment1", "closeButton"));
  game->stepSeconds(1.2f);
  EXPECT_FALSE(shown("MainWheel"));
  EXPECT_TRUE(shown("SubWheel2"));
  // The second segment of nine holds levels 10 to 18. Counting 1 to 9 as well shows that no other
  // sub-wheel came out with it.
  EXPECT_EQ(shownLevels(10, 18), 9);
  EXPECT_EQ(shownLevels(1, 9), 0);
  // "imNext" goes to the next level's place in its segment: 13 mod 9.
  EXPECT_TRUE(triggered(names::levelButton(14), "imNext"));
  // The segment ring rises to its design value while the sub-wheel is open.
  game->stepSeconds(2);
  // 13 done are 4 into the second segment, hence 0.44.
  EXPECT_FLOAT_EQ(fill("SubRing2"), 0.44f);

  ASSERT_TRUE(tapNamed("SegmentBack2"));
  EXPECT_EQ(store.getInt(keys::kWheelLevelDivision), 0);
  game->stepSeconds(1.5f);
  EXPECT_EQ(shownLevels(10, 18), 0);
  EXPECT_FALSE(shown("SubWheel2"));
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(shown("Segment" + std::to_string(k))) << k;
  // And again.
  ASSERT_TRUE(tapNamed("Segment1"));
  game->stepSeconds(1.5f);
  EXPECT_EQ(shownLevels(1, 9), 9);
}

TEST_F(WheelScreenTest, TheStoredStageReopensItsSubWheelWithoutTheMainWheel) {
  store.setInt(keys::kWheelLevelDivision, 3);
  open("mind", std::string(20, '1'));
  game->stepSeconds(0.15f);
  // At 0.15 s nothing may be out yet, and at 0.21 s exactly one button is, as the second is due at
  // 0.25 s.
  EXPECT_EQ(shownLevels(19, 27), 0);
  game->stepSeconds(0.06f);
  EXPECT_EQ(shownLevels(19, 27), 1);  // 0.2 s in, then one every 0.05 s
  game->stepSeconds(1);
  EXPECT_EQ(shownLevels(19, 27), 9);
  EXPECT_FALSE(shown("MainWheel"));
  EXPECT_TRUE(game->log().errors().empty());
}

TEST_F(WheelScreenTest, OddStoredValuesGiveAWorkingWheelAndOneErrorLine) {
  struct Case {
    std::string chapter;
    int stage;
    std::string done;
  };
  // Each case breaks one value: stages 7 and -1 lie outside mind's six segments and 3 outside
  // dawn's two, "1x1" holds a character that is no progress mark, and 19 marks are one more than
  // dawn has levels.
  for (const Case& c : {Case{"mind", 7, ""}, Case{"mind", -1, ""}, Case{"dawn", 3, ""},
                        Case{"mind", 0, "1x1"}, Case{"dawn", 0, std::string(19, '1')}}) {
    store.deleteAll();
    store.setInt(keys::kWheelLevelDivision, c.stage);
    open(c.chapter, c.done);
    game->log().expectErrors(1);
    game->stepSeconds(1.5f);
    EXPECT_TRUE(shown("Segment1")) << c.chapter << " " << c.stage << " " << c.done;
    // With the odd value set aside, the first segment must still be usable, or the player would be
    // stuck on this wheel.
    EXPECT_TRUE(interactable("Segment1"));
    EXPECT_EQ(game->log().errors().size(), 1u) << c.chapter << " " << c.stage << " " << c.done;
    game.reset();
  }
}

TEST_F(WheelScreenTest, AFinishedDawnWheelShowsEveryLabelAndStepsTheGuidance) {
  store.setFloat(keys::kGeneralPops, 1.0f);
  open("dawn", std::string(18, '1'));
  game->stepSeconds(3);
  // Opening the finished wheel moves the stored value on by 0.1, from the 1.0 set above.
  EXPECT_FLOAT_EQ(store.getFloat(keys::kGeneralPops), 1.1f);
  EXPECT_TRUE(shown("ChapterComplete"));
  EXPECT_TRUE(shown("Segment1Done"));
  EXPECT_TRUE(shown("Segment2Done"));
  // With every level done there is no next segment to point to.
  EXPECT_FALSE(shown("Segment2Marker"));
  EXPECT_FLOAT_EQ(fill("MenuRing"), 1);
  EXPECT_TRUE(shown("ReadChapter"));
}

TEST_F(WheelScreenTest, TheLongChaptersHaveTenSegmentsOfTen) {
  open("iqra", std::string(25, '1'));
  game->stepSeconds(1.2f);
  for (int k = 1; k <= 10; ++k) EXPECT_TRUE(shown("Segment" + std::to_string(k))) << k;
  EXPECT_TRUE(interactable("Segment3"));
  EXPECT_FALSE(interactable("Segment4"));
  // 25 done make 26 the next level. It lies in the third segment, 21 to 30, which is open, so the
  // tap can reach it.
  ASSERT_TRUE(tapNamed(names::levelButton(26)));  // through its segment
  game->stepSeconds(3.5f);                        // the intro stays three seconds
  EXPECT_EQ(rt().currentScreen(), names::kPuzzle);
}

// A new player's whole road: first launch, the hub, the dawn path's unlock, the wheel, a
// level solved, and back to the same sub-wheel.
TEST_F(WheelScreenTest, FromAFreshStoreToASolvedLevelAndBackToItsSubWheel) {
  // Nothing is stored beforehand, so each value checked at the end was written by the game on the
  // way.
  start(names::kOpening);
  waitForScreen("StartTutorial");
  ASSERT_TRUE(tapNamed(names::kBack));  // the tutorial's skip
  waitForScreen(names::kHub, 8);
  ASSERT_TRUE(tapNamed("DawnStart"));
  waitForScreen(names::kDawnPath);
  ASSERT_TRUE(tapNamed("UnlockDawnButton"));
  ASSERT_TRUE(tapNamed("CongratsScreenClose"));
  game->stepSeconds(1.3f);
  ASSERT_TRUE(tapNamed("OpenDawnButton"));
  waitForScreen(names::chapterScreen("dawn"));
  game->stepSeconds(1);
  ASSERT_TRUE(tapNamed(names::levelButton(1)));
  waitForScreen(names::kPuzzle);
  solveByKeys();
  ASSERT_TRUE(tapNamed(names::kReturn));
  waitForScreen(names::chapterScreen("dawn"));
  game->stepSeconds(1);
  // The stage stored when the segment was opened outlives the puzzle, so the chapter comes back in
  // the first sub-wheel and skips the main wheel.
  EXPECT_TRUE(shown("SubWheel1"));
  EXPECT_FALSE(shown("MainWheel"));
  EXPECT_EQ(game->find<Image>(names::levelButton(1))->sprite, screens::sprite::kLevelDone);
  EXPECT_EQ(game->find<Image>(names::levelButton(2))->sprite, screens::sprite::kLevelNext);
  // Level 1 is marked done and level 2 is not, which agrees with the two sprites above.
  EXPECT_EQ(store.getText(keys::kDawnLevel).substr(0, 2), "10");
  EXPECT_EQ(store.getText(keys::kSavedScene), "dawn");
}

}  // namespace
}  // namespace lq::menus
