// A key press in the word-by-word mode on a 140-character quote, against the 16.7 ms frame
// budget (0.1 % of it is 16.7 us), next to an idle frame of the same screen.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "backends/headless/headless_game.h"
#include "platform/audio_source.h"
#include "platform/image.h"
#include "puzzle/field_name.h"
#include "puzzle/keyboard_handler.h"
#include "puzzle/keyboard_stop.h"
#include "puzzle/puzzle_screen.h"
#include "puzzle/word_mode.h"

namespace lq::puzzle {
namespace {

// 140 characters, no word longer than a row; its first word has two different hidden
// letters with the benchmark's random source.
const std::string kQuote =
    "THE HEART FINDS REST IN REMEMBRANCE AND PATIENCE IS THE KEY TO EVERY DOOR THAT "
    "GRATITUDE OPENS SLOWLY FOR THE ONE WHO WAITS WITH HOPE AND SO";

struct WordScreen {
  WordScreen() {
    if (kQuote.size() != 140) std::abort();
    ScreenList screens;
    screens.add("w", [this](ScreenObject& root) {
      keyboard = &addKeyboard(root);
      ScreenObject& small = root.addChild("Small");
      small.addChild("SmallField").addComponent<TextField>();
      ScreenObject& large = root.addChild("Large");
      ScreenObject& t = large.addChild("LargeField");
      t.addComponent<Image>("field");
      t.addComponent<keyboardStop>();
      t.addComponent<onSelectLevel2>();
      t.addComponent<AudioSource>();
      t.setShown(false);
      board = &root.addChild("Board").addComponent<instantiateInputLevel2>();
      board->inputField = small.findChild("SmallField");
      board->original = &t;
      board->parent = &large;
      board->smallParent = &small;
      board->keyboard = keyboard;
      board->smallArea = {0, 200, 420, 280};
      auto& mode = root.addChild("Content").addComponent<ContentLevel2>();
      mode.instantiateInput = board;
      mode.setQuote(kQuote);
    });
    game = std::make_unique<headless::HeadlessGame>(std::move(screens));
    game->start("w");
    game->step();
  }
  // The first place to type in the large word.
  TextField* firstEmpty() const {
    for (TextField* f : board->fields) {
      if (f->editable() && f->text().empty()) return f;
    }
    return nullptr;
  }
  void press(TextField* f, char32_t letter) {
    keyboard->selected.reset(f);
    keyboard->keyOf(letter)->press();
  }
  std::unique_ptr<headless::HeadlessGame> game;
  keyboardHandler* keyboard = nullptr;
  instantiateInputLevel2* board = nullptr;
};

// Baseline: one frame of the screen with nothing pressed.
void BM_WordIdleFrame(benchmark::State& state) {
  WordScreen s;
  for (auto _ : state) s.game->step();
}
BENCHMARK(BM_WordIdleFrame);

// A wrong letter: validation refuses it, nothing changes.
void BM_WordKeyRefused(benchmark::State& state) {
  WordScreen s;
  TextField* f = s.firstEmpty();
  const char32_t wrong = correctCharacter(f->owner().name()) == U'Q' ? U'X' : U'Q';
  for (auto _ : state) s.press(f, wrong);
}
BENCHMARK(BM_WordKeyRefused);

// The right letter of a place when the word still has another to fill: validation, the
// sound, propagation over the word and the move of focus.
void BM_WordKeyAccepted(benchmark::State& state) {
  WordScreen s;
  TextField* f = s.firstEmpty();
  const char32_t right = correctCharacter(f->owner().name());
  for (auto _ : state) {
    s.press(f, right);
    state.PauseTiming();
    if (s.board->finished() || f->text().empty()) {
      state.SkipWithError("the press did not fill the place, or it completed the word");
      break;
    }
    for (TextField* g : s.board->fields) {
      if (letterKey(g->owner().name()) == letterKey(f->owner().name())) {
        g->setEditable(true);
        g->setText("");
      }
    }
    s.game->audio().clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WordKeyAccepted);

// The last right letter of a word: the word shows in the small quote, its large fields
// go and the next word's are made.
void BM_WordKeyCompletes(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    WordScreen s;
    // Fill all but the last place of the first word.
    std::vector<TextField*> places;
    for (TextField* f : s.board->fields) {
      if (f->editable()) places.push_back(f);
    }
    for (std::size_t i = 0; i + 1 < places.size(); ++i) {
      if (places[i]->text().empty()) {
        s.press(places[i], correctCharacter(places[i]->owner().name()));
      }
    }
    TextField* last = s.firstEmpty();
    const char32_t letter = correctCharacter(last->owner().name());
    state.ResumeTiming();
    s.press(last, letter);
    state.PauseTiming();
    s.game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WordKeyCompletes);

}  // namespace
}  // namespace lq::puzzle

BENCHMARK_MAIN();
