#pragma once
#include <string>
#include <vector>

#include "platform/memory_prefs.h"
#include "puzzle/board.h"
#include "puzzle/level_record.h"
#include "puzzle/puzzle_screen.h"
#include "support/headless_fixture.h"

namespace lq::puzzle::testing {

// The real puzzle screen on the headless backend. The test fills the level record the
// way a level list does, then the screen is loaded.
class BoardScreenTest : public lq::testing::HeadlessTest {
 protected:
  void open(const staticData& level, std::vector<int> picks = {},
            PuzzleScreenLook look = PuzzleScreenLook{}) {
    startWith({{"Menu", [](ScreenObject&) {}},
               {"Puzzle", [look](ScreenObject& root) { buildPuzzleScreen(root, look); }}},
              &store);
    rt().shared<staticData>() = level;
    game->random().script(std::move(picks));
    rt().loadScreen("Puzzle");
    game->step();
  }
  static staticData level(std::string quote, int redactNum, std::string author = "Author") {
    staticData r;
    r.theme = "mind";
    r.quote = std::move(quote);
    r.author = std::move(author);
    r.level = 5;
    r.redactNum = redactNum;
    r.reward = r.coinReward = 25;
    return r;
  }

  instantiateInputField& board() { return *game->find<instantiateInputField>(names::kBoard); }
  keyboardHandler& keyboard() { return *game->find<keyboardHandler>(names::kKeyboard); }
  keyboardStop& field(const std::string& name) {
    auto* f = game->find<keyboardStop>(name);
    EXPECT_NE(f, nullptr) << name;
    return *f;
  }
  // A real tap on a real field, or on a real key.
  void tapField(const std::string& name) { ASSERT_TRUE(game->tap(field(name).owner())) << name; }
  void press(char letter) { ASSERT_TRUE(game->tap(names::keyName(letter))) << letter; }
  bool pressReached(char letter) { return game->tap(names::keyName(letter)); }
  void backspace() { ASSERT_TRUE(game->tap(names::kBackspace)); }
  void type(const std::string& letters) {
    for (char c : letters) press(c);
  }

  // Plays the board as a player who knows the quote: taps the first empty hidden field
  // unless focus already sits on one, and presses its correct letter's key. Returns the
  // number of key presses.
  int solveByKeys() {
    int presses = 0;
    for (int guard = 0; guard < 10000; ++guard) {
      keyboardStop* target = nullptr;
      if (auto* f = dynamic_cast<keyboardStop*>(focused()); f && f->text().empty()) target = f;
      for (keyboardStop* f : board().liveFields()) {
        if (target) break;
        if (f->editable() && f->text().empty()) target = f;
      }
      if (!target) return presses;
      if (focused() != target) tapField(target->owner().name());
      const char letter = target->owner().name()[1];
      press(letter);
      ++presses;
    }
    ADD_FAILURE() << "the board never filled";
    return presses;
  }

  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (keyboardStop* f : board().liveFields()) out.push_back(f->text());
    return out;
  }
  std::vector<std::string> fieldNames() {
    std::vector<std::string> out;
    for (keyboardStop* f : board().liveFields()) out.push_back(f->owner().name());
    return out;
  }
  TextField* focused() { return rt().focus().selected(); }
  std::size_t cues(const char* clip) { return game->audio().oneShotCount(clip); }

  MemoryPrefs store;
};

}  // namespace lq::puzzle::testing
