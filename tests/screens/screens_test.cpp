#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "backends/sqlite/sqlite_prefs.h"
#include "content/content_folder.h"
#include "menus/hub_regions.h"
#include "platform/widgets.h"
#include "progress/pref_keys.h"
#include "puzzle/board.h"
#include "puzzle/keyboard_stop.h"
#include "puzzle/puzzle_screen.h"
#include "puzzle/user_prefs.h"
#include "screens/game_screens.h"
#include "screens/game_screens_fixture.h"
#include "screens/screen_names.h"
#include "store/recording_log.h"
#include "store/temp_dir.h"
#include "support/headless_fixture.h"

namespace lq::screens {
namespace {

namespace pn = puzzle::names;

TEST_F(GameScreensTest, EveryScreenBuildsAndDrawsWithoutAnErrorLine) {
  for (const auto& name : gameScreens(shipped()).names()) {
    start(name);
    game->step(3);
    EXPECT_GE(game->drawList().items.size(), 5u) << name;
    EXPECT_TRUE(game->log().unexpectedErrors().empty())
        << name << ": " << game->log().unexpectedErrors().front();
    game.reset();
  }
}

// Changes something the screens show, once, in its update: as the last object of the
// screen, after every label has had its own update that frame.
class LateChange : public ComponentOf<LateChange> {
 public:
  std::function<void(Runtime&)> change;
  void update(float) override {
    if (change) std::exchange(change, nullptr)(runtime());
  }
};

// Every coin, hint and trial count on every screen shows a change in the frame it is made,
// however late in the frame that is.
TEST_F(GameScreensTest, EveryStockShownFollowsItsChangeInTheSameFrame) {
  auto storeInt = [](std::string_view key, std::int32_t v) {
    return [key, v](Runtime& rt) { rt.platform().prefs.setInt(key, v); };
  };
  auto hints = [](std::int32_t v) {
    return [v](Runtime& rt) {
      rt.world().find<puzzle::UserPrefs>(puzzle::UserPrefs::kObjectName)->hint = v;
    };
  };
  const struct {
    std::string_view screen;
    std::string_view label;
    std::function<void(Runtime&)> change;
    const char* shown;
  } cases[] = {
      {names::kHub, "CoinsText", storeInt(keys::kCoins, 4321), "4321"},
      {names::kHub, names::kHintCount, hints(17), "17"},
      {names::kAbout, "AdvertCoins", storeInt(keys::kCoins, 4321), "4321"},
      {names::kPuzzle, pn::kCoins, storeInt(keys::kCoins, 4321), "4321"},
      {names::kPuzzle, names::kHintCount, hints(17), "17"},
      {names::kRemembrance, "CashDisplay", storeInt(keys::kCoins, 4321), "4321"},
      {names::kRemembrance, "TrialsDisplay", storeInt(keys::kTrials, 987), "987"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " " + std::string(c.label));
    store.deleteAll();
    store.setInt(keys::kCoins, 100);
    store.setInt(keys::kTrials, 5);
    start(names::kHub);
    if (c.screen == names::kPuzzle) {
      openQuote("PATIENCE IS LIGHT", 3);
    } else if (c.screen != names::kHub) {
      rt().loadScreen(c.screen);
      game->step(2);
    }
    ASSERT_EQ(rt().currentScreen(), c.screen);
    const TextLabel* label = game->find<TextLabel>(c.label);
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->text, c.shown);
    root().addChild("LateChange").addComponent<LateChange>().change = c.change;
    game->step();
    EXPECT_EQ(label->text, c.shown);
    const auto drawn = game->drawList().texts();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), c.shown), drawn.end());
    game.reset();
  }
}

