#pragma once
#include <string>
#include <vector>

#include "progress/pref_keys.h"
#include "puzzle/board_screen_fixture.h"
#include "puzzle/hint_controls.h"

namespace lq::puzzle::testing {

// The real puzzle screen with its hint buttons and notices.
class HintScreenTest : public BoardScreenTest {
 protected:
  static constexpr float kStep = 0.25f;  // the roll's transitionTime in these tests

  void openWithHints(const staticData& level, std::vector<int> picks, int coins) {
    store.setInt(keys::kCoins, coins);
    startWith({{"Menu", [](ScreenObject&) {}},
               {"Puzzle",
                [](ScreenObject& root) {
                  buildPuzzleScreen(root);
                  addHintControls(root, kStep);
                }}},
              &store);
    rt().shared<staticData>() = level;
    game->random().script(std::move(picks));
    rt().loadScreen("Puzzle");
    game->step();
  }
  // The board's own field of that name (a clue field carries the same name, and a locked
  // field stands after it among the quote's children).
  keyboardStop& boardField(const std::string& name) {
    for (keyboardStop* f : board().liveFields()) {
      if (f->owner().name() == name) return *f;
    }
    ADD_FAILURE() << "no board field " << name;
    return field(name);
  }
  boardHints& hints() { return *game->find<boardHints>(names::kBoard); }
  void letterHint() { ASSERT_TRUE(game->tap(names::kLetterHint)); }
  void revealHint() { ASSERT_TRUE(game->tap(names::kRevealHint)); }
  bool shown(const char* name) { return game->get(name).shownSelf(); }
  int coins() { return store.getInt(keys::kCoins); }
};

}  // namespace lq::puzzle::testing
