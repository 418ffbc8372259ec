// One level from the record to the solve, played only by taps and key presses.
#include <gtest/gtest.h>

#include "board_screen_fixture.h"
#include "progress/level_string.h"
#include "progress/pref_keys.h"

namespace lq::puzzle {
namespace {

class WholeLevel : public testing::BoardScreenTest {
 protected:
  // What a chapter's level list writes when level index 4 of "mind" is launched.
  static staticData launchMindLevelFive() {
    staticData r;
    r.theme = "mind";
    r.quote = "Be the light you seek";
    r.author = "Anon";
    r.Intro = "light";
    r.level = 4 + 1;
    r.redactNum = 3;
    r.reward = 25;
    r.coinReward = 25;
    r.disApparentKeys = true;
    r.noOfkeysToDis = 2;
    return r;
  }
};

TEST_F(WholeLevel, PlayedByKeysFromRecordToSolve) {
  store.setInt(keys::kCoins, 10);
  // Picks land on E (1), L (7) and Y (13): hidden E, L, Y.
  open(launchMindLevelFive(), {1, 7, 13});
  EXPECT_EQ(board().hiddenText.letters(), "ELY");
  EXPECT_EQ(board().redactednum, 6);  // E four times, L, Y
  // Shown B, T, H, I, G, O, U, S, K and then A and C are disabled.
  EXPECT_EQ(keyboard().getNumberOfActiveKeys(), 26 - 9 - 2);

  const int presses = solveByKeys();
  EXPECT_EQ(presses, 3);

  EXPECT_TRUE(game->find(names::kCompletedPanel)->shownSelf());
  std::string expected = allClear(50);
  expected[4] = '1';
  EXPECT_EQ(store.getText(keys::kMindLevel), expected);
  EXPECT_EQ(store.getInt(keys::kCoins), 35);
  EXPECT_EQ(game->find<TextLabel>(names::kHintReward)->text, "+ 25");
  EXPECT_EQ(game->find<TextLabel>(names::kQuoteFinish)->text, "BE THE LIGHT YOU SEEK\n\n-Anon");
  EXPECT_EQ(game->find<TextLabel>(names::kCoins)->text, "10");  // the board's label stays

  // One letter cue for every hidden field that received its letter, then the solve.
  std::vector<std::string> cues = game->audio().oneShots();
  ASSERT_FALSE(cues.empty());
  EXPECT_EQ(cues.back(), "completed");
  cues.pop_back();
  EXPECT_EQ(cues, std::vector<std::string>(6, "keyLetter"));
  EXPECT_EQ(game->log().count("hello on complete"), 1u);
}

TEST_F(WholeLevel, ChangingAndRestoringALetterPaysAgain) {
  open(launchMindLevelFive(), {1, 7, 13});
  solveByKeys();
  EXPECT_EQ(store.getInt(keys::kCoins), 25);
  game->find(names::kCompletedPanel)->setShown(false);
  tapField("*Y13");
  press('E');  // a wrong letter: only hidden letters' keys are left
  tapField("*Y13");
  press('Y');
  EXPECT_EQ(store.getInt(keys::kCoins), 50);
  EXPECT_EQ(game->log().count("hello on complete"), 2u);
}

TEST_F(WholeLevel, KeepsOtherLevelsOfTheStoredCompletionString) {
  store.setText(keys::kMindLevel, "1101");
  open(launchMindLevelFive(), {1, 7, 13});
  solveByKeys();
  EXPECT_EQ(store.getText(keys::kMindLevel), "11011");
}

}  // namespace
}  // namespace lq::puzzle