// The hint stock is made by the first screen, shown on the hub and the puzzle screen, kept
// across loads, and its counters reach the file store and come back after a restart.
TEST_F(GameScreensTest, TheHintStockSurvivesScreenLoadsAndARestart) {
  lq::testing::TempDir dir;
  lq::testing::RecordingLog storeLog;
  auto stocks = [&] {
    std::size_t n = 0;
    for (ScreenObject* top : rt().world().children()) {
      for (ScreenObject* o : top->children()) {
        if (!o->destroyed() && o->getComponent<puzzle::UserPrefs>()) ++n;
      }
      if (!top->destroyed() && top->getComponent<puzzle::UserPrefs>()) ++n;
    }
    return n;
  };
  {
    sqlite::SqlitePrefs prefs(dir / "prefs.db", storeLog);
    prefs.setInt("hints", 5);
    prefs.setInt("keyboardhints", 2);
    start(names::chapterScreen("mind"), &prefs);
    EXPECT_EQ(game->log().count("hint: 5"), 1u);
    for (std::string_view screen : {names::kHub, names::kPuzzle, names::kHub}) {
      rt().loadScreen(screen);
      game->step(2);
      EXPECT_EQ(stocks(), 1u) << screen;
      ASSERT_NE(game->find<TextLabel>(names::kHintCount), nullptr) << screen;
      EXPECT_EQ(game->find<TextLabel>(names::kHintCount)->text, "5") << screen;
    }
    EXPECT_EQ(game->log().count("hint: 5"), 1u) << "one stock for the whole run";
    game.reset();
  }
  sqlite::SqlitePrefs reopened(dir / "prefs.db", storeLog);
  EXPECT_EQ(reopened.getInt("hints"), 5);
  EXPECT_EQ(reopened.getInt("keyboardhints"), 2);
  EXPECT_EQ(reopened.getInt("specifichints", -1), 3) << "the default is stored too";
  start(names::kHub, &reopened);
  game->step();
  EXPECT_EQ(game->find<TextLabel>(names::kHintCount)->text, "5");
  EXPECT_EQ(game->find<puzzle::UserPrefs>(puzzle::UserPrefs::kObjectName)->keyboardhint, 2);
  game.reset();
  EXPECT_TRUE(storeLog.errors.empty());
}

TEST_F(GameScreensTest, ATapOnTheIntroCardStartsTheLevel) {
  ASSERT_NO_FATAL_FAILURE(openBeginFromTheHub());
  ASSERT_TRUE(tapNamed(names::levelButton(1)));
  // Long enough to read: still the intro well past the old 1.6 s.
  game->stepSeconds(2.5f);
  ASSERT_TRUE(game->runtime().currentScreen() != names::kPuzzle);
  // The shade's centre lies under the intro card, which passes the tap on to it.
  ASSERT_TRUE(tapNamed(names::kTransition));
  game->step(3);
  EXPECT_EQ(game->runtime().currentScreen(), names::kPuzzle);
}

TEST_F(GameScreensTest, AFirstLevelIsPlayedFromTheHubAndTheChapterShowsIt) {
  ASSERT_NO_FATAL_FAILURE(openBeginFromTheHub());
  ASSERT_NE(game->find<TextLabel>(names::kCounter), nullptr);
  EXPECT_EQ(game->find<TextLabel>(names::kCounter)->text, "Completed: 0/6");
  ASSERT_TRUE(tapNamed(names::levelButton(1)));
  ASSERT_NE(game->find(names::kTransition), nullptr);
  EXPECT_TRUE(game->find(names::kTransition)->shownInHierarchy());
  waitForScreen(names::kPuzzle);
  solveByKeys();
  ASSERT_NE(game->find(pn::kCompletedPanel), nullptr);
  ASSERT_TRUE(game->find(pn::kCompletedPanel)->shownInHierarchy());
  const int reward = shipped().find("begin")->levels[0].rewards;
  EXPECT_EQ(store.getInt("coins"), reward);
  EXPECT_EQ(store.getText("beginlevel").substr(0, 1), "1");
  ASSERT_TRUE(tapNamed(names::kReturn));
  waitForScreen(names::chapterScreen("begin"));
  game->step();
  EXPECT_EQ(game->find<TextLabel>(names::kCounter)->text, "Completed: 1/6");
  EXPECT_EQ(game->find<Image>(names::levelButton(2))->sprite, sprite::kLevelNext);
  // The done level opens its quote to read again.
  ASSERT_TRUE(tapNamed(names::levelButton(1)));
  EXPECT_TRUE(game->find(names::kReadPanel)->shownInHierarchy());
}

// A new player's road to the first level: on the frame the puzzle screen first shows, the
// quote stands in its room, the hint count is written and the controls that cannot be used
// look so; nothing moves into place afterwards.
TEST_F(GameScreensTest, TheFirstLevelEverOpenedIsDrawnInPlaceFromItsFirstFrame) {
  start(names::kHub);
  ASSERT_TRUE(tapNamed("DawnStart"));
  waitForScreen(names::kDawnPath);
  ASSERT_TRUE(tapNamed("UnlockBeginButton"));
  game->stepSeconds(1.5f);
  ASSERT_TRUE(tapNamed("CongratsScreenClose"));
  ASSERT_TRUE(tapNamed("OpenBeginButton"));
  waitForScreen(names::chapterScreen("begin"));
  ASSERT_TRUE(tapNamed(names::levelButton(1)));
  for (int i = 0; i < 600 && rt().currentScreen() != names::kPuzzle; ++i) game->step();
  ASSERT_EQ(rt().currentScreen(), names::kPuzzle);
  const DrawList first = game->drawList();
  EXPECT_EQ(game->find<TextLabel>(names::kHintCount)->text, "3");
  const ScreenObject& quote = game->get(pn::kQuote);
  EXPECT_TRUE(quote.rect.x != 0 || quote.rect.y != 0) << "the rows are not fitted into their room";
  game->step(30);
  EXPECT_TRUE(first.items == game->drawList().items)
      << "the puzzle screen's first frame differs from the one it settles on";
}

