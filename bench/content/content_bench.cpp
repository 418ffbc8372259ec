// What checking the content costs the game at start-up: every shipped chapter is read,
// parsed and checked before the first screen.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/chapter_loader.h"
#include "content/chapter_table.h"
#include "content/content_folder.h"
#include "content/content_pack.h"
#include "content/shipped_pack.h"

namespace {

void BM_LoadShippedFolder(benchmark::State& state) {
  for (auto _ : state) {
    auto r = lq::content::loadContentFolder(LQ_ASSETS_CONTENT_DIR);
    if (!r.ok()) state.SkipWithError("shipped content has problems");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_LoadShippedFolder)->Unit(benchmark::kMillisecond);

// What a start-up on the unchanged shipped folder pays: its files are read and compared
// with the build's pack, whose chapters are then taken as they are.
void BM_LoadShippedFolderWithPack(benchmark::State& state) {
  for (auto _ : state) {
    auto r =
        lq::content::loadContentFolderWithPack(LQ_ASSETS_CONTENT_DIR, lq::content::shippedPack());
    if (!r.ok()) state.SkipWithError("shipped content has problems");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_LoadShippedFolderWithPack)->Unit(benchmark::kMicrosecond);

// The part of that comparison that reads and hashes the folder's files.
void BM_DescribeShippedFolder(benchmark::State& state) {
  for (auto _ : state) {
    auto files = lq::content::describeChapterFiles(LQ_ASSETS_CONTENT_DIR);
    if (!files) state.SkipWithError("cannot read the shipped folder");
    benchmark::DoNotOptimize(files);
  }
}
BENCHMARK(BM_DescribeShippedFolder)->Unit(benchmark::kMicrosecond);

void BM_HashChapterBytes(benchmark::State& state) {
  std::ifstream in(std::string(LQ_ASSETS_CONTENT_DIR) + "/world.json", std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  const std::string text = s.str();
  for (auto _ : state) benchmark::DoNotOptimize(lq::content::contentHash(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_HashChapterBytes)->Unit(benchmark::kMicrosecond);

// The same checks over the first N shipped chapters, already in memory, to show how the
// cost grows with the number of levels (the "levels" counter).
void BM_LoadFirstChapters(benchmark::State& state) {
  const auto keys = lq::content::shippedChapters().first(static_cast<std::size_t>(state.range(0)));
  std::vector<std::string> texts;
  std::size_t levels = 0;
  for (std::string_view key : keys) {
    std::ifstream in(std::string(LQ_ASSETS_CONTENT_DIR) + "/" + std::string(key) + ".json",
                     std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    texts.push_back(s.str());
    levels += static_cast<std::size_t>(lq::content::chapterLength(key).value_or(0));
  }
  std::vector<lq::content::ChapterText> files;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    files.push_back({std::string(keys[i]) + ".json", texts[i]});
  }
  for (auto _ : state) {
    auto r = lq::content::loadContentTexts(files, keys);
    if (!r.ok()) state.SkipWithError("shipped content has problems");
    benchmark::DoNotOptimize(r);
  }
  std::size_t bytes = 0;
  for (const std::string& t : texts) bytes += t.size();
  // Later chapters carry longer verses: bytes per second shows whether the cost per byte holds.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes));
  state.counters["levels"] = static_cast<double>(levels);
  state.counters["us_per_level"] = benchmark::Counter(
      static_cast<double>(levels) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_LoadFirstChapters)
    ->Arg(3)
    ->Arg(4)
    ->Arg(8)
    ->Arg(10)
    ->Arg(13)
    ->Unit(benchmark::kMillisecond);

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
