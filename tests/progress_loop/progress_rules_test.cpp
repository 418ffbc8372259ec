/*
 * Checks the progress rules as plain calls and small value objects, with no screen built. Page,
 * face, meter and reward rules take a level count or stored text and are compared with tables that
 * sit on both sides of their limits. The recount tests go through a store: complete() writes a
 * chapter's marks into a fresh MemoryPrefs, and recount() turns them into a total, a player level
 * and experience. The meter and bar tests advance time by hand, so their fills depend only on the
 * order and number of step() and tick() calls.
 */
#include <gtest/gtest.h>

#include "platform/memory_prefs.h"
#include "progress/completion_screen.h"
#include "progress/experience.h"
#include "progress/level_string.h"
#include "progress/meter_rules.h"
#include "progress/page_layout.h"
#include "progress/pref_keys.h"

namespace lq::progress {
namespace {

using V = Visibility;

// The number of open pages is count / 9 + 1 in whole numbers: 17 gives 2, 18 gives 3, and 50 gives
// 6.
TEST(PageLayout, JourneyPagesOpenEveryNineLevels) {
  struct Case {
    int count;
    int pages;
  };
  for (const Case c :
       {Case{9, 2}, Case{17, 2}, Case{18, 3}, Case{44, 5}, Case{45, 6}, Case{50, 6}}) {
    const PageControls p = journeyPageLayout(c.count);
    for (std::size_t k = 0; k < kPageButtons; ++k) {
      EXPECT_EQ(p.pageButtons[k], static_cast<int>(k) < c.pages ? V::Show : V::Hide)
          << c.count << " page " << k;
    }
    for (std::size_t k = 0; k < kSwipeMarkers; ++k) {
      // A swipe marker leads to the page after it, so there is one fewer open than pages. With 18
      // levels, pages 0 to 2 show but only swipes 0 and 1; from there on the notice takes the
      // swipe's place.
      const bool open = static_cast<int>(k) < c.pages - 1;
      EXPECT_EQ(p.swipe[k], open ? V::Show : V::Hide) << c.count << " swipe " << k;
      EXPECT_EQ(p.swipePageInfo[k], open ? V::Hide : V::Show) << c.count << " notice " << k;
    }
  }
}

TEST(PageLayout, OnePageClosesEverythingOnBothPaths) {
  PageControls closed;
  // With a single page even the first page button is hidden, unlike the layouts with two or more
  // pages, where button 0 shows.
  closed.pageButtons.fill(V::Hide);
  closed.swipe.fill(V::Hide);
  closed.swipePageInfo.fill(V::Show);
  EXPECT_EQ(journeyPageLayout(0), closed);
  EXPECT_EQ(journeyPageLayout(8), closed);
  EXPECT_EQ(dawnPageLayout(5), closed);
}

// Keep differs from Hide: it leaves a control as it already is. At six changes only the first two
// buttons and the first swipe with its notice are set.
TEST(PageLayout, DawnOpensTheSecondPageAndLeavesTheRest) {
  const PageControls six = dawnPageLayout(6);
  EXPECT_EQ(six.pageButtons[0], V::Show);
  EXPECT_EQ(six.pageButtons[1], V::Show);
  EXPECT_EQ(six.pageButtons[2], V::Keep);
  EXPECT_EQ(six.swipe[0], V::Show);
  EXPECT_EQ(six.swipe[1], V::Keep);
  EXPECT_EQ(six.swipePageInfo[0], V::Hide);
  EXPECT_EQ(six.swipePageInfo[1], V::Keep);
  EXPECT_EQ(dawnPageLayout(12), PageControls{}) << "twelve or more changes nothing";
}

TEST(PageLayout, MarkerRowsKnowTheirKeys) {
  EXPECT_EQ(markerRowFor("beginlevel").levels, 6);
  EXPECT_EQ(markerRowFor("riselevel").layout, PageLayoutKind::Dawn);
  EXPECT_EQ(markerRowFor("resolvelevel").layout, PageLayoutKind::Journey);
  EXPECT_EQ(markerRowFor("spiritlevel").levels, 0);
  // The old lookup is case-sensitive and uses the capital-L spelling, so the lowercase key that
  // markerRowFor accepts gives 0 here.
  EXPECT_EQ(oldMarkerRowLength("beginLevel"), 6);
  EXPECT_EQ(oldMarkerRowLength("dawnLevel"), 12);
  EXPECT_EQ(oldMarkerRowLength("beginlevel"), 0);
}

TEST(ChapterFaceRule, CompletedOnlyWhenEveryLevelIsDone) {
  EXPECT_EQ(chapterFace(std::string(49, '1') + "0", 50), ChapterFace::Open);
  EXPECT_EQ(chapterFace(std::string(50, '1'), 50), ChapterFace::Completed);
  EXPECT_EQ(chapterFace("111111" + std::string(44, '0'), 6), ChapterFace::Completed)
      << "characters past the chapter are not looked at";
  EXPECT_EQ(chapterFace("", 0), ChapterFace::Open) << "nothing to count is not completion";
}

TEST(ChapterFaceRule, DawnStageStepsOnlyFromExactStages) {
  // Stages are compared as exact floats, so the result must be the very value 1.1f. A stage
  // already stepped, such as 1.1f, gives no value, which keeps it from advancing twice.
  EXPECT_EQ(nextDawnStage("beginlevel", 1.0f), 1.1f);
  EXPECT_EQ(nextDawnStage("riselevel", 2.0f), 2.1f);
  EXPECT_FALSE(nextDawnStage("beginlevel", 2.0f));
  EXPECT_FALSE(nextDawnStage("riselevel", 1.0f));
  EXPECT_FALSE(nextDawnStage("beginlevel", 1.1f));
  EXPECT_FALSE(nextDawnStage("mindlevel", 1.0f));
}

// Marks the first `n` levels of a chapter as done in the store.
void complete(Prefs& prefs, ChapterId id, int n, int length = -1) {
  const Chapter& c = chapter(id);
  // A negative length means the chapter's own. Passing a longer one stores surplus marks, which
  // lets a test prove that recount() ignores them.
  std::string s(static_cast<std::size_t>(length < 0 ? c.length : length), '0');
  // Stopping at the end of the string lets callers pass 100 to mean the whole chapter, whatever
  // its length.
  for (int i = 0; i < n && i < static_cast<int>(s.size()); ++i)
    s[static_cast<std::size_t>(i)] = '1';
  prefs.setText(c.levelKey, s);
}

TEST(Recount, ThirteenMindQuotes) {
  MemoryPrefs prefs;
  complete(prefs, ChapterId::Mind, 13);
  // Ten quotes make one player level and the remainder is the experience: 13 / 10 is 1, with 3
  // left over.
  const Recount r = recount(prefs);
  EXPECT_EQ(r.total, 13);
  EXPECT_EQ(r.playerLevel, 1);
  EXPECT_EQ(r.xp, 3);
}

TEST(Recount, WholeJourneyAndDawn) {
  MemoryPrefs prefs;
  for (ChapterId id : {ChapterId::Mind, ChapterId::Resolve, ChapterId::Spirit, ChapterId::Bonds,
                       ChapterId::Signs, ChapterId::Dawn}) {
    complete(prefs, id, 100);
  }
  const Recount r = recount(prefs);
  // Five journey chapters give 250 and Dawn adds 18, so 268 becomes level 26 with 8 experience.
  EXPECT_EQ(r.total, 268);
  EXPECT_EQ(r.playerLevel, 26);
  EXPECT_EQ(r.xp, 8);
}

// The dawn path's begin and rise hold quotes of their own: every one played counts, each
// among its chapter's own length (the solve writes 50 places).
TEST(Recount, BeginAndRiseCountLikeEveryOtherChapter) {
  MemoryPrefs prefs;
  complete(prefs, ChapterId::Begin, 50, 50);  // 6 count
  complete(prefs, ChapterId::Rise, 7, 50);
  // Begin stores 50 marks but counts 6, and Rise adds its 7, which makes 13.
  const Recount r = recount(prefs);
  EXPECT_EQ(r.total, 13);
  EXPECT_EQ(r.playerLevel, 1);
  EXPECT_EQ(r.xp, 3);
}

TEST(Recount, EachChapterCountsOnlyItsOwnLength) {
  MemoryPrefs prefs;
  complete(prefs, ChapterId::Memento, 100, 100);  // 50-level chapter: only 50 count
  complete(prefs, ChapterId::Iqra, 100);
  complete(prefs, ChapterId::Dawn, 50, 50);  // 18 count
  EXPECT_EQ(recount(prefs).total, 168);
}

TEST(Recount, LevelLine) {
  const LevelLine l = levelLine(1, 3);
  EXPECT_EQ(l.lvlText, "Lvl 1");
  EXPECT_EQ(l.nextLevel, "2");
  // The fill is experience over ten, held between 0 and 1, so 42 gives a full bar and -4 an empty
  // one.
  EXPECT_FLOAT_EQ(l.fill, 0.3f);
  EXPECT_FLOAT_EQ(levelLine(0, 42).fill, 1.0f) << "an odd stored xp never overfills the bar";
  EXPECT_FLOAT_EQ(levelLine(0, -4).fill, 0.0f);
  EXPECT_EQ(chapterCompletedLine(13, 50), "\nCompleted: 13/50");
}

TEST(RewardTable, StateByLevelAndMarker) {
  struct Case {
    RewardId id;
    std::string marker;
    int level;
    RewardState state;
  };
  // The marker is looked at before the level: "collected" wins even at level 0, where the reward
  // could not yet be earned. It must match in case, so "Collected" still leaves the reward
  // collectable. Without it, reaching the reward's level exactly is enough.
  for (const Case& c : {Case{RewardId::Fifteen, "", 15, RewardState::Collectable},
                        Case{RewardId::Twenty, "", 15, RewardState::NotYet},
                        Case{RewardId::Twenty, "", 20, RewardState::Collectable},
                        Case{RewardId::One, "", 0, RewardState::NotYet},
                        Case{RewardId::One, "collected", 0, RewardState::Collected},
                        Case{RewardId::Five, "collected", 30, RewardState::Collected},
                        Case{RewardId::Five, "Collected", 30, RewardState::Collectable}}) {
    EXPECT_EQ(rewardState(reward(c.id), c.marker, c.level), c.state)
        << reward(c.id).markerKey << " '" << c.marker << "' at " << c.level;
  }
  EXPECT_EQ(reward(RewardId::Ten).coins, 300);
  EXPECT_EQ(reward(RewardId::Twenty).markerKey, keys::kLevelTwentyReward);
}

TEST(WholeNumber, OnlyWholeNumbersParse) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  };
  // Outer spaces and one sign are accepted, but the whole text must be used up, so "12a" yields
  // nothing rather than 12. The last case is beyond the 32-bit range and yields no value instead
  // of a wrapped one.
  for (const Case& c :
       {Case{"150", 150}, Case{" 90 ", 90}, Case{"-3", -3}, Case{"+7", 7}, Case{"", std::nullopt},
        Case{"12a", std::nullopt}, Case{"1.5", std::nullopt}, Case{"coins", std::nullopt},
        Case{"+-3", std::nullopt}, Case{"99999999999", std::nullopt}}) {
    EXPECT_EQ(parseWholeNumber(c.text), c.value) << "'" << c.text << "'";
  }
}

