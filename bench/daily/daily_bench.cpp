// The daily quote's costs: opening the calendar and the statistics screen with a year of
// days played and statistics stored, next to opening the hub and an idle hub frame in the
// same run; and making a share picture (drawing it at 1080 x 1350 and encoding the PNG).
// LQ_SHARE_OUT=FILE.png keeps the last picture made, to look at.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "backends/headless/headless_game.h"
#include "backends/sdl/desktop_share.h"
#include "backends/sdl/png_writer.h"
#include "daily/daily_history.h"
#include "daily/statistics.h"
#include "progress/chapters.h"
#include "progress/pref_keys.h"
#include "screens/daily_screens.h"
#include "screens/game_screens.h"
#include "screens/screen_names.h"
#include "screens/share_button.h"
#include "screens/theme.h"

namespace {

namespace names = lq::screens::names;

// Built in memory on the first call and kept for the whole run, so later benchmarks get the same
// object.
const lq::content::Content& fullContent() {
  static const lq::content::Content c = [] {
    lq::content::Content out;
    for (const lq::Chapter& ch : lq::kChapters) {
      lq::content::Chapter chapter{std::string(ch.key), {}};
      for (int i = 0; i < ch.length; ++i) {
        lq::content::Level l;
        // The number and the chapter key make each quote differ from the others.
        l.quote = "Let every quote of this chapter be as long as a usual verse is, number " +
                  std::to_string(i + 1) + " of " + std::string(ch.key);
        l.author = "Proverbs 3:" + std::to_string(i + 1);
        chapter.levels.push_back(std::move(l));
      }
      out.chapters.push_back(std::move(chapter));
    }
    return out;
  }();
  return c;
}

// A year up to the headless clock's day: most days solved, some late, some started.
void storeAYear(lq::Prefs& prefs) {
  lq::daily::History h;
  const lq::daily::Date today{2026, 12, 23};
  // Runs from the oldest day to today, 366 days with both ends. The test by 9 comes first: i = 31
  // fits both patterns and is only started, i = 10 is solved late, with today as its solving day,
  // and i = 9 is solved on its own day.
  for (int i = 365; i >= 0; --i) {
    const lq::daily::Date d = lq::daily::addDays(today, -i);
    if (i % 9 == 4) {
      lq::daily::recordProgress(h, d, 40);
    } else {
      lq::daily::recordSolve(h, d, i % 7 == 3 ? today : d, 0, 60 + i);
    }
  }
  prefs.setText(lq::keys::kDailyDays, lq::daily::writeHistory(h));
  lq::daily::PlayStats s;
  // Lengths cycle through 30 to 119 letters: i = 89 gives 119 and i = 90 starts again at 30.
  for (int i = 0; i < 400; ++i)
    s.addSolve(lq::daily::Mode::Main, std::string(30 + i % 90, 'a'), 50 + i);
  lq::daily::saveStats(prefs, s);
  for (const lq::Chapter& ch : lq::kChapters) {
    // Half of each chapter, rounded down: a length of 11 stores five marks.
    prefs.setText(ch.levelKey, std::string(static_cast<std::size_t>(ch.length / 2), '1'));
  }
}

struct Game {
  // Declared before the game, which is given its address, so the theme is destroyed after it.
  lq::screens::Theme theme;
  std::unique_ptr<lq::headless::HeadlessGame> game;
  Game() {
    game = std::make_unique<lq::headless::HeadlessGame>(lq::screens::gameScreens(fullContent()),
                                                        nullptr, &theme);
    // Stored before the start, so the first hub already opens on the full year.
    storeAYear(game->prefs());
    game->start(names::kHub);
    game->step();
  }
};

// Each pass asks for the screen and steps one frame to bring it up. From the second pass on, the
// screen replaces itself rather than the hub.
void openScreen(benchmark::State& state, std::string_view screen) {
  Game g;
  for (auto _ : state) {
    g.game->runtime().loadScreen(screen);
    g.game->step();
  }
}

void BM_HubFrame(benchmark::State& state) {
  Game g;
  // Thirty untimed frames keep the hub's opening out of the idle figure.
  g.game->step(30);
  for (auto _ : state) g.game->step();
}
BENCHMARK(BM_HubFrame)->Unit(benchmark::kMicrosecond);

void BM_OpenHubWithAYear(benchmark::State& state) {
  openScreen(state, names::kHub);
}
BENCHMARK(BM_OpenHubWithAYear)->Unit(benchmark::kMicrosecond);

void BM_OpenCalendarWithAYear(benchmark::State& state) {
  openScreen(state, names::kCalendar);
}
BENCHMARK(BM_OpenCalendarWithAYear)->Unit(benchmark::kMicrosecond);

void BM_OpenStatisticsWithAYear(benchmark::State& state) {
  openScreen(state, names::kStatistics);
}
BENCHMARK(BM_OpenStatisticsWithAYear)->Unit(benchmark::kMicrosecond);

void BM_SharePicture(benchmark::State& state) {
  lq::headless::RecordingLog log;
  // Needs at least four chapters and eight levels in the fourth. Index 7 is the level numbered 8,
  // which matches the author line given here.
  const lq::SharePicture p = lq::screens::sharePictureIn(
      {fullContent().chapters[3].levels[7].quote, "Proverbs 3:8", 360, 84}, state.range(0) != 0);
  std::vector<std::uint8_t> png;
  for (auto _ : state) {
    auto image = lq::sdl::drawSharePicture(p, log);
    if (!image) {
      state.SkipWithError("no picture");
      return;
    }
    png = lq::sdl::encodePng(*image);
    benchmark::DoNotOptimize(png.data());
  }
  // Outside the timed loop, so writing the file costs the result nothing. Both arguments use the
  // same path, so the later run's picture is the one left.
  if (const char* out = std::getenv("LQ_SHARE_OUT")) {
    std::string error;
    lq::sdl::writePng(out, *lq::sdl::drawSharePicture(p, log), error);
  }
}
BENCHMARK(BM_SharePicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
