// The collections' costs next to the frame budget (16.7 ms): opening the bookmark list with
// every level of every chapter bookmarked, against opening the hub in the same run; a press
// of the remembrance counter's button with its frame, against an idle frame of that screen.
#include <benchmark/benchmark.h>

#include <memory>

#include "backends/headless/headless_game.h"
#include "collections/thikr.h"
#include "platform/button.h"
#include "progress/chapters.h"
#include "screens/game_screens.h"
#include "screens/screen_names.h"
#include "screens/theme.h"

namespace {

namespace names = lq::screens::names;

// Every chapter at its full length, each quote of a usual size.
const lq::content::Content& fullContent() {
  static const lq::content::Content c = [] {
    lq::content::Content out;
    for (const lq::Chapter& ch : lq::kChapters) {
      lq::content::Chapter chapter{std::string(ch.key), {}};
      for (int i = 0; i < ch.length; ++i) {
        lq::content::Level l;
        l.quote = "Let every quote of this chapter be as long as a usual verse is, number " +
                  std::to_string(i + 1);
        l.author = "Proverbs 3:" + std::to_string(i + 1);
        chapter.levels.push_back(std::move(l));
      }
      out.chapters.push_back(std::move(chapter));
    }
    return out;
  }();
  return c;
}

struct Game {
  lq::screens::Theme theme;
  std::unique_ptr<lq::headless::HeadlessGame> game;
  Game() {
    game = std::make_unique<lq::headless::HeadlessGame>(lq::screens::gameScreens(fullContent()),
                                                        nullptr, &theme);
  }
};

// One opening: the load at the end of a frame, the list built from the store, the first
// draw list.
void openScreen(benchmark::State& state, std::string_view screen, bool allBookmarked) {
  Game g;
  if (allBookmarked) {
    for (const lq::Chapter& ch : lq::kChapters) {
      g.game->prefs().setText(ch.savesKey, std::string(static_cast<std::size_t>(ch.length), '1'));
    }
  }
  g.game->start(names::kHub);
  g.game->step();
  for (auto _ : state) {
    g.game->runtime().loadScreen(screen);
    g.game->step();
  }
}

void BM_OpenHub(benchmark::State& state) {
  openScreen(state, names::kHub, false);
}
BENCHMARK(BM_OpenHub)->Unit(benchmark::kMicrosecond);

void BM_OpenBookmarkListEmpty(benchmark::State& state) {
  openScreen(state, names::kBookmarks, false);
}
BENCHMARK(BM_OpenBookmarkListEmpty)->Unit(benchmark::kMicrosecond);

void BM_OpenBookmarkListAll636(benchmark::State& state) {
  openScreen(state, names::kBookmarks, true);
}
BENCHMARK(BM_OpenBookmarkListAll636)->Unit(benchmark::kMicrosecond);

// The counter in reward mode, so presses walk the milestones and pay gifts now and then.
void counterFrames(benchmark::State& state, bool pressing) {
  Game g;
  g.game->start(names::kRemembrance);
  g.game->step();
  auto* button = g.game->find<lq::Button>(names::kCountButton);
  if (!button) {
    state.SkipWithError("no count button");
    return;
  }
  for (auto _ : state) {
    if (pressing) button->press();
    g.game->step();
  }
  if (auto* counter = g.game->find<lq::collections::thikr>(names::kCounterScreen)) {
    state.counters["presses"] = counter->countNum;
  }
}

void BM_CounterIdleFrame(benchmark::State& state) {
  counterFrames(state, false);
}
BENCHMARK(BM_CounterIdleFrame)->Unit(benchmark::kMicrosecond);

// One press: the count, ring, set and gift steps, the frame's updates and its draw list.
void BM_CounterPressFrame(benchmark::State& state) {
  counterFrames(state, true);
}
BENCHMARK(BM_CounterPressFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