TEST(ChapterMeterRule, TargetByMindAndResolveCount) {
  // The target drops as soon as a page's worth of levels is done: mind falls from 0.4 to 0.2 at 9,
  // and resolve from 0.2 to 0 at 18.
  EXPECT_FLOAT_EQ(chapterMeterTarget("mindlevel", 8), 0.4f);
  EXPECT_FLOAT_EQ(chapterMeterTarget("mindlevel", 9), 0.2f);
  EXPECT_FLOAT_EQ(chapterMeterTarget("resolvelevel", 17), 0.2f);
  EXPECT_FLOAT_EQ(chapterMeterTarget("resolvelevel", 18), 0.0f);
  EXPECT_FLOAT_EQ(chapterMeterTarget("beginlevel", 0), 0.0f);
  EXPECT_EQ(chapterMeterLength("riselevel"), 12);
  EXPECT_EQ(chapterMeterLength("spiritlevel"), 0);
}

TEST(ChapterMeterRule, DrainsToEmptyWhileNothingMakesItRise) {
  ChapterMeter m;
  m.mTwo = 0.2f;
  // The meter drains by one full bar a second, so 60 frames empty it and the other ten show that
  // it stops at zero.
  for (int i = 0; i < 70; ++i) m.step(1.0f / 60, 0);
  EXPECT_FLOAT_EQ(m.fill, 0);
  EXPECT_FLOAT_EQ(m.indicaterTimer, 0);
  m.step(1.0f / 60, 0);
  EXPECT_FLOAT_EQ(m.fill, 0) << "stays empty";
}

