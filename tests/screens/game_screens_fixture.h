#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "content/content_folder.h"
#include "platform/memory_prefs.h"
#include "puzzle/board.h"
#include "puzzle/keyboard_stop.h"
#include "puzzle/puzzle_screen.h"
#include "screens/game_screens.h"
#include "screens/screen_names.h"
#include "screens/theme.h"
#include "support/headless_fixture.h"
#include "support/wheel_reveal.h"

// The game's own screens on the shipped content, headless, with taps as a player makes.
namespace lq::screens {

inline const content::Content& shipped() {
  static const content::Content c = [] {
    auto loaded = content::loadContentFolder("assets/content");
    EXPECT_TRUE(loaded.problems.empty());
    return loaded.content.value_or(content::Content{});
  }();
  return c;
}

class GameScreensTest : public lq::testing::HeadlessTest {
 protected:
  void start(std::string_view screen, Prefs* prefs = nullptr) {
    ScreenList list = gameScreens(shipped());
    game =
        std::make_unique<headless::HeadlessGame>(std::move(list), prefs ? prefs : &store, &theme);
    ASSERT_TRUE(game->start(screen));
    game->step();
  }
  // A level button on a chapter wheel is reached through its segment first.
  bool tapNamed(std::string_view name) {
    lq::testing::revealLevel(*game, name);
    ScreenObject* o = game->find(name);
    if (!o) ADD_FAILURE() << "no " << name << " on " << rt().currentScreen();
    return o && game->tap(*o);
  }
  void waitForScreen(std::string_view name, float seconds = 5) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && rt().currentScreen() != name; ++i) {
      game->step();
    }
    ASSERT_EQ(rt().currentScreen(), name);
  }
  // A player's way from the hub to Begin's levels: the dawn path, Begin unlocked and opened.
  void openBeginFromTheHub() {
    store.setInt("gameStage", 1);
    start(names::kHub);
    ASSERT_TRUE(tapNamed("DawnPath"));
    waitForScreen(names::kDawnPath);
    ASSERT_TRUE(tapNamed("UnlockBeginButton"));
    game->stepSeconds(1.5f);
    ASSERT_TRUE(tapNamed("CongratsScreenClose"));
    ASSERT_TRUE(tapNamed("OpenBeginButton"));
    waitForScreen(names::chapterScreen("begin"));
  }
  // Opens the puzzle screen on a quote of the mind chapter's first level.
  void openQuote(const std::string& quote, int redactNum, std::string author = "") {
    auto& record = rt().shared<puzzle::staticData>();
    record.theme = "mind";
    record.level = 1;
    record.quote = quote;
    record.author = std::move(author);
    record.redactNum = redactNum;
    rt().loadScreen(names::kPuzzle);
    game->step(2);
  }
  // Solves the board the way a player does: tap an empty hidden field, tap its letter.
  void solveByKeys() {
    namespace pn = puzzle::names;
    for (int guard = 0; guard < 200; ++guard) {
      auto* board = game->find<puzzle::instantiateInputField>(pn::kBoard);
      ASSERT_NE(board, nullptr);
      puzzle::keyboardStop* empty = nullptr;
      for (auto* f : board->liveFields()) {
        if (f->editable() && f->text().empty()) {
          empty = f;
          break;
        }
      }
      if (!empty) break;
      ASSERT_TRUE(game->tap(empty->owner())) << empty->owner().name();
      const char letter = empty->owner().name()[1];
      ASSERT_TRUE(game->tap(*game->find(pn::keyName(letter)))) << letter;
      game->step();
    }
  }

  MemoryPrefs store;
  Theme theme;
};

}  // namespace lq::screens
