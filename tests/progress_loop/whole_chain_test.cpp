// The road of one level through the real components: the chapter's level list launches a
// level, the puzzle is solved with a hint and key presses, the completed panel returns to
// the chapter, and the chapter screen recounts and rewards.
#include <gtest/gtest.h>

#include "platform/widgets.h"
#include "progress/completion_screen.h"
#include "progress/experience_display.h"
#include "progress/pref_keys.h"
#include "progress/rewards.h"
#include "progress/score_updater.h"
#include "progress_loop/chapter_screen.h"
#include "puzzle/board_screen_fixture.h"
#include "puzzle/hint_controls.h"
#include "puzzle/user_prefs.h"

namespace lq::progress {
namespace {

using testing::levelButtonName;

constexpr const char* kRewardNames[] = {"One", "Five", "Ten", "Fifteen", "Twenty"};

// The mind chapter screen: level list, completion faces, statistics, level line, reward
// buttons and the hint stock with its counter.
void buildMindScreen(ScreenObject& root) {
  testing::buildChapterScreen(root, {.theme = "mind", .levels = 50, .paths = "Puzzle"});

  auto& done = root.addChild("Completion").addComponent<doneQuoteLevel>();
  done.categoryPrefs = std::string(keys::kMindLevel);
  done.originalScreen = &root.addChild("OpenFace");
  done.bookButton = &root.addChild("BookButton");
  done.bottomButton = &root.addChild("BottomButtons");

  auto& stats = root.addChild("Stats").addComponent<completedQuotes>();
  stats.mindText = &root.addChild("MindText").addComponent<TextLabel>();
  stats.dawnText = &root.addChild("DawnText").addComponent<TextLabel>();

  auto& line = root.addChild("LevelLine").addComponent<levelDisplay>();
  line.lvlText = &root.addChild("Lvl").addComponent<TextLabel>();
  line.nextLevel = &root.addChild("NextLvl").addComponent<TextLabel>();
  line.levelBar = &root.addChild("LevelBar").addComponent<Image>("bar");

  auto& r = root.addChild("Rewards").addComponent<rewards>();
  Button** slots[] = {&r.oneBut, &r.fiveBut, &r.tenBut, &r.fifteenBut, &r.twentyBut};
  for (int i = 0; i < 5; ++i) {
    auto& o = root.addChild(kRewardNames[i]);
    o.rect = {-200.0f + 100.0f * static_cast<float>(i), -380, 80, 40};
    o.addComponent<Image>();
    *slots[i] = &o.addComponent<Button>();
    o.addChild(std::string(kRewardNames[i]) + "Label").addComponent<TextLabel>();
  }
  rewards* rp = &r;
  r.oneBut->onClick.add([rp] { rp->levelOneReward(); });

  root.addChild(std::string(puzzle::UserPrefs::kObjectName)).addComponent<puzzle::UserPrefs>();
  auto& counter = root.addChild("HintCounter");
  counter.addComponent<TextLabel>();
  counter.addComponent<scoreUpdater>();
}

// The puzzle screen with its hints and, on the completed panel, the way back.
void buildPuzzle(ScreenObject& root) {
  puzzle::buildPuzzleScreen(root);
  puzzle::addHintControls(root, 0.25f);
  ScreenObject& panel = *root.find(puzzle::names::kCompletedPanel);
  auto& back = panel.addChild("Back");
  back.rect = {0, -180, 120, 40};
  back.addComponent<Image>("button");
  auto& button = back.addComponent<Button>();
  auto& finish = back.addComponent<finishLevel>();
  button.onClick.add([&finish] { finish.finishLevelLoad("mind"); });
}

class WholeChain : public puzzle::testing::BoardScreenTest {
 protected:
  std::string text(std::string_view name) { return game->find<TextLabel>(name)->text; }
  bool shown(std::string_view name) { return game->get(name).shownInHierarchy(); }
  Button& levelButton(int i) { return *game->find<Button>(levelButtonName(i)); }
};

TEST_F(WholeChain, LaunchSolveReturnRecountReward) {
  store.setText(keys::kMindLevel, "1111" + std::string(46, '0'));
  store.setText(keys::kDawnLevel, "11111" + std::string(13, '0'));
  store.setInt(keys::kCoins, 30);
  startWith({{"mind", buildMindScreen}, {"Puzzle", buildPuzzle}}, &store);
  // Nine quotes so far: level 0 with nine experience, no reward yet.
  EXPECT_EQ(store.getInt(keys::kPlayerLevel), 0);
  EXPECT_EQ(store.getInt(keys::kXp), 9);
  EXPECT_EQ(text("OneLabel"), "");

  // Launch level index 4 from its button; the puzzle loads after the transition.
  game->random().script({0, 1, 1});  // hide P and A; the letter hint starts at field 1
  ASSERT_TRUE(game->tap(levelButtonName(4)));
  const auto& record = rt().shared<puzzle::staticData>();
  EXPECT_EQ(record.theme, "mind");
  EXPECT_EQ(record.level, 5);
  EXPECT_TRUE(shown("TransitionPanel"));
  game->stepSeconds(2.9f);
  ASSERT_EQ(rt().currentScreen(), "mind");
  game->stepSeconds(0.2f);
  ASSERT_EQ(rt().currentScreen(), "Puzzle");
  EXPECT_EQ(board().hiddenText.letters(), "AP");

  // The letter hint settles A at once (it is the first letter); the player types the P.
  ASSERT_TRUE(game->tap(puzzle::names::kLetterHint));
  EXPECT_EQ(store.getInt(keys::kCoins), 0);
  EXPECT_FALSE(keyboard().isKeyEnabled(U'A'));
  EXPECT_EQ(solveByKeys(), 1);
  ASSERT_TRUE(shown(puzzle::names::kCompletedPanel));
  EXPECT_EQ(store.getText(keys::kMindLevel), "11111" + std::string(45, '0'));
  EXPECT_EQ(store.getInt(keys::kCoins), 14);

  // Back to the chapter, created anew from the saved state.
  ASSERT_TRUE(game->tap("Back"));
  game->step();
  ASSERT_EQ(rt().currentScreen(), "mind");
  EXPECT_EQ(text("Discovered"), "Completed: 5/50");
  EXPECT_TRUE(levelButton(5).interactable());
  EXPECT_TRUE(levelButton(5).owner().getComponent<Animator>()->wasTriggered("imNext"));
  EXPECT_FALSE(levelButton(6).interactable());
  EXPECT_TRUE(shown("OpenFace"));
  EXPECT_FALSE(shown("BookButton"));

  ASSERT_TRUE(game->tap(levelButtonName(4)));
  EXPECT_EQ(text("NumberQuote"), "5");
  EXPECT_EQ(text("QuoteText"), "\u201cPATIENCE IS LIGHT NUMBER 4 OF MIND\u201d");
  EXPECT_TRUE(shown("PrevRead"));
  EXPECT_FALSE(shown("NextRead"));
  ASSERT_TRUE(game->tap("PrevRead"));
  EXPECT_EQ(text("NumberQuote"), "4");
  EXPECT_TRUE(shown("NextRead"));

  // Ten quotes: player level 1, and its reward can be collected.
  EXPECT_EQ(store.getInt(keys::kPlayerLevel), 1);
  EXPECT_EQ(store.getInt(keys::kXp), 0);
  EXPECT_EQ(text("MindText"), "\nCompleted: 5/50");
  EXPECT_EQ(text("OneLabel"), "Collect");
  EXPECT_EQ(text("FiveLabel"), "");
  game->stepSeconds(0.8f);
  EXPECT_EQ(text("Lvl"), "Lvl 1");
  EXPECT_EQ(text("NextLvl"), "2");
  EXPECT_FLOAT_EQ(game->find<Image>("LevelBar")->fillAmount, 0);
  ASSERT_TRUE(game->tap("One"));
  EXPECT_EQ(store.getInt(keys::kCoins), 114);
  EXPECT_EQ(text("OneLabel"), "Collected");

  // The hint stock kept from the first visit; the copy on the new screen went.
  EXPECT_EQ(text("HintCounter"), "3");
  EXPECT_EQ(game->log().count("hint: 3"), 1u);
}

}  // namespace
}  // namespace lq::progress
