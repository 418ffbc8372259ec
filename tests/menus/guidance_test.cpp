/*
 * Tests the hint tutorial, the dawn panel and the rating panel at two levels: first the rule
 * functions on plain numbers, then the same rules through a running game. The screen tests share
 * the fixture's store, where one float holds the guidance stage and one integer holds the rating
 * count. Stored values are set before the screen that reads them is opened, and read back after a
 * tap or a load to see the step taken. The stage moves 0, 0.1, 0.2, 1, then 1.1 and 1.2 for the
 * dawn panel.
 */
#include "menus/guidance_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../screens/game_screens_fixture.h"
#include "menus/guidance.h"
#include "progress/pref_keys.h"
#include "puzzle/hint_controls.h"
#include "screens/screen_names.h"

namespace lq::menus {
namespace {

namespace g = guidance;

// Stages match exactly, not by range: 0.15 lies between two tutorial steps and shows nothing at
// all, while 99 shows both buttons just as 1 does.
TEST(GuidanceRules, WhatALevelScreenShowsAtEachStage) {
  const struct {
    float stage;
    bool pop1, pop2, button1, button2;
    const char* line;
  } cases[] = {
      {0, false, false, false, false, nullptr},
      {0.1f, true, false, true, false, "hint 1 0.1"},
      {0.2f, false, true, false, true, "hint 2 0.2"},
      {1, false, false, true, true, nullptr},
      {1.1f, false, false, true, true, nullptr},
      {1.2f, false, false, true, true, nullptr},
      {99, false, false, true, true, nullptr},
      {0.15f, false, false, false, false, nullptr},
  };
  for (const auto& c : cases) {
    const g::LevelView v = g::levelView(c.stage);
    EXPECT_EQ(v.firstPopUp, c.pop1) << c.stage;
    EXPECT_EQ(v.secondPopUp, c.pop2) << c.stage;
    EXPECT_EQ(v.firstButton, c.button1) << c.stage;
    EXPECT_EQ(v.secondButton, c.button2) << c.stage;
    // A null line in the table means no line is expected; both sides become an empty string so
    // that they can be compared.
    EXPECT_EQ(v.line.value_or(""), c.line ? c.line : "") << c.stage;
  }
}

// Both conditions must hold: at stage 1, nine levels give nothing and ten give 1.1, but at stage
// 0.2 even eighteen levels give nothing, so an unfinished tutorial is not skipped.
TEST(GuidanceRules, TheDawnPanelIsPreparedAfterTenDawnLevelsOnceHintsAreDone) {
  EXPECT_EQ(g::swipeJourneyPrep(1, 9), std::nullopt);
  EXPECT_EQ(g::swipeJourneyPrep(1, 10), 1.1f);
  EXPECT_EQ(g::swipeJourneyPrep(0.2f, 18), std::nullopt);
}

TEST(GuidanceRules, StoredValuesOutsideTheirRangeAreMended) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Values below zero and NaN read as 0, values far above the range read as 99, and each such
  // repair carries a problem. NaN needs its own row because it fails every ordered comparison, so
  // a plain range check can let it through.
  const struct {
    float stored, read;
    bool problem;
  } stages[] = {{0, 0, false},    {0.2f, 0.2f, false}, {99, 99, false}, {nan, 0, true},
                {-0.5f, 0, true}, {1e30f, 99, true},   {inf, 99, true}, {-inf, 0, true}};
  for (const auto& c : stages) {
    const g::StageRead r = g::sanitiseStage(c.stored);
    EXPECT_EQ(r.stage, c.read) << c.stored;
    EXPECT_EQ(r.problem.has_value(), c.problem) << c.stored;
  }
  const std::int32_t big = std::numeric_limits<std::int32_t>::max();
  const std::int32_t small = std::numeric_limits<std::int32_t>::min();
  // Storing and reporting are separate answers. A count above 99 is clamped and written back
  // without a problem, as 100 becomes 99, while a negative count becomes 0 and is also reported.
  const struct {
    std::int32_t stored, read;
    bool store, problem;
  } counts[] = {{5, 5, false, false},   {99, 99, false, false}, {100, 99, true, false},
                {120, 99, true, false}, {big, 99, true, false}, {small, 0, true, true},
                {-1, 0, true, true}};
  for (const auto& c : counts) {
    const g::RateRead r = g::sanitiseRateCount(c.stored);
    EXPECT_EQ(r.count, c.read) << c.stored;
    EXPECT_EQ(r.store, c.store) << c.stored;
    EXPECT_EQ(r.problem.has_value(), c.problem) << c.stored;
  }
}

TEST(GuidanceRules, TheHubShowsTheRatingPanelFromSixStartsUntilAnswered) {
  const struct {
    std::int32_t count;
    bool rate;
  } cases[] = {{0, false}, {5, false}, {6, true}, {98, true}, {99, false}, {2, false}};
  // The panel shows from 6 up to 98; 99 is the value that stands for answered, so it hides the
  // panel again.
  for (const auto& c : cases) EXPECT_EQ(g::hubView(0, c.count).ratePanel, c.rate) << c.count;
  // The count of 0 keeps the rating panel out of this check, leaving the stage alone to decide:
  // 1.1 shows the dawn panel and 1.2 does not.
  EXPECT_TRUE(g::hubView(1.1f, 0).dawnPanel);
  EXPECT_FALSE(g::hubView(1.2f, 0).dawnPanel);
}

class GuidanceScreens : public screens::GameScreensTest {
 protected:
  void openPuzzle() { openQuote("be still and know", 2); }
  // An object that does not exist counts as not shown, so a false result does not prove that the
  // object was built.
  bool shown(std::string_view name) {
    ScreenObject* o = game->find(name);
    return o && o->shownInHierarchy();
  }
  // The fallback of -1 is not a valid stage, so a key that was never written cannot pass for stage
  // 0.
  float stage() { return store.getFloat(keys::kGeneralPops, -1); }
};

// The whole road of the hint guidance as a player meets it.
TEST_F(GuidanceScreens, TheHintTutorialRunsFromTheFirstSolveToBothButtons) {
  namespace sn = screens::names;
  start(sn::kHub);
  openPuzzle();
  EXPECT_FALSE(shown(puzzle::names::kLetterHint));
  EXPECT_FALSE(shown(puzzle::names::kRevealHint));
  solveByKeys();
  // The check for 0.1 comes after the return to the previous screen, and the next opening of the
  // puzzle then shows the first pop-up.
  ASSERT_TRUE(tapNamed(sn::kReturn));
  EXPECT_EQ(stage(), 0.1f);

  openPuzzle();
  EXPECT_TRUE(shown(sn::kHintPopUp1));
  EXPECT_TRUE(shown(puzzle::names::kLetterHint));
  EXPECT_FALSE(shown(puzzle::names::kRevealHint));
  // The button is looked up inside its pop-up because both pop-ups have a child named GotIt.
  ASSERT_TRUE(game->tap(*game->find(sn::kHintPopUp1)->find("GotIt")));
  EXPECT_EQ(stage(), 0.2f);
  EXPECT_FALSE(shown(sn::kHintPopUp1));
  EXPECT_TRUE(shown(sn::kHintPopUp2));
  EXPECT_TRUE(shown(puzzle::names::kRevealHint));
  ASSERT_TRUE(game->tap(*game->find(sn::kHintPopUp2)->find("GotIt")));
  EXPECT_EQ(stage(), 1.0f);
  EXPECT_FALSE(shown(sn::kHintPopUp2));
  EXPECT_TRUE(shown(puzzle::names::kLetterHint));
  EXPECT_TRUE(shown(puzzle::names::kRevealHint));

  // A later solve does not start the tutorial again.
  solveByKeys();
  ASSERT_TRUE(tapNamed(sn::kReturn));
  EXPECT_EQ(stage(), 1.0f);
}

TEST_F(GuidanceScreens, TenDawnLevelsPrepareTheDawnPanelWhichTheHubShowsOnce) {
  namespace sn = screens::names;
  store.setFloat(keys::kGeneralPops, 1);
  // Nine ones among eighteen places, one short of the ten needed, so opening the puzzle leaves the
  // stage at 1.
  store.setText(keys::kDawnLevel, "111111111000000000");
  start(sn::kHub);
  openPuzzle();
  EXPECT_EQ(stage(), 1.0f);
  // The tenth one is enough, but the stage moves to 1.1 only when the puzzle is opened again.
  store.setText(keys::kDawnLevel, "111111111100000000");
  openPuzzle();
  EXPECT_EQ(stage(), 1.1f);
  rt().loadScreen(sn::kHub);
  game->step(2);
  ASSERT_TRUE(shown(sn::kDawnFinishedPanel));
  ASSERT_TRUE(game->tap(*game->find(sn::kDawnFinishedPanel)->find("DawnOnward")));
  EXPECT_FALSE(shown(sn::kDawnFinishedPanel));
  EXPECT_EQ(stage(), 1.2f);
}

TEST_F(GuidanceScreens, TheRatingPanelsButtonsAnswerIt) {
  namespace sn = screens::names;
  const struct {
    const char* button;
    std::int32_t after;
  } cases[] = {{"RateLater", 2}, {"RateNever", 99}, {"RateNow", 99}};
  for (const auto& c : cases) {
    // Set again on each pass, since the answer before it left 2 or 99 in the store and neither
    // would show the panel.
    store.setInt(keys::kRateUsLoginCount, 6);
    start(sn::kHub);
    ASSERT_TRUE(shown(sn::kRatePanel)) << c.button;
    ASSERT_TRUE(game->tap(*game->find(sn::kRatePanel)->find(c.button))) << c.button;
    EXPECT_FALSE(shown(sn::kRatePanel)) << c.button;
    EXPECT_EQ(store.getInt(keys::kRateUsLoginCount, -1), c.after) << c.button;
  }
  // The rate button ran the services' rate action, which opened the store page.
  EXPECT_EQ(game->outside().links.opened.size(), 1u);
  // With no rate action to run, the button opens nothing and says so.
  store.setInt(keys::kRateUsLoginCount, 6);
  // A new start also begins with an empty record of opened links, which is why 0 is expected below
  // although one was opened before.
  start(sn::kHub);
  rt().shared<RateAction>().rate = nullptr;
  ASSERT_TRUE(game->tap(*game->find(sn::kRatePanel)->find("RateNow")));
  EXPECT_TRUE(game->log().contains("rate: no store page to open yet"));
  EXPECT_EQ(game->outside().links.opened.size(), 0u);
}

TEST_F(GuidanceScreens, DamagedStoredValuesGiveAWorkingScreenAndOneErrorLine) {
  namespace sn = screens::names;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (float bad : {nan, -3.0f, 1e30f}) {
    store.setFloat(keys::kGeneralPops, bad);
    store.setInt(keys::kRateUsLoginCount, std::numeric_limits<std::int32_t>::min());
    start(sn::kHub);
    game->log().expectErrors(2);
    EXPECT_EQ(game->log().errors().size(), 2u) << bad;  // one per damaged value
    EXPECT_FALSE(shown(sn::kRatePanel));
    // NaN is unequal even to itself, so the mended store is checked with isnan rather than by
    // comparison.
    EXPECT_FALSE(std::isnan(stage()));
    openPuzzle();
    // Opening the puzzle reads the stage again; the total stays at two because the repaired value
    // was written back at the hub.
    EXPECT_EQ(game->log().errors().size(), 2u) << "mended once, not again";
    ASSERT_TRUE(game->find(puzzle::names::kLetterHint));
  }
  // The largest integer is clamped to 99, which counts as answered, so the panel stays hidden.
  store.setInt(keys::kRateUsLoginCount, std::numeric_limits<std::int32_t>::max());
  start(sn::kHub);
  EXPECT_FALSE(shown(sn::kRatePanel));
  EXPECT_EQ(store.getInt(keys::kRateUsLoginCount, 0), 99);
}

}  // namespace
}  // namespace lq::menus
