// The frames in which an outside service's callback runs, next to an idle frame of the same
// screen and to the frame budget (16.7 ms at 60 frames a second; the goal is 2 %, 0.33 ms):
// the press that puts the house advert's card up, the frame that delivers the reward and
// the one that delivers the next advert's load, and a follow-reward press.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "backends/headless/headless_game.h"
#include "content/content_folder.h"
#include "platform/widgets.h"
#include "screens/game_screens.h"
#include "screens/house_ad_card.h"
#include "screens/screen_names.h"
#include "screens/theme.h"
#include "services/ad_elements.h"
#include "services/house_ads.h"

namespace {

namespace names = lq::screens::names;
using Clock = std::chrono::steady_clock;
constexpr double kBudgetSeconds = 1.0 / 60.0;

const lq::content::Content& shipped() {
  static const lq::content::Content c =
      lq::content::loadContentFolder("assets/content").content.value_or(lq::content::Content{});
  return c;
}

struct Game {
  lq::headless::RecordingLog log;
  lq::services::HouseAds ads{log};
  lq::screens::Theme theme;
  std::unique_ptr<lq::headless::HeadlessGame> game;
  Game() {
    game = std::make_unique<lq::headless::HeadlessGame>(lq::screens::gameScreens(shipped()),
                                                        nullptr, &theme, &ads);
    lq::screens::attachHouseAds(ads, game->runtime(), shipped());
    game->start(names::kAbout);
    game->step(3);
  }
};

// Times one frame (or one tap and its frame) per iteration; what leads up to it is not timed.
template <class Setup, class Frame>
void timeFrames(benchmark::State& state, Game& g, Setup setup, Frame frame) {
  double total = 0;
  for (auto _ : state) {
    setup();
    const auto t0 = Clock::now();
    frame();
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    total += s;
    state.SetIterationTime(s);
  }
  const double mean = state.iterations() ? total / static_cast<double>(state.iterations()) : 0;
  state.counters["budget_%"] = 100.0 * mean / kBudgetSeconds;
  benchmark::DoNotOptimize(g.game->drawList().items.size());
}

void BM_IdleFrameOfTheAboutScreen(benchmark::State& state) {
  Game g;
  timeFrames(
      state, g, [] {}, [&] { g.game->step(); });
}
BENCHMARK(BM_IdleFrameOfTheAboutScreen)->UseManualTime();

// The press on the reward button: the show request and the card built over the screen.
void BM_PressThatPutsTheCardUp(benchmark::State& state) {
  Game g;
  auto close = [&] {
    if (auto* b = g.game->find<lq::Button>(lq::screens::kHouseAdClose)) {
      b->press();
      g.game->step(3);  // the skip delivered, the next advert asked for
    }
    // A skipped card leaves the button off until the screen is made again.
    g.game->runtime().loadScreen(names::kAbout);
    g.game->step(4);
  };
  double shown = 0;
  timeFrames(state, g, close, [&] {
    g.game->tap("WatchAdvertButton");
    shown += g.game->find(lq::screens::kHouseAdCard) != nullptr;
  });
  // 1 when every press put a card up.
  state.counters["shown"] =
      shown / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}
BENCHMARK(BM_PressThatPutsTheCardUp)->UseManualTime();

// The frame that delivers a watched card's completion (the reward paid and stored, the
// next advert asked for), then the frame that delivers that advert's load.
void BM_FramesDeliveringTheReward(benchmark::State& state) {
  Game g;
  auto watched = [&] {
    g.game->step(2);  // the next advert's load from the last round
    g.game->tap("WatchAdvertButton");
    auto* card = g.game->find(lq::screens::kHouseAdCard);
    if (!card) return;
    g.game->frameTime = 0.25f;
    g.game->step(static_cast<int>(g.ads.rewardedSeconds / 0.25f) + 2);
    g.game->frameTime = 1.0f / 60;
    g.game->find<lq::Button>(lq::screens::kHouseAdCollect)->press();
  };
  double paid = 0;
  lq::Prefs& prefs = g.game->prefs();
  timeFrames(state, g, watched, [&] {
    const int before = prefs.getInt("coins", 0);
    g.game->step(2);
    paid += prefs.getInt("coins", 0) > before;
  });
  // 1 when every round paid its reward.
  state.counters["paid"] =
      paid / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}
BENCHMARK(BM_FramesDeliveringTheReward)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
