// What checking the content costs the game at start-up: every shipped chapter is read,
// parsed and checked before the first screen.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "content/chapter_loader.h"
#include "content/content_folder.h"

namespace {

void BM_LoadShippedFolder(benchmark::State& state) {
  for (auto _ : state) {
    auto r = lq::content::loadContentFolder(LQ_ASSETS_CONTENT_DIR);
    if (!r.ok()) state.SkipWithError("shipped content has problems");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_LoadShippedFolder)->Unit(benchmark::kMillisecond);

void BM_CheckMindChapterText(benchmark::State& state) {
  std::ifstream in(std::string(LQ_ASSETS_CONTENT_DIR) + "/mind.json", std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  const std::string text = s.str();
  for (auto _ : state) {
    auto r = lq::content::loadChapterText(text, "mind.json", "mind");
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CheckMindChapterText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
