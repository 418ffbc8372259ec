// Creating the board and pressing a key, against the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "backends/headless/headless_game.h"
#include "platform/button.h"
#include "progress/pref_keys.h"
#include "puzzle/board.h"
#include "puzzle/board_layout.h"
#include "puzzle/letter_size.h"
#include "puzzle/puzzle_screen.h"
#include "puzzle/redaction.h"

namespace lq::puzzle {
namespace {

std::string quoteOf(std::size_t length) {
  static const std::string words =
      "the heart finds rest in remembrance and patience is the key to every door that "
      "gratitude opens slowly ";
  std::string q;
  while (q.size() < length) q += words;
  q.resize(length);
  return q;
}

// Redaction and layout alone: what the board computes before it makes any field.
void BM_RedactAndLayout(benchmark::State& state) {
  const std::u32string text = boardText(quoteOf(static_cast<std::size_t>(state.range(0))));
  headless::ScriptedRandom random(3);
  const LetterSize size = letterSizeFor(22);
  for (auto _ : state) {
    const Redaction r = redact(text, 5, random);
    BoardLayout layout =
        layoutBoard(r.Redactedtext, {460, 560, size.xChange, size.sizeOfChar}, r.corText);
    benchmark::DoNotOptimize(layout);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RedactAndLayout)->Arg(50)->Arg(300)->Arg(3000)->Complexity();

struct Screen {
  // `keep`: unsolved boards kept in the store (the player's switch).
  explicit Screen(std::size_t length, bool keep = false) {
    ScreenList screens;
    screens.add("Menu", [](ScreenObject&) {});
    screens.add("Puzzle", [](ScreenObject& root) { buildPuzzleScreen(root); });
    game = std::make_unique<headless::HeadlessGame>(std::move(screens));
    game->start("Menu");
    game->prefs().setInt(keys::kKeepBoards, keep ? 1 : 0);
    staticData& r = game->runtime().shared<staticData>();
    r.theme = "mind";
    r.level = 1;
    r.redactNum = 5;
    r.quote = quoteOf(length);
  }
  void load() {
    game->runtime().loadScreen(game->runtime().currentScreen() == "Puzzle" ? "Menu" : "Puzzle");
    game->step();
  }
  std::unique_ptr<headless::HeadlessGame> game;
};

// The whole puzzle screen load with the board's creation (redaction, layout, one copied
// field per character): the frame in which the screen appears.
void BM_PuzzleScreenLoad(benchmark::State& state) {
  Screen s(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    s.load();  // to the puzzle
    state.PauseTiming();
    s.load();  // and back to the empty menu
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PuzzleScreenLoad)
    ->Arg(50)
    ->Arg(300)
    ->Arg(3000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

struct PressSetup {
  explicit PressSetup(std::size_t length, bool keep = false) : s(length, keep) {
    s.load();
    board = s.game->find<instantiateInputField>(names::kBoard);
    keyboard = s.game->find<keyboardHandler>(names::kKeyboard);
    // The hidden field in the middle of the board, and two letters to alternate.
    for (keyboardStop* f : board->liveFields()) {
      if (f->editable()) target = f;
      if (target && f->editable() && &f->owner() != &target->owner()) break;
    }
  }
  void press(char letter) {
    keyboard->selected.reset(target);
    keyboard->keyOf(static_cast<char32_t>(letter))->press();
  }
  Screen s;
  instantiateInputField* board = nullptr;
  keyboardHandler* keyboard = nullptr;
  keyboardStop* target = nullptr;
};

// One key press: validation, propagation to every linked field, the solve check over the
// whole board, and the focus search (the focus itself moves at the end of the frame).
void BM_KeyPress(benchmark::State& state) {
  PressSetup p(static_cast<std::size_t>(state.range(0)));
  bool flip = false;
  for (auto _ : state) {
    p.press(flip ? 'Q' : 'X');
    flip = !flip;
    state.PauseTiming();
    p.s.game->step();           // lets the focus move, so no waits pile up
    p.s.game->audio().clear();  // the recorder would otherwise grow without end
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_KeyPress)->Arg(50)->Arg(300)->Arg(3000)->Complexity();

// The same press with the frame that follows it (the focus move, every component's
// update and the draw list): what one key costs the frame it happens in.
void BM_KeyPressWithFrame(benchmark::State& state) {
  PressSetup p(static_cast<std::size_t>(state.range(0)));
  bool flip = false;
  for (auto _ : state) {
    p.press(flip ? 'Q' : 'X');
    flip = !flip;
    p.s.game->step();
    state.PauseTiming();
    p.s.game->audio().clear();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_KeyPressWithFrame)->Arg(50)->Arg(300)->Arg(3000)->Complexity();

// A key press's frame with the board kept (1) or not (0): keeping it stores what the board
// shows after the press.
void BM_KeyPressFrameKeepingTheBoard(benchmark::State& state) {
  PressSetup p(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
  bool flip = false;
  for (auto _ : state) {
    p.press(flip ? 'Q' : 'X');
    flip = !flip;
    p.s.game->step();
    state.PauseTiming();
    p.s.game->audio().clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_KeyPressFrameKeepingTheBoard)->ArgsProduct({{50, 300, 3000}, {0, 1}});

// Opening the level fresh (0) or from a kept board with a letter typed (1). Both hide the
// same five letters (t, h, e, a, r), so they build the same board.
void BM_PuzzleScreenLoadResumed(benchmark::State& state) {
  const bool resumed = state.range(1) != 0;
  const std::vector<int> picks = {0, 1, 2, 6, 7};
  Screen s(static_cast<std::size_t>(state.range(0)), true);
  s.game->random().script(picks);
  s.load();  // to the puzzle
  auto* keyboard = s.game->find<keyboardHandler>(names::kKeyboard);
  for (keyboardStop* f : s.game->find<instantiateInputField>(names::kBoard)->liveFields()) {
    if (!f->editable()) continue;
    keyboard->selected.reset(f);
    keyboard->keyOf(U'X')->press();
    break;
  }
  s.game->step();
  if (!resumed) s.game->prefs().setInt(keys::kKeepBoards, 0);
  s.load();  // back to the menu
  for (auto _ : state) {
    if (!resumed) {
      state.PauseTiming();
      s.game->random().script(picks);
      state.ResumeTiming();
    }
    s.load();  // to the puzzle
    state.PauseTiming();
    s.load();
    s.game->audio().clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PuzzleScreenLoadResumed)
    ->ArgsProduct({{50, 300, 3000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lq::puzzle

BENCHMARK_MAIN();
