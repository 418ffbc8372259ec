// Frames of the game's motion, update and draw list, next to the same screens at rest: the
// hub while its list scrolls (items passing the marker, fades running) and the completed
// panel while the longest shipped quote's letters gather. The budget of a frame at 60 Hz is
// 16.7 ms; each should stay under 1 % of it (167 us).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "backends/headless/headless_game.h"
#include "content/content_folder.h"
#include "platform/scroll_view.h"
#include "progress/success_setting.h"
#include "puzzle/board.h"
#include "puzzle/puzzle_screen.h"
#include "screens/game_screens.h"
#include "screens/hub_list.h"
#include "screens/screen_names.h"
#include "screens/theme.h"

namespace {

namespace names = lq::screens::names;

const lq::content::Content& shipped() {
  static const lq::content::Content c =
      lq::content::loadContentFolder("assets/content").content.value_or(lq::content::Content{});
  return c;
}

struct Game {
  Game() {
    game = std::make_unique<lq::headless::HeadlessGame>(lq::screens::gameScreens(shipped()),
                                                        nullptr, &theme);
  }
  lq::screens::Theme theme;
  std::unique_ptr<lq::headless::HeadlessGame> game;
};

struct Hub : Game {
  Hub() {
    game->prefs().setInt("gameStage", 1);
    game->prefs().setText("mindlevel", std::string(11, '1'));
    game->start(names::kHub);
    game->stepSeconds(2);
    view = game->runtime().screenRoot()->find<lq::ScrollView>(names::kHubList);
  }
  lq::ScrollView* view = nullptr;
};

// The list swept up and down at 12 units a frame, so an item passes the marker every eight
// frames and the fades of the items that come and go keep running.
void BM_HubFrameWhileScrolling(benchmark::State& state) {
  Hub h;
  if (!h.view) {
    state.SkipWithError("no list on the hub");
    return;
  }
  float dir = 12;
  for (auto _ : state) {
    if (h.view->offset() >= h.view->maxOffset()) dir = -12;
    if (h.view->offset() <= 0) dir = 12;
    h.view->scrollBy(dir);
    h.game->step();
    benchmark::DoNotOptimize(h.game->drawList().items.data());
  }
}
BENCHMARK(BM_HubFrameWhileScrolling)->Unit(benchmark::kMicrosecond);

void BM_HubFrameAtRest(benchmark::State& state) {
  Hub h;
  h.game->stepSeconds(3);
  for (auto _ : state) {
    h.game->step();
    benchmark::DoNotOptimize(h.game->drawList().items.data());
  }
}
BENCHMARK(BM_HubFrameAtRest)->Unit(benchmark::kMicrosecond);

std::string longestQuote() {
  std::string best;
  for (const auto& c : shipped().chapters)
    for (const auto& l : c.levels)
      if (l.quote.size() > best.size()) best = l.quote;
  return best;
}

// The longest quote solved at size 30 (laid out at 22), its completed panel up.
struct Solved : Game {
  Solved() { game->prefs().setInt("sizeOfChar", 30); }
  lq::progress::successSetting* solve() {
    game->start(names::kHub);
    auto& record = game->runtime().shared<lq::puzzle::staticData>();
    record.theme = "mind";
    record.level = 1;
    record.quote = longestQuote();
    record.redactNum = 99;
    game->runtime().loadScreen(names::kPuzzle);
    game->step(2);
    auto* board = game->find<lq::puzzle::instantiateInputField>(lq::puzzle::names::kBoard);
    for (lq::puzzle::keyboardStop* f : board->liveFields()) {
      if (f->editable() && f->text().empty()) {
        const std::string name = f->owner().name();
        f->setText(std::string(1, name[1]));
      }
    }
    game->step();
    return game->find<lq::progress::successSetting>(names::kClosingFigure);
  }
};

// Frames of the gathering from its first: a run that ends starts again (untimed).
void BM_LetterGatherFrameLongestQuote(benchmark::State& state) {
  Solved s;
  lq::progress::successSetting* figure = s.solve();
  if (!figure || !figure->animating()) {
    state.SkipWithError("the letters did not gather");
    return;
  }
  for (auto _ : state) {
    if (!figure->animating()) {
      state.PauseTiming();
      figure = s.solve();
      state.ResumeTiming();
    }
    s.game->step();
    benchmark::DoNotOptimize(s.game->drawList().items.data());
  }
}
BENCHMARK(BM_LetterGatherFrameLongestQuote)->Unit(benchmark::kMicrosecond);

void BM_CompletedPanelAtRest(benchmark::State& state) {
  Solved s;
  s.solve();
  s.game->stepSeconds(30);
  for (auto _ : state) {
    s.game->step();
    benchmark::DoNotOptimize(s.game->drawList().items.data());
  }
}
BENCHMARK(BM_CompletedPanelAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