TEST_F(GameScreensTest, TheHubRecountsBeforeItsRewardsSoALevelReachedCanBeCollected) {
  store.setText("mindlevel", std::string(11, '1'));
  store.setInt("gameStage", 1);
  start(names::kHub);
  EXPECT_EQ(store.getInt("playerlevel"), 1);
  EXPECT_EQ(game->find<TextLabel>("RewardOneLabel")->text, "Collect");
  EXPECT_EQ(game->find<menus::triggerSanctum>("Journey")->journeyCount, 11);
  EXPECT_EQ(game->find<TextLabel>("CoinsText")->text, "0");
  ASSERT_TRUE(tapNamed("RewardOne"));
  EXPECT_GT(store.getInt("coins"), 0);
  EXPECT_EQ(game->find<TextLabel>("RewardOneLabel")->text, "Collected");
  // The balance beside it shows the reward at once.
  game->step();
  EXPECT_EQ(game->find<TextLabel>("CoinsText")->text, std::to_string(store.getInt("coins")));
}

TEST_F(GameScreensTest, BackButtonsLeadHome) {
  start(names::chapterScreen("mind"));
  ASSERT_TRUE(tapNamed(names::kBack));
  waitForScreen(names::kJourney);
  ASSERT_TRUE(tapNamed(names::kBack));
  waitForScreen(names::kHub);
}

TEST_F(GameScreensTest, APuzzleOpenedWithoutALevelGoesBackToTheHub) {
  start(names::kPuzzle);
  ASSERT_TRUE(tapNamed(names::kBack));
  waitForScreen(names::kHub);
}

TEST_F(GameScreensTest, TheNightSwitchTurnsThePuzzleDarkAndIsRemembered) {
  start(names::chapterScreen("mind"));
  ASSERT_TRUE(tapNamed(names::levelButton(1)));
  waitForScreen(names::kPuzzle);
  EXPECT_FALSE(theme.isDark());
  ASSERT_TRUE(tapNamed(names::kDarkToggle));
  EXPECT_EQ(store.getInt("darkMode"), 1);
  EXPECT_EQ(game->find<Image>(pn::kBackground)->sprite, sprite::kBackdropDark);
}

// A letter size is a display setting: the typed letters and the kept board stay, and the
// size buttons mark the size in force, in either mode (the mark trades colours with the
// button marked before, whatever colours the mode gave them).
TEST_F(GameScreensTest, ANewLetterSizeKeepsTheLettersAndMarksItsButton) {
  for (int dark : {0, 1}) {
    SCOPED_TRACE(dark ? "night" : "day");
    store = MemoryPrefs{};
    store.setInt("darkMode", dark);
    start(names::kHub);
    openQuote("Be still, and know", 99);
    auto* board = game->find<puzzle::instantiateInputField>(pn::kBoard);
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(game->tap(game->get("*B0")));
    ASSERT_TRUE(tapNamed(pn::keyName('B')));
    ASSERT_TRUE(tapNamed(pn::keyName('Q')));
    game->step();
    const std::string kept = store.getText(std::string(keys::kMindBoard));
    ASSERT_FALSE(kept.empty());
    const auto colourOf = [&](const char* name) { return game->find<Image>(name)->color; };
    const auto labelOf = [&](const char* name) {
      return game->get(name).getComponentInChildren<TextLabel>()->color;
    };
    const Color marked = colourOf(pn::kSize22), unmarked = colourOf(pn::kSize16);
    const Color markedLabel = labelOf(pn::kSize22);
    ASSERT_NE(marked, unmarked);
    for (const char* size : {pn::kSize30, pn::kSize16, pn::kSize22}) {
      SCOPED_TRACE(size);
      ASSERT_TRUE(tapNamed(size));
      std::string shown;
      for (auto* f : board->liveFields()) shown += f->text().empty() ? "." : f->text();
      EXPECT_EQ(shown, "BQ.....,.......");
      EXPECT_EQ(store.getText(std::string(keys::kMindBoard)), kept);
      for (const char* b : {pn::kSize16, pn::kSize22, pn::kSize30}) {
        EXPECT_EQ(colourOf(b), std::string(b) == size ? marked : unmarked) << b;
      }
      EXPECT_EQ(labelOf(size), markedLabel);
    }
  }
}

}  // namespace
}  // namespace lq::screens
