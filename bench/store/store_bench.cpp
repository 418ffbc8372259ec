// What saving costs a frame (budget 16.7 ms at 60 frames a second): a full reset's writes
// and the one commit that ends its frame, against a single in-memory set.

#include <benchmark/benchmark.h>

#include <chrono>

#include "backends/sqlite/sqlite_prefs.h"
#include "platform/memory_prefs.h"
#include "progress/pref_keys.h"
#include "progress/recording_prefs.h"
#include "progress/resets.h"
#include "store/recording_log.h"
#include "store/temp_dir.h"

namespace {

using lq::testing::RecordingLog;
using lq::testing::TempDir;

// The fifty-odd writes of a full reset, then the end of the frame that commits them; only
// the commit is timed.
void BM_FullResetCommit(benchmark::State& state) {
  TempDir dir;
  RecordingLog log;
  lq::sqlite::SqlitePrefs prefs(dir / "prefs.db", log);
  for (auto _ : state) {
    lq::resets::resetAllData(prefs, log);
    auto start = std::chrono::steady_clock::now();
    prefs.endFrame();
    auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  lq::testing::RecordingPrefs counted;
  lq::resets::resetAllData(counted, log);
  state.counters["writes_per_commit"] = static_cast<double>(counted.writes.size());
}
BENCHMARK(BM_FullResetCommit)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The whole frame's saving work: the writes into memory and the commit.
void BM_FullResetWritesAndCommit(benchmark::State& state) {
  TempDir dir;
  RecordingLog log;
  lq::sqlite::SqlitePrefs prefs(dir / "prefs.db", log);
  for (auto _ : state) {
    lq::resets::resetAllData(prefs, log);
    prefs.endFrame();
  }
}
BENCHMARK(BM_FullResetWritesAndCommit)->Unit(benchmark::kMicrosecond);

// "Persist now" after a full reset: the commit waits for the disk.
void BM_FullResetPersistNow(benchmark::State& state) {
  TempDir dir;
  RecordingLog log;
  lq::sqlite::SqlitePrefs prefs(dir / "prefs.db", log);
  for (auto _ : state) {
    lq::resets::resetAllData(prefs, log);
    prefs.persistNow();
  }
}
BENCHMARK(BM_FullResetPersistNow)->Unit(benchmark::kMicrosecond);

// One write as the game makes it: into memory, marked for the frame's commit.
void BM_SqliteStoreSetInt(benchmark::State& state) {
  TempDir dir;
  RecordingLog log;
  lq::sqlite::SqlitePrefs prefs(dir / "prefs.db", log);
  std::int32_t coins = 0;
  for (auto _ : state) prefs.setInt(lq::keys::kCoins, ++coins);
  benchmark::DoNotOptimize(prefs.getInt(lq::keys::kCoins));
}
BENCHMARK(BM_SqliteStoreSetInt)->Unit(benchmark::kNanosecond);

void BM_SqliteStoreGetText(benchmark::State& state) {
  TempDir dir;
  RecordingLog log;
  lq::sqlite::SqlitePrefs prefs(dir / "prefs.db", log);
  lq::resets::resetAllData(prefs, log);
  for (auto _ : state) {
    benchmark::DoNotOptimize(prefs.getText(lq::keys::kMindLevel, std::string(50, '0')));
  }
}
BENCHMARK(BM_SqliteStoreGetText)->Unit(benchmark::kNanosecond);

void BM_MemoryStoreSetInt(benchmark::State& state) {
  lq::MemoryPrefs prefs;
  std::int32_t coins = 0;
  for (auto _ : state) prefs.setInt(lq::keys::kCoins, ++coins);
  benchmark::DoNotOptimize(prefs.getInt(lq::keys::kCoins));
}
BENCHMARK(BM_MemoryStoreSetInt)->Unit(benchmark::kNanosecond);

// Start-up: opening a store that holds a full reset (includes the integrity check).
void BM_OpenStore(benchmark::State& state) {
  TempDir dir;
  RecordingLog log;
  {
    lq::sqlite::SqlitePrefs prefs(dir / "prefs.db", log);
    lq::resets::resetAllData(prefs, log);
    prefs.persistNow();
  }
  for (auto _ : state) {
    lq::sqlite::SqlitePrefs prefs(dir / "prefs.db", log);
    benchmark::DoNotOptimize(prefs.getInt(lq::keys::kCoins));
  }
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
