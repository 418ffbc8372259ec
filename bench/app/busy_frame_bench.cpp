// A whole frame of the busiest screen against the 16.7 ms frame budget: the puzzle screen
// with the longest shipped quote at the largest letters, the clue row on, during the
// check hint's highlight. One frame is the runtime step, the draw list, drawing it and
// presenting it. Frame time does not advance, so the highlight lasts the whole run. The
// ripples run is what an animating frame costs: a little of the screen changes each frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "backends/headless/headless_game.h"
#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_window.h"
#include "content/content_folder.h"
#include "progress/pref_keys.h"
#include "puzzle/board.h"
#include "puzzle/hint_controls.h"
#include "puzzle/keyboard_handler.h"
#include "puzzle/level_record.h"
#include "puzzle/puzzle_screen.h"
#include "screens/game_screens.h"
#include "screens/screen_names.h"
#include "screens/theme.h"

namespace {

using namespace lq;

class QuietLog : public Log {
 public:
  void info(std::string_view) override {}
  void error(std::string_view) override {}
};

const content::Content& shipped() {
  static const content::Content c = [] {
    const auto dir = content::findContentDir();
    auto loaded = content::loadContentFolder(dir ? *dir : "assets/content");
    return loaded.content.value_or(content::Content{});
  }();
  return c;
}

struct BusiestScreen {
  screens::Theme theme;
  std::unique_ptr<headless::HeadlessGame> game =
      std::make_unique<headless::HeadlessGame>(screens::gameScreens(shipped()), nullptr, &theme);

  // False when the screen could not be brought to the highlight.
  bool open() {
    Prefs& prefs = game->prefs();
    prefs.setInt(keys::kSizeOfChar, 30);
    prefs.setInt(keys::kShowFieldsUnder, 1);
    prefs.setInt(keys::kCoins, 1000);
    // Past the guidance, so both hint buttons are shown from the start.
    prefs.setFloat(keys::kGeneralPops, 1.0f);
    if (!game->start(screens::names::kHub)) return false;
    const content::Level* longest = nullptr;
    for (const content::Chapter& c : shipped().chapters)
      for (const content::Level& l : c.levels)
        if (!longest || l.quote.size() > longest->quote.size()) longest = &l;
    if (!longest) return false;
    auto& record = game->runtime().shared<puzzle::staticData>();
    record.theme = "mind";
    record.level = 1;
    record.quote = longest->quote;
    record.author = longest->author;
    record.redactNum = 8;
    game->runtime().loadScreen(screens::names::kPuzzle);
    game->stepSeconds(2);
    auto* board = game->find<puzzle::instantiateInputField>(puzzle::names::kBoard);
    auto* keys = game->find<puzzle::keyboardHandler>(puzzle::names::kKeyboard);
    if (!board || !keys) return false;
    // Some letters right and one wrong, so the check has both to show.
    int typed = 0;
    for (puzzle::keyboardStop* f : board->liveFields()) {
      if (!f->editable() || !f->text().empty()) continue;
      const char right = f->owner().name()[1];
      const char letter = typed == 3 ? (right == 'Z' ? 'Y' : static_cast<char>(right + 1)) : right;
      game->tap(f->owner());
      if (ScreenObject* key = game->find(puzzle::names::keyName(letter))) game->tap(*key);
      game->step();
      if (++typed == 4) break;
    }
    game->stepSeconds(1);
    if (!game->tap(puzzle::names::kRevealHint)) return false;
    game->step();
    game->frameTime = 0;
    return true;
  }
};

enum class Redraw { WhenChanged, EveryFrame, Ripples };

// Two rings that grow a little every frame, as a tap's ripple and a pulse do, far apart
// on the screen: every frame needs new ring pictures and draws two small parts again.
void addRipples(DrawList& list, int frame) {
  const float grow = static_cast<float>(frame % 400) / 8;
  list.items.push_back(RingDraw{120, 150, 10 + grow, 6 + grow, 1, {0.6f, 0.4f, 0.2f, 0.5f}});
  list.items.push_back(RingDraw{360, 700, 5 + grow / 2, 0, 1, {0.2f, 0.5f, 0.3f, 0.8f}});
}

void busiestFrame(benchmark::State& state, SDL_Renderer* target, QuietLog& log, Redraw redraw) {
  BusiestScreen s;
  if (!s.open()) {
    state.SkipWithError("the puzzle screen did not reach the highlight");
    return;
  }
  sdl::SdlRenderer renderer(target, log);
  renderer.draw(s.game->drawList());  // the caches filled, as by every frame before
  renderer.present();
  bool flip = false;
  int frame = 0;
  for (auto _ : state) {
    s.game->step();
    if (redraw == Redraw::Ripples) {
      DrawList list = s.game->drawList();
      addRipples(list, ++frame);
      renderer.draw(list);
    } else if (redraw == Redraw::EveryFrame) {
      // A list that differs from the last one in a way no pixel shows: the whole frame is
      // drawn again, as when everything on screen moves.
      DrawList list = s.game->drawList();
      list.clearColor.a = (flip = !flip) ? 0.999f : 1.0f;
      renderer.draw(list);
    } else {
      renderer.draw(s.game->drawList());
    }
    renderer.present();
  }
  state.counters["items"] = static_cast<double>(s.game->drawList().items.size());
  state.counters["drawn"] = static_cast<double>(renderer.layerDraws());
  state.counters["partly"] = static_cast<double>(renderer.partialDraws());
}

void BM_BusiestFrameSoftware(benchmark::State& state) {
  QuietLog log;
  auto canvas = sdl::SoftwareCanvas::create({480, 854}, log);
  if (!canvas) {
    state.SkipWithError("no software renderer");
    return;
  }
  busiestFrame(state, canvas->renderer(), log, static_cast<Redraw>(state.range(0)));
}
// 0: the frame as the game shows it (drawn when it changes); 1: drawn anew every frame;
// 2: two growing rings far apart drawn over it every frame.
BENCHMARK(BM_BusiestFrameSoftware)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The window's own renderer: OpenGL under Xvfb (Mesa) or on a desktop; needs a display.
void BM_BusiestFrameWindow(benchmark::State& state) {
  QuietLog log;
  sdl::WindowOptions options;
  options.title = "Lumenquill bench";
  options.fit = sdl::DisplayFit::Exact;
  auto window = sdl::SdlWindow::open(options, log);
  if (!window) {
    state.SkipWithError("no display");
    return;
  }
  busiestFrame(state, window->renderer(), log, static_cast<Redraw>(state.range(0)));
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(window->renderer(), &info);
  state.SetLabel(info.name ? info.name : "?");
}
BENCHMARK(BM_BusiestFrameWindow)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
