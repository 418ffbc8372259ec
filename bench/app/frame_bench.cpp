// What an idle frame of the real game costs on the desktop loop's path: one runtime step
// and the comparison with the frame last shown (nothing is drawn when it is the same).
// Next to the 16.7 ms frame budget this is what the idle CPU figure is made of.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/autoplay.h"
#include "backends/headless/headless_game.h"
#include "content/content_folder.h"
#include "progress/chapters.h"
#include "screens/game_screens.h"
#include "screens/screen_names.h"
#include "screens/theme.h"

namespace {

const lq::content::Content& shipped() {
  static const lq::content::Content c = [] {
    const auto dir = lq::content::findContentDir();
    auto loaded = lq::content::loadContentFolder(dir ? *dir : "assets/content");
    return loaded.content.value_or(lq::content::Content{});
  }();
  return c;
}

struct Game {
  Game() {
    for (const lq::Chapter& c : lq::kChapters) game->prefs().setText(c.lockKey, "unlocked");
  }
  lq::screens::Theme theme;
  std::unique_ptr<lq::headless::HeadlessGame> game = std::make_unique<lq::headless::HeadlessGame>(
      lq::screens::gameScreens(shipped()), nullptr, &theme);
};

void idleFrames(benchmark::State& state, Game& g) {
  lq::DrawList shown = g.game->drawList();
  long redrawn = 0;
  for (auto _ : state) {
    g.game->step();
    const lq::DrawList& list = g.game->drawList();
    if (!(list.items == shown.items) || !(list.clearColor == shown.clearColor)) {
      shown = list;
      ++redrawn;
    }
  }
  state.counters["redrawn"] = static_cast<double>(redrawn);
}

void BM_IdleFrameHub(benchmark::State& state) {
  Game g;
  g.game->start(lq::screens::names::kHub);
  g.game->stepSeconds(2);
  idleFrames(state, g);
}
BENCHMARK(BM_IdleFrameHub)->Unit(benchmark::kMicrosecond);

// The first mind level as the bot opens it, with one letter typed.
void BM_IdleFramePuzzle(benchmark::State& state) {
  Game g;
  g.game->start(lq::screens::names::kHub);
  lq::app::AutoplayLimits limits;
  limits.holdAt = lq::app::ShotMoment::Typing;
  limits.holdFrames = 1;
  lq::app::Autoplay bot(g.game->runtime(), {"mind", 1}, limits);
  for (int i = 0; i < 2000 && bot.heldNow() != lq::app::ShotMoment::Typing; ++i) {
    g.game->step();
    bot.afterFrame();
  }
  if (bot.heldNow() != lq::app::ShotMoment::Typing) {
    state.SkipWithError("the bot did not reach the puzzle");
    return;
  }
  g.game->stepSeconds(2);
  idleFrames(state, g);
}
BENCHMARK(BM_IdleFramePuzzle)->Unit(benchmark::kMicrosecond);

// The whole QA run of one level, headless: hub, chapter, transition, solve, return.
void BM_AutoplayFirstMindLevel(benchmark::State& state) {
  for (auto _ : state) {
    Game g;
    g.game->start(lq::screens::names::kHub);
    lq::app::Autoplay bot(g.game->runtime(), {"mind", 1});
    while (bot.afterFrame() == lq::app::AutoplayStatus::Running) g.game->step();
    if (bot.status() != lq::app::AutoplayStatus::Done) state.SkipWithError("the bot failed");
  }
}
BENCHMARK(BM_AutoplayFirstMindLevel)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
