// Costs of the desktop backend against the 16.7 ms frame budget: drawing a busy frame
// with the software renderer, making the sounds at start-up, mixing one device buffer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "backends/sdl/mixer.h"
#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_window.h"
#include "backends/sdl/synth.h"

namespace {

using namespace lq;
using namespace lq::sdl;

class QuietLog : public Log {
 public:
  void info(std::string_view) override {}
  void error(std::string_view) override {}
};

// A thousand items in the mix a puzzle screen has: field backgrounds, letters, keys,
// a few rings.
DrawList busyFrame(int items) {
  DrawList list;
  for (int i = 0; i < items; ++i) {
    const float x = static_cast<float>((i * 37) % 440);
    const float y = static_cast<float>((i * 53) % 820);
    switch (i % 4) {
      case 0:
        list.items.push_back(RoundedRectDraw{{x, y, 30, 34}, 6, {0.9f, 0.85f, 0.7f, 1}});
        break;
      case 1: {
        TextDraw t;
        t.rect = {x, y, 30, 34};
        t.lines = {{{std::string(1, static_cast<char>('A' + i % 26)), i % 8 == 1}}};
        t.size = 22;
        t.color = {0.1f, 0.1f, 0.1f, 1};
        list.items.push_back(t);
        break;
      }
      case 2:
        list.items.push_back(RingDraw{
            x + 15, y + 15, 14, 10, 0.1f * static_cast<float>(i % 10), {0.2f, 0.5f, 0.8f, 1}});
        break;
      default:
        list.items.push_back(SpriteDraw{"key", {x, y, 36, 44}, {0.95f, 0.95f, 0.95f, 0.9f}, 1});
        break;
    }
  }
  return list;
}

void drawFrame(benchmark::State& state, PixelSize size) {
  QuietLog log;
  auto canvas = SoftwareCanvas::create(size, log);
  SdlRenderer renderer(canvas->renderer(), log);
  const DrawList list = busyFrame(static_cast<int>(state.range(0)));
  renderer.draw(list);  // warm the text cache, as every frame after the first finds it
  for (auto _ : state) renderer.draw(list);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DrawSoftware480x854(benchmark::State& state) {
  drawFrame(state, {480, 854});
}
void BM_DrawSoftware960x1708(benchmark::State& state) {
  drawFrame(state, {960, 1708});
}
BENCHMARK(BM_DrawSoftware480x854)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawSoftware960x1708)->Arg(1000)->Unit(benchmark::kMillisecond);

// The window's own renderer (OpenGL where there is one). Needs a display: under Xvfb
// that is Mesa's software OpenGL, on a desktop the GPU.
void BM_DrawWindow(benchmark::State& state) {
  QuietLog log;
  WindowOptions options;
  options.title = "Lumenquill bench";
  auto window = SdlWindow::open(options, log);
  if (!window) {
    state.SkipWithError("no display");
    return;
  }
  SdlRenderer renderer(window->renderer(), log);
  const DrawList list = busyFrame(static_cast<int>(state.range(0)));
  renderer.draw(list);
  renderer.present();
  for (auto _ : state) {
    renderer.draw(list);
    renderer.present();
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(window->renderer(), &info);
  state.SetLabel(info.name ? info.name : "?");
}
BENCHMARK(BM_DrawWindow)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_DrawColdTextCache(benchmark::State& state) {
  QuietLog log;
  auto canvas = SoftwareCanvas::create({480, 854}, log);
  const DrawList list = busyFrame(1000);
  for (auto _ : state) {
    SdlRenderer renderer(canvas->renderer(), log);  // new caches: every run is made again
    renderer.draw(list);
  }
}
BENCHMARK(BM_DrawColdTextCache)->Unit(benchmark::kMillisecond);

// The shapes of a first frame, each of its own size and so its own texture: what making
// the shape cache's textures costs before anything can be shown.
void BM_DrawColdShapeCache(benchmark::State& state) {
  QuietLog log;
  auto canvas = SoftwareCanvas::create({480, 854}, log);
  DrawList list;
  for (int i = 0; i < 33; ++i) {
    const float f = static_cast<float>(i);
    list.items.push_back(RoundedRectDraw{{8 + f * 3.25f, 6 + f * 25, 60 + f * 11, 22 + f * 1.5f},
                                         4 + static_cast<float>(i % 12) * 1.5f,
                                         {0.9f, 0.85f, 0.7f, i % 3 == 0 ? 0.8f : 1.0f}});
  }
  for (int i = 0; i < 5; ++i) {
    list.items.push_back(RingDraw{240,
                                  100 + static_cast<float>(i) * 150,
                                  20 + 6 * static_cast<float>(i),
                                  16 + 5 * static_cast<float>(i),
                                  1,
                                  {0.2f, 0.5f, 0.8f, 1}});
  }
  for (auto _ : state) {
    SdlRenderer renderer(canvas->renderer(), log);  // new caches: every shape is made again
    renderer.draw(list);
  }
}
BENCHMARK(BM_DrawColdShapeCache)->Unit(benchmark::kMicrosecond);

void BM_SynthesiseAllClips(benchmark::State& state) {
  for (auto _ : state) {
    for (auto name : kCueClips) benchmark::DoNotOptimize(synthesiseClip(name));
    benchmark::DoNotOptimize(synthesiseClip(kMusicClip));
  }
}
BENCHMARK(BM_SynthesiseAllClips)->Unit(benchmark::kMillisecond);

void BM_SynthesiseCues(benchmark::State& state) {
  for (auto _ : state)
    for (auto name : kCueClips) benchmark::DoNotOptimize(synthesiseClip(name));
}
BENCHMARK(BM_SynthesiseCues)->Unit(benchmark::kMillisecond);

// The music loop made whole (as the desktop does, on its audio thread) and a slice at a
// time (as the page does in its idle time), the slice in samples' worth of work; the
// longest slice is reported as a counter.
void BM_SynthesiseMusicWhole(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(synthesiseClip(kMusicClip));
}
BENCHMARK(BM_SynthesiseMusicWhole)->Unit(benchmark::kMillisecond);

void BM_SynthesiseMusicSliced(benchmark::State& state) {
  const auto slice = static_cast<std::size_t>(state.range(0));
  double longest = 0;
  std::size_t slices = 0;
  for (auto _ : state) {
    auto synth = ClipSynth::start(kMusicClip).value();
    bool more = true;
    while (more) {
      const auto t0 = std::chrono::steady_clock::now();
      more = synth.step(slice);
      longest = std::max(
          longest,
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
      ++slices;
    }
    benchmark::DoNotOptimize(synth.take());
  }
  state.counters["longestSliceUs"] = longest;
  state.counters["slices"] = static_cast<double>(slices) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SynthesiseMusicSliced)
    ->Arg(4096)
    ->Arg(32768)
    ->Arg(262144)
    ->Unit(benchmark::kMillisecond);

// One 1024-frame stereo buffer (23 ms of sound) with the music and eight cues sounding.
void BM_MixOneBuffer(benchmark::State& state) {
  const auto music = synthesiseClip(kMusicClip).value();
  const auto cue = synthesiseClip("completed").value();
  Mixer mixer(kSampleRate);
  mixer.apply({AudioCommand::Kind::Play,
               1,
               {music.data(), static_cast<std::uint32_t>(music.size())},
               Looping::Loop,
               0.6f});
  std::vector<float> out(1024 * 2);
  for (auto _ : state) {
    if (mixer.activeVoices() < 9)
      for (int i = 0; i < 8; ++i)
        mixer.apply({AudioCommand::Kind::PlayOneShot,
                     2,
                     {cue.data(), static_cast<std::uint32_t>(cue.size())},
                     Looping::Once,
                     0.5f});
    mixer.mix(out.data(), 1024, 2);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_MixOneBuffer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
