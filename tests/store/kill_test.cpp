// A child process saves in a tight loop and is killed with SIGKILL at random moments; after
// every kill the store must open cleanly and hold exactly the state of one whole frame.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <chrono>
#include <random>
#include <thread>

#include "backends/sqlite/sqlite_prefs.h"
#include "platform/memory_prefs.h"
#include "progress/resets.h"
#include "store/recording_log.h"
#include "store/temp_dir.h"

namespace lq::sqlite {
namespace {

namespace fs = std::filesystem;
using lq::testing::RecordingLog;
using lq::testing::TempDir;

constexpr int kCounters = 20;

// The writes of generation `gen` on top of a full reset. Every frame the child ends leaves
// the store exactly like this for some gen.
void writeGeneration(Prefs& prefs, int gen) {
  prefs.setInt("generation", gen);
  for (int k = 0; k < kCounters; ++k) prefs.setInt(fmt::format("counter{}", k), gen);
  prefs.setFloat("ratio", static_cast<float>(gen) * 0.1f);
  // A text of changing size, so pages split and the journal is checkpointed now and then.
  prefs.setText("stamp", fmt::format("gen {} ", gen) + std::string(2000 + gen % 3000, 'x'));
}

MemoryPrefs expectedState(int gen) {
  MemoryPrefs expected;
  RecordingLog log;
  resets::deleteAndResetALlprefs(expected, log);
  writeGeneration(expected, gen);
  return expected;
}

// Tells the parent through `ready` once its first frame is saved, then saves until killed.
[[noreturn]] void saveForever(const fs::path& file, int ready) {
  RecordingLog log;
  SqlitePrefs prefs(file, log);
  int gen = prefs.getInt("generation");
  bool told = false;
  for (;;) {
    ++gen;
    switch (gen % 3) {
      case 0:  // delete everything and rebuild it in the same frame
        resets::deleteAndResetALlprefs(prefs, log);
        writeGeneration(prefs, gen);
        break;
      case 1:  // the fifty-odd writes of a full reset over what is there
        resets::resetAllData(prefs, log);
        writeGeneration(prefs, gen);
        break;
      default:  // counters only
        writeGeneration(prefs, gen);
        break;
    }
    if (gen % 5 == 0) {
      prefs.persistNow();
    } else {
      prefs.endFrame();
    }
    if (!told) {
      const char byte = 1;
      if (::write(ready, &byte, 1) != 1) ::_exit(3);
      told = true;
    }
  }
}

std::string integrityCheck(const fs::path& file) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return "cannot open";
  }
  sqlite3_stmt* st = nullptr;
  std::string out;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      out += reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
  } else {
    out = sqlite3_errmsg(db);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return out;
}

bool sameEntries(const std::vector<PrefEntry>& a, const std::vector<PrefEntry>& b,
                 std::string& diff) {
  if (a.size() != b.size()) {
    diff = fmt::format("{} keys, expected {}", a.size(), b.size());
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].key != b[i].key || !(a[i].value == b[i].value)) {
      diff = fmt::format("key \"{}\" differs (expected key \"{}\")", a[i].key, b[i].key);
      return false;
    }
  }
  return true;
}

TEST(StoreKillTest, EveryKillLeavesOneWholeFrame) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  constexpr int kKills = 150;
  const unsigned seed = std::random_device{}();
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delayUs(0, 12000);
  SCOPED_TRACE(fmt::format("random seed {}", seed));

  int lastGen = 0;
  int killsAfterCommits = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(pipeFds[0]);
      saveForever(file, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    // Every other kill waits until the child has saved a frame, so even a slow machine kills
    // it in the middle of its writes; the others may land while it opens the store.
    if (kill % 2 == 0) {
      pollfd p{pipeFds[0], POLLIN, 0};
      ASSERT_EQ(::poll(&p, 1, 10000), 1) << "the child never saved a frame";
    }
    ::close(pipeFds[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng) / (kill % 2 == 0 ? 3 : 1)));
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own, status " << status;

    ASSERT_EQ(integrityCheck(file), "ok") << "after kill " << kill;
    RecordingLog log;
    SqlitePrefs prefs(file, log);
    ASSERT_TRUE(log.errors.empty()) << "after kill " << kill << ": " << log.errors.front();
    ASSERT_TRUE(prefs.movedAsideTo().empty());
    if (prefs.entries().empty()) {
      ASSERT_EQ(lastGen, 0) << "saved progress vanished after kill " << kill;
      continue;
    }
    int gen = prefs.getInt("generation");
    ASSERT_GE(gen, lastGen) << "an older frame came back after kill " << kill;
    if (gen > lastGen) ++killsAfterCommits;
    std::string diff;
    ASSERT_TRUE(sameEntries(prefs.entries(), expectedState(gen).entries(), diff))
        << "torn frame after kill " << kill << " at generation " << gen << ": " << diff;
    lastGen = gen;
  }
  // The loop must really have been saving between kills, not dying at start-up.
  EXPECT_GE(lastGen, kKills / 2);
  EXPECT_GE(killsAfterCommits, kKills / 2);
}

}  // namespace
}  // namespace lq::sqlite
