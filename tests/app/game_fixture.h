#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "app/hardware_keys.h"
#include "content/content_folder.h"
#include "platform/memory_prefs.h"
#include "puzzle/board.h"
#include "puzzle/puzzle_screen.h"
#include "screens/game_screens.h"
#include "screens/screen_names.h"
#include "screens/theme.h"
#include "support/headless_fixture.h"
#include "support/wheel_reveal.h"

namespace lq::app::testing {

// The content the game ships (tests run in the source tree).
inline const content::Content& shipped() {
  static const content::Content c = [] {
    auto loaded = content::loadContentFolder("assets/content");
    EXPECT_TRUE(loaded.problems.empty());
    return loaded.content.value_or(content::Content{});
  }();
  return c;
}

// Launches level `level` from the chapter screen in view, as a player does: its wheel
// segment opened if it has one, its button tapped, the puzzle screen waited for.
inline void launchLevel(headless::HeadlessGame& game, int level) {
  ASSERT_TRUE(lq::testing::revealLevel(game, screens::names::levelButton(level)));
  ASSERT_TRUE(game.tap(screens::names::levelButton(level)));
  for (int i = 0; i < 600 && game.runtime().currentScreen() != screens::names::kPuzzle; ++i)
    game.step();
  ASSERT_EQ(game.runtime().currentScreen(), screens::names::kPuzzle);
  game.step();
}

// The real game's screens on the headless backend, with the desktop's hardware keys.
class GameTest : public lq::testing::HeadlessTest {
 protected:
  void start(std::string_view screen) {
    game =
        std::make_unique<headless::HeadlessGame>(screens::gameScreens(shipped()), &store, &theme);
    HardwareKeys::install(rt());
    ASSERT_TRUE(game->start(screen));
    game->step();
  }
  void waitForScreen(std::string_view name, int frames = 600) {
    for (int i = 0; i < frames && rt().currentScreen() != name; ++i) game->step();
    ASSERT_EQ(rt().currentScreen(), name);
  }
  // Launches a level from its chapter's list, as a player does.
  void openLevel(const std::string& chapter, int level) {
    start(screens::names::chapterScreen(chapter));
    launchLevel(*game, level);
  }
  puzzle::instantiateInputField& board() {
    return *game->find<puzzle::instantiateInputField>(puzzle::names::kBoard);
  }
  puzzle::keyboardHandler& keyboard() {
    return *game->find<puzzle::keyboardHandler>(puzzle::names::kKeyboard);
  }
  // The first empty hidden field.
  puzzle::keyboardStop* emptyField() {
    for (puzzle::keyboardStop* f : board().liveFields()) {
      if (f->editable() && f->text().empty()) return f;
    }
    return nullptr;
  }
  bool panelShown() {
    ScreenObject* p = game->find(puzzle::names::kCompletedPanel);
    return p && p->shownInHierarchy();
  }

  MemoryPrefs store;
  screens::Theme theme;
};

}  // namespace lq::app::testing
