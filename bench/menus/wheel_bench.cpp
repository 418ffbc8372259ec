// A frame of a chapter wheel (update and draw list) while every ring moves, next to an
// idle frame of the same screen. The budget of a frame at 60 Hz is 16.7 ms; the wheel's
// share should stay far under 1 % of it (167 us).
#include <benchmark/benchmark.h>

#include <memory>

#include "backends/headless/headless_game.h"
#include "content/content_folder.h"
#include "menus/menu_wheel.h"
#include "screens/game_screens.h"
#include "screens/screen_names.h"
#include "screens/theme.h"

namespace {

const lq::content::Content& shipped() {
  static const lq::content::Content c =
      lq::content::loadContentFolder("assets/content").content.value_or(lq::content::Content{});
  return c;
}

struct Wheel {
  explicit Wheel(int stage) {
    game->prefs().setText("mindlevel", std::string(31, '1'));
    game->prefs().setInt("wheelLevelDivision", stage);
    game->start(lq::screens::names::chapterScreen("mind"));
    game->stepSeconds(2);
    wheel = game->runtime().screenRoot()->getComponentInChildren<lq::menus::newDesign>();
  }
  lq::screens::Theme theme;
  std::unique_ptr<lq::headless::HeadlessGame> game = std::make_unique<lq::headless::HeadlessGame>(
      lq::screens::gameScreens(shipped()), nullptr, &theme);
  lq::menus::newDesign* wheel = nullptr;
};

// The sub-wheel open with its level buttons pulsing: every ring is set back before each
// frame so the menu ring drains, the open segment's ring rises and the others' fall.
void BM_WheelFrameEveryRingMoving(benchmark::State& state) {
  Wheel w(4);
  if (!w.wheel) {
    state.SkipWithError("no wheel on the chapter screen");
    return;
  }
  for (auto _ : state) {
    w.wheel->indicaterTimer = 0.5f;
    w.wheel->timingDelay = 3;
    w.wheel->timingDelayLevel = 2;
    for (float& v : w.wheel->indicaterTimerLevel) v = 0.2f;
    w.game->step();
    benchmark::DoNotOptimize(w.game->drawList().items.data());
  }
}
BENCHMARK(BM_WheelFrameEveryRingMoving)->Unit(benchmark::kMicrosecond);

// The main wheel out, its rings rising from empty each frame.
void BM_WheelFrameMainRingRising(benchmark::State& state) {
  Wheel w(0);
  if (!w.wheel) {
    state.SkipWithError("no wheel on the chapter screen");
    return;
  }
  for (auto _ : state) {
    w.wheel->indicaterTimer = 0;
    w.wheel->timingDelay = 3;
    w.game->step();
    benchmark::DoNotOptimize(w.game->drawList().items.data());
  }
}
BENCHMARK(BM_WheelFrameMainRingRising)->Unit(benchmark::kMicrosecond);

// The baseline: the same screen at rest.
void BM_WheelFrameAtRest(benchmark::State& state) {
  Wheel w(4);
  w.game->stepSeconds(5);
  for (auto _ : state) {
    w.game->step();
    benchmark::DoNotOptimize(w.game->drawList().items.data());
  }
}
BENCHMARK(BM_WheelFrameAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
