// One frame of a screen with 1,000 objects: updates, sequences, repeating calls, the
// draw list. The budget is 16.7 ms a frame.
#include <benchmark/benchmark.h>

#include "backends/headless/headless_game.h"
#include "platform/widgets.h"

namespace lq {
namespace {

enum class Call { Pulse };

// The load on an object: an update, a sequence and a repeating call, so the measured frame
// includes all three kinds of work.
struct Busy : ComponentOf<Busy> {
  float t = 0;
  int pulses = 0;
  void onCreate() override {
    startSequence(loop());
    invokeRepeating(Call::Pulse, 0.1f, 0.1f, [this] { ++pulses; });
  }
  void update(float dt) override { t += dt; }
  Sequence loop() {
    // Suspends on each pass and never finishes, so the sequence stays alive for the whole run.
    for (;;) co_await waitSeconds(0.05f);
  }
};

ScreenList thousandObjects() {
  ScreenList screens;
  screens.add("bench", [](ScreenObject& root) {
    // 40 rows of 24 children make 960 objects, and the rows themselves bring it to 1,000. A row
    // has 12 labels, 6 Busy and 3 buttons, so the screen has 480, 240 and 120 of them.
    for (int row = 0; row < 40; ++row) {
      auto& line = root.addChild("row" + std::to_string(row));
      line.rect = {0, 400.0f - row * 20.0f, 480, 20};
      for (int i = 0; i < 24; ++i) {
        auto& o = line.addChild("o" + std::to_string(i));
        o.rect = {-230.0f + i * 20.0f, 0, 18, 18};
        o.addComponent<Image>("field").color = {0.9f, 0.9f, 0.95f, 1};
        if (i % 2 == 0) o.addComponent<TextLabel>("A", 16);
        if (i % 4 == 0) o.addComponent<Busy>();
        if (i % 8 == 0) o.addComponent<Button>();
      }
    }
  });
  return screens;
}

void BM_FrameOfAThousandObjects(benchmark::State& state) {
  headless::HeadlessGame game(thousandObjects());
  game.start("bench");
  // Two frames run untimed, so the first ones after the start are not measured.
  game.step(2);
  for (auto _ : state) {
    game.step();
    benchmark::DoNotOptimize(game.drawList().items.size());
  }
  state.counters["draw_items"] = static_cast<double>(game.drawList().items.size());
}
BENCHMARK(BM_FrameOfAThousandObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lq

BENCHMARK_MAIN();