TEST(ChapterMeterRule, NineLevelsCompletedDropsToTheTargetOnTheSecondFrame) {
  ChapterMeter m;
  m.mTwo = 0.2f;
  // The first frame still drains as usual, by 1/60; only the second puts the fill on mTwo, where
  // it then stays.
  m.step(1.0f / 60, 9);
  EXPECT_NEAR(m.fill, 1 - 1.0f / 60, 1e-6) << "nearly full after the first frame";
  m.step(1.0f / 60, 9);
  EXPECT_FLOAT_EQ(m.fill, 0.2f);
  for (int i = 0; i < 30; ++i) m.step(1.0f / 60, 9);
  EXPECT_FLOAT_EQ(m.fill, 0.2f);
}

// A bar that has never been emptied goes straight to its target once two ticks have passed,
// without rising at its speed.
TEST(JourneyBarRule, ShownFromTheStartShowsItsTargetAfterTwoTicks) {
  JourneyBar b;
  b.target = 0.3f;
  b.speed = 0.5f;
  b.step(0.1f, true);
  b.tick();
  b.step(0.1f, true);
  EXPECT_FLOAT_EQ(b.fill, 1) << "nothing changes before two ticks";
  b.tick();
  b.step(0.1f, true);
  EXPECT_FLOAT_EQ(b.fill, 0.3f);
}

