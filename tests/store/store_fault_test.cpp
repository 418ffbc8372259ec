/*
 * Puts the SQLite prefs store through damaged files, a full disk and locked folders, and checks
 * that play goes on with its values. The tests prepare a file or folder, construct the store on
 * it, then judge it by its values, movedAsideTo() and the recorded error lines. Writes stay in
 * memory until endFrame() or persistNow() gets them to disk, so the failure tests cause a fault,
 * remove it and expect isSaved() to turn true. Each log is declared before the store that uses it
 * and so outlives it.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <regex>

#include "backends/sqlite/sqlite_prefs.h"
#include "store/recording_log.h"
#include "store/store_test_util.h"
#include "store/temp_dir.h"

namespace lq::sqlite {
namespace {

namespace fs = std::filesystem;
using lq::testing::readBytes;
using lq::testing::RecordingLog;
using lq::testing::TempDir;
using lq::testing::writeBytes;

// A fixed moment, so moved-aside names are known.
std::chrono::system_clock::time_point fixedNow() {
  return std::chrono::system_clock::from_time_t(1797995700);  // 2026-12-23 03:15:00 UTC
}

// sqlite3_open creates a missing file, so a case can build a whole database from nothing with this
// helper.
void runSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  sqlite3_free(err);
  sqlite3_close(db);
}

// A real store holding a few values and a large text, closed cleanly.
void makeStore(const fs::path& file) {
  RecordingLog log;
  SqlitePrefs prefs(file, log);
  prefs.setInt("coins", 35);
  prefs.setText("mindlevel", std::string(50, '1'));
  // This makes the file far longer than the 8192 bytes the page-zeroing case needs, and leaves
  // truncation something to cut off.
  prefs.setText("big", std::string(64 * 1024, 'x'));
  prefs.endFrame();
}

struct DamageCase {
  const char* name;
  std::function<void(const fs::path& file)> damage;
};

class DamagedStoreTest : public ::testing::TestWithParam<DamageCase> {
 protected:
  TempDir dir_;
  RecordingLog log_;
};

TEST_P(DamagedStoreTest, IsMovedAsideAndTheGameStartsFromDefaults) {
  const fs::path file = dir_ / "prefs.db";
  GetParam().damage(file);
  // Taken before the store is constructed: afterwards this path holds the fresh store, and the
  // original is found only under its moved name.
  const bool wasFolder = fs::is_directory(file);
  const std::string before = wasFolder ? std::string() : readBytes(file);

  SqlitePrefs prefs(file, log_, fixedNow);
  EXPECT_EQ(prefs.getInt("coins"), 0);
  EXPECT_TRUE(prefs.entries().empty());
  ASSERT_FALSE(prefs.movedAsideTo().empty());
  EXPECT_EQ(prefs.movedAsideTo().filename().string(), "prefs.db.damaged-2026-12-23T031500");
  ASSERT_EQ(log_.errors.size(), 1u);
  EXPECT_NE(log_.errors[0].find(prefs.movedAsideTo().string()), std::string::npos)
      << "the error line must say where the file went: " << log_.errors[0];
  // Moved, never deleted: the bytes are all still there.
  if (wasFolder) {
    EXPECT_TRUE(fs::exists(prefs.movedAsideTo() / "keep.txt"));
  } else {
    EXPECT_EQ(readBytes(prefs.movedAsideTo()), before);
  }

  // The fresh store is a working one.
  prefs.setInt("coins", 200);
  prefs.endFrame();
  EXPECT_TRUE(prefs.isSaved());
  RecordingLog again;
  EXPECT_EQ(SqlitePrefs(file, again).getInt("coins"), 200);
  EXPECT_TRUE(again.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreTest,
    ::testing::Values(
        DamageCase{"NotADatabase",
                   [](const fs::path& f) { writeBytes(f, std::string(3000, 'g') + "\n"); }},
        DamageCase{"GoodHeaderThenJunk",
                   [](const fs::path& f) {
                     // The explicit length 16 keeps the NUL that ends SQLite's header string;
                     // built from the literal alone, the string would stop after 15 characters.
                     writeBytes(f,
                                std::string("SQLite format 3\0", 16) + std::string(8000, '\xff'));
                   }},
        DamageCase{"TableRootPageZeroed",
                   [](const fs::path& f) {
                     makeStore(f);
                     std::string bytes = readBytes(f);
                     ASSERT_GT(bytes.size(), 8192u);
                     // With 4096-byte pages this is page 2. Page 1, with the file header and the
                     // schema, stays intact, so a look at the header does not show the damage.
                     std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\0');
                     writeBytes(f, bytes);
                   }},
        DamageCase{"TruncatedToHalf",
                   [](const fs::path& f) {
                     makeStore(f);
                     fs::resize_file(f, fs::file_size(f) / 2);
                   }},
        DamageCase{"AnotherProgramsDatabase",
                   [](const fs::path& f) {
                     runSql(f, "CREATE TABLE users(name TEXT); INSERT INTO users VALUES('a');");
                   }},
        DamageCase{"NewerLayout",
                   [](const fs::path& f) {
                     makeStore(f);
                     // The stored values stay good; only the layout number changes, and that alone
                     // must get the file set aside.
                     runSql(f, "PRAGMA user_version=2;");
                   }},
        DamageCase{"FolderWhereTheFileShouldBe",
                   [](const fs::path& f) {
                     fs::create_directory(f);
                     writeBytes(f / "keep.txt", "mine");
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// SQLite treats a zero-byte file as a valid empty database, so nothing is moved or logged, and the
// first save fills it in place.
TEST(StoreFaultTest, ZeroLengthFileIsAnEmptyStoreNotDamage) {
  TempDir dir;
  RecordingLog log;
  const fs::path file = dir / "prefs.db";
  writeBytes(file, "");
  SqlitePrefs prefs(file, log);
  EXPECT_TRUE(prefs.isAvailable());
  EXPECT_TRUE(prefs.movedAsideTo().empty());
  EXPECT_TRUE(log.errors.empty());
  prefs.setInt("coins", 3);
  prefs.endFrame();
  EXPECT_GT(fs::file_size(file), 0u);
}

TEST(StoreFaultTest, SecondDamageInTheSameSecondGetsItsOwnName) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  std::vector<fs::path> moved;
  for (const char* junk : {"first junk", "second junk"}) {
    // The store of the previous round was destroyed at the end of the loop body, so this
    // overwrites the fresh file it left behind, not one in use.
    writeBytes(file, std::string(2000, junk[0]) + junk);
    RecordingLog log;
    SqlitePrefs prefs(file, log, fixedNow);
    moved.push_back(prefs.movedAsideTo());
  }
  EXPECT_EQ(moved[0].filename().string(), "prefs.db.damaged-2026-12-23T031500");
  EXPECT_EQ(moved[1].filename().string(), "prefs.db.damaged-2026-12-23T031500-2");
  EXPECT_NE(readBytes(moved[0]).find("first junk"), std::string::npos);
  EXPECT_NE(readBytes(moved[1]).find("second junk"), std::string::npos);
}

TEST(StoreFaultTest, JournalOfADamagedFileMovesWithIt) {
  TempDir dir;
  RecordingLog log;
  const fs::path file = dir / "prefs.db";
  writeBytes(file, std::string(4096, 'j'));
  writeBytes(dir / "prefs.db-wal", "old journal");
  SqlitePrefs prefs(file, log, fixedNow);
  // SQLite finds this journal by the database's name plus "-wal". Left behind, the old one would
  // lie next to the fresh store as if it were its own.
  EXPECT_EQ(readBytes(prefs.movedAsideTo().string() + "-wal"), "old journal");
  // readBytes gives an empty string for a missing file, so this holds whether the new store has a
  // journal or none.
  EXPECT_NE(readBytes(dir / "prefs.db-wal"), "old journal");
}

// Kinds the table itself refuses (an unknown kind number, a text stored as a number) never
// get in; these two pass its checks but fit no value the game reads.
TEST(StoreFaultTest, RowsOfNoKnownKindAreSkippedAndTheRestLoads) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  makeStore(file);
  runSql(file,
         "INSERT INTO prefs VALUES ('tooBig', 0, 1099511627776);"
         "INSERT INTO prefs VALUES ('negativeBits', 1, -5);");
  RecordingLog log;
  SqlitePrefs prefs(file, log);
  EXPECT_EQ(prefs.getInt("coins"), 35);
  // 1099511627776 is 2^40, whose low 32 bits are zero. Asking with default -1 tells a skipped row
  // (-1) from a value cut down to 32 bits (0).
  EXPECT_EQ(prefs.getInt("tooBig", -1), -1);
  EXPECT_FALSE(prefs.has("negativeBits"));
  EXPECT_EQ(log.errors.size(), 2u);
  EXPECT_TRUE(log.anyErrorContains("\"tooBig\""));
  EXPECT_TRUE(prefs.movedAsideTo().empty()) << "one odd row is no reason to set the file aside";
}

// Limits how large this process may grow any file, as a full disk would; SIGXFSZ is ignored
// so the write just fails.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // Set before the limit is lowered, so there is no moment in which an oversized write could end
    // the process, which is this signal's default action.
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit lim = saved_;
    // Only the soft limit drops. The hard limit stays, so a process without privileges may raise
    // the soft one again in lift().
    lim.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lim);
  }
  ~FileSizeLimit() { lift(); }
  void lift() {
    // Tests lift early and the destructor calls this again; the flag makes the second call do
    // nothing.
    if (lifted_) return;
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, oldHandler_);
    lifted_ = true;
  }

 private:
  rlimit saved_{};
  sighandler_t oldHandler_{};
  bool lifted_ = false;
};

TEST(StoreFaultTest, DiskFullKeepsTheWriteInMemoryAndRetries) {
  TempDir dir;
  RecordingLog log;
  const fs::path file = dir / "prefs.db";
  SqlitePrefs prefs(file, log);
  prefs.setInt("coins", 1);
  prefs.endFrame();
  ASSERT_TRUE(prefs.isSaved());

  FileSizeLimit full(256 * 1024);
  const std::string big(1 << 20, 'b');
  prefs.setText("big", big);
  prefs.setInt("coins", 2);
  for (int frame = 0; frame < 200; ++frame) prefs.endFrame();
  EXPECT_FALSE(prefs.isSaved());
  EXPECT_EQ(prefs.getText("big"), big) << "the game goes on with what it wrote";
  EXPECT_EQ(prefs.getInt("coins"), 2);
  EXPECT_EQ(log.errors.size(), 1u) << "one line per problem, not one per frame";
  EXPECT_FALSE(prefs.lastError().empty());

  full.lift();
  // Quiet frames do not try each time, so saving may take several of them; the loop stops at the
  // first success and gives up after 100.
  for (int frame = 0; frame < 100 && !prefs.isSaved(); ++frame) prefs.endFrame();
  EXPECT_TRUE(prefs.isSaved());
  EXPECT_TRUE(prefs.lastError().empty());
  RecordingLog again;
  SqlitePrefs reopened(file, again);
  EXPECT_EQ(reopened.getText("big"), big);
  EXPECT_EQ(reopened.getInt("coins"), 2);
}

// After failures the quiet frames wait longer and longer between tries, but a frame that
// writes tries at once: a solve is saved on its own frame once there is room again. The
// store says meanwhile that it is not saving.
TEST(StoreFaultTest, AFrameThatWritesTriesAgainAtOnce) {
  TempDir dir;
  RecordingLog log;
  SqlitePrefs prefs(dir / "prefs.db", log);
  prefs.setInt("coins", 1);
  prefs.endFrame();
  ASSERT_EQ(prefs.saveHealth(), SaveHealth::Saving);

  FileSizeLimit full(64 * 1024);
  prefs.setText("big", std::string(1 << 20, 'f'));
  for (int frame = 0; frame < 300; ++frame) prefs.endFrame();
  prefs.persistNow();  // fails too: the quiet frames now wait their longest
  ASSERT_FALSE(prefs.isSaved());
  EXPECT_NE(prefs.saveHealth(), SaveHealth::Saving);
  EXPECT_EQ(log.errors.size(), 1u);

  full.lift();
  prefs.endFrame();
  EXPECT_FALSE(prefs.isSaved()) << "a quiet frame waits";
  prefs.setInt("coins", 2);
  prefs.endFrame();
  EXPECT_TRUE(prefs.isSaved()) << "a frame that writes does not";
  EXPECT_EQ(prefs.saveHealth(), SaveHealth::Saving);
}

TEST(StoreFaultTest, PersistNowThatFailsReportsItAndKeepsTheWrites) {
  TempDir dir;
  RecordingLog log;
  SqlitePrefs prefs(dir / "prefs.db", log);
  FileSizeLimit full(64 * 1024);
  prefs.setText("big", std::string(1 << 20, 'p'));
  prefs.persistNow();
  EXPECT_FALSE(prefs.isSaved());
  full.lift();
  // Nothing is set again here, so what this call has to save is the text kept from the failed try.
  prefs.persistNow();
  EXPECT_TRUE(prefs.isSaved());
}

// Runs `body` as an unprivileged user. Root ignores folder permissions, and tests run as
// root in CI, so there the body runs in a child that has dropped to "nobody" first.
void runUnprivileged(const fs::path& workDir, const std::function<void()>& body) {
  if (::geteuid() != 0) {
    body();
    return;
  }
  constexpr uid_t kNobody = 65534;
  // The folder must belong to the user the child becomes, or the body could create nothing in it.
  ASSERT_EQ(::chown(workDir.c_str(), kNobody, kNobody), 0);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Groups go first and the user last: once setuid has given up root, the other two calls are no
    // longer permitted.
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
      ::_exit(77);
    }
    body();
    // _exit does not flush stdio, so failure lines still in the buffers would be lost. It runs no
    // destructors either, so the child's copy of the TempDir does not delete the folder under the
    // parent.
    std::fflush(nullptr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  // Failures recorded in the child stay in its memory, so the exit status carries the result: 0
  // passed, 1 failed, 77 could not drop privileges. A child killed by a signal fails the WIFEXITED
  // check.
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) {
    GTEST_SKIP() << "running as root and cannot drop to an unprivileged user, so folder "
                    "permissions cannot be made to bind";
  }
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged part failed (its lines are above)";
}

TEST(StoreFaultTest, ReadOnlyFolderKeepsProgressReadableAndSavesOnceWritable) {
  TempDir tmp;
  const fs::path work = tmp / "work";
  fs::create_directory(work);
  runUnprivileged(work, [&] {
    const fs::path dir = work / "data";
    const fs::path file = dir / "prefs.db";
    {
      // The inner scope closes this store before the folder is locked. The store itself made
      // `data`, so the user running the body owns it and may chmod it.
      RecordingLog log;
      SqlitePrefs prefs(file, log);
      prefs.setInt("coins", 35);
      prefs.endFrame();
    }
    // 0500 still lets files be listed and opened but not created, and SQLite needs to create a
    // journal beside the database to write.
    ASSERT_EQ(::chmod(dir.c_str(), 0500), 0);
    RecordingLog log;
    SqlitePrefs prefs(file, log);
    EXPECT_FALSE(prefs.isAvailable());
    EXPECT_EQ(prefs.getInt("coins"), 35) << "progress is read even where it cannot be written";
    EXPECT_EQ(log.errors.size(), 1u);
    prefs.setInt("coins", 40);
    for (int frame = 0; frame < 120; ++frame) prefs.endFrame();
    EXPECT_FALSE(prefs.isSaved());
    EXPECT_EQ(prefs.getInt("coins"), 40);
    EXPECT_EQ(log.errors.size(), 1u);

    ASSERT_EQ(::chmod(dir.c_str(), 0700), 0);
    for (int frame = 0; frame < 100 && !prefs.isSaved(); ++frame) prefs.endFrame();
    EXPECT_TRUE(prefs.isSaved());
    RecordingLog again;
    EXPECT_EQ(SqlitePrefs(file, again).getInt("coins"), 40);
  });
}

TEST(StoreFaultTest, FileThisUserCannotOpenIsMovedAside) {
  TempDir tmp;
  const fs::path work = tmp / "work";
  fs::create_directory(work);
  runUnprivileged(work, [&] {
    const fs::path file = work / "prefs.db";
    makeStore(file);
    // Mode 0 stops even the owner from opening the file, but a rename needs write permission on
    // the folder, not on the file, so it can still be moved.
    ASSERT_EQ(::chmod(file.c_str(), 0), 0);
    RecordingLog log;
    SqlitePrefs prefs(file, log, fixedNow);
    EXPECT_TRUE(prefs.isAvailable());
    ASSERT_FALSE(prefs.movedAsideTo().empty());
    EXPECT_TRUE(fs::exists(prefs.movedAsideTo()));
    EXPECT_TRUE(log.anyErrorContains("Permission denied"));
    prefs.setInt("coins", 1);
    prefs.persistNow();
    EXPECT_TRUE(prefs.isSaved());
  });
}

TEST(StoreFaultTest, FolderThatCannotBeCreatedRunsFromMemoryUntilItCan) {
  TempDir tmp;
  const fs::path work = tmp / "work";
  fs::create_directory(work);
  runUnprivileged(work, [&] {
    const fs::path parent = work / "locked";
    fs::create_directory(parent);
    ASSERT_EQ(::chmod(parent.c_str(), 0500), 0);
    const fs::path file = parent / "lumenquill" / "prefs.db";
    RecordingLog log;
    SqlitePrefs prefs(file, log);
    EXPECT_FALSE(prefs.isAvailable());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("cannot create folder"), std::string::npos) << log.errors[0];
    prefs.setInt("coins", 7);
    prefs.endFrame();
    EXPECT_EQ(prefs.getInt("coins"), 7);
    ASSERT_EQ(::chmod(parent.c_str(), 0700), 0);
    // persistNow() tries at once, so no loop of quiet frames is needed; it has to make the folder
    // as well as the file.
    prefs.persistNow();
    EXPECT_TRUE(prefs.isSaved());
    RecordingLog again;
    EXPECT_EQ(SqlitePrefs(file, again).getInt("coins"), 7);
  });
}

}  // namespace
}  // namespace lq::sqlite