TEST(JourneyBarRule, HiddenThenShownDrainsWaitsAndRisesAtItsSpeed) {
  JourneyBar b;
  b.target = 0.5f;
  b.speed = 0.5f;
  b.tick();
  b.tick();
  b.step(0.1f, true);
  ASSERT_FLOAT_EQ(b.fill, 0.5f);
  // Hidden, the bar loses 0.1 a step, so five steps take it from 0.5 to empty; the sixth leaves
  // room for float rounding.
  for (int i = 0; i < 6; ++i) b.step(0.1f, false);
  EXPECT_FLOAT_EQ(b.fill, 0);
  EXPECT_FLOAT_EQ(b.delay, 0) << "emptying starts the delay again";
  b.step(0.1f, true);
  b.tick();
  b.step(0.1f, true);
  EXPECT_FLOAT_EQ(b.fill, 0) << "waits two ticks";
  b.tick();
  // Having been emptied, the bar now rises by speed times time, 0.5 * 0.2 = 0.1, instead of
  // jumping to 0.5.
  b.step(0.2f, true);
  EXPECT_NEAR(b.fill, 0.1f, 1e-6) << "0.2 s at 0.5 a second";
}

TEST(JourneyBarRule, ADrainThresholdHoldsAHiddenBarFull) {
  JourneyBar b;
  // The threshold is counted in ticks, not seconds: the first hidden step changes nothing, and
  // after two ticks the same step takes off 0.5.
  b.drainThreshold = 2;
  b.step(0.5f, false);
  EXPECT_FLOAT_EQ(b.fill, 1);
  b.tick();
  b.tick();
  b.step(0.5f, false);
  EXPECT_FLOAT_EQ(b.fill, 0.5f);
}

}  // namespace
}  // namespace lq::progress
