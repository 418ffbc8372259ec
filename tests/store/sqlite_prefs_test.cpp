/*
 * Checks the SQLite-backed prefs store and the choice of the folder it lives in. Writes are
 * visible at once to the store that made them, and they reach the file at the end of a frame, on
 * persistNow or on closing. Most tests therefore write through one store, close it or open a
 * second one on the same file, and compare what the file gives back. A few go past the class to
 * the raw database or the file system to check modes, journal and integrity. The folder tests only
 * compute paths.
 */
#include "backends/sqlite/sqlite_prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "store/recording_log.h"
#include "store/store_test_util.h"
#include "store/temp_dir.h"

namespace lq::sqlite {
namespace {

using lq::testing::RecordingLog;
using lq::testing::TempDir;

class SqlitePrefsTest : public ::testing::Test {
 protected:
  // The file sits one folder below the temporary one, so the tests also cover the data folder,
  // whose mode is checked further down.
  std::filesystem::path file() const { return dir_ / "data/prefs.db"; }
  // Each call makes a new store on the same file, even while another is open, so a temporary
  // open() shows only what has been committed.
  std::unique_ptr<SqlitePrefs> open() { return std::make_unique<SqlitePrefs>(file(), log_); }

  TempDir dir_;
  RecordingLog log_;
};

// A value survives closing and reopening exactly: ints to the bit, floats to the bit
// (signed zero and NaN payloads too), texts byte for byte.
struct RoundTrip {
  // Also becomes the test's name through the generator below, and gtest accepts only unique names
  // of letters, digits and underscores.
  const char* name;
  PrefValue value;
};

std::uint32_t bitsOf(float f) {
  return std::bit_cast<std::uint32_t>(f);
}

// The kinds are compared first, so the int 1 and the float 1.0f differ. Floats go by their bits,
// because == calls 0.0f and -0.0f equal and a NaN unequal even to itself.
bool sameValue(const PrefValue& a, const PrefValue& b) {
  if (a.index() != b.index()) return false;
  if (const auto* fa = std::get_if<float>(&a)) return bitsOf(*fa) == bitsOf(std::get<float>(b));
  return a == b;
}

class RoundTripTest : public SqlitePrefsTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(RoundTripTest, ValueComesBackAfterReopen) {
  {
    // The inner scope closes the store, so the value found afterwards comes from the file and not
    // from memory.
    auto prefs = open();
    prefs->set("k", GetParam().value);
    prefs->endFrame();
  }
  auto prefs = open();
  auto got = prefs->find("k");
  ASSERT_TRUE(got.has_value());
  EXPECT_TRUE(sameValue(*got, GetParam().value));
  EXPECT_TRUE(log_.errors.empty()) << log_.errors.front();
}

// The embedded zero text passes its length, 6 + 1 + 5 = 12, because a plain C string would end at
// the zero and test nothing. The bit_cast rows build a denormal and a NaN payload that arithmetic
// could lose.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundTripTest,
    ::testing::Values(RoundTrip{"IntZero", std::int32_t{0}}, RoundTrip{"IntMin", INT32_MIN},
                      RoundTrip{"IntMax", INT32_MAX}, RoundTrip{"IntMinusOne", std::int32_t{-1}},
                      RoundTrip{"FloatTenth", 0.1f}, RoundTrip{"FloatGuidance", 1.2f},
                      RoundTrip{"FloatNegativeZero", -0.0f},
                      RoundTrip{"FloatSmallestDenormal", std::bit_cast<float>(std::uint32_t{1})},
                      RoundTrip{"FloatMax", std::numeric_limits<float>::max()},
                      RoundTrip{"FloatInfinity", -std::numeric_limits<float>::infinity()},
                      RoundTrip{"FloatNanPayload", std::bit_cast<float>(std::uint32_t{0x7fc01234})},
                      RoundTrip{"TextEmpty", std::string()},
                      RoundTrip{"TextUtf8", std::string("\xC3\xB1 \xE2\x80\x94 \xF0\x9F\x98\x80")},
                      RoundTrip{"TextEmbeddedNul", std::string("before\0after", 12)},
                      RoundTrip{"TextOneMegabyte", std::string(1 << 20, 'q')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefsTest, ReadingAnotherKindYieldsTheReadersDefault) {
  {
    auto prefs = open();
    prefs->setText("coins", "200");
    prefs->setInt("savedScene", 3);
    prefs->endFrame();
  }
  auto prefs = open();
  // The text "200" is not converted to a number: a value of another kind counts as missing, and
  // the caller's default comes back.
  EXPECT_EQ(prefs->getInt("coins", 7), 7);
  EXPECT_EQ(prefs->getFloat("coins", 1.5f), 1.5f);
  EXPECT_EQ(prefs->getText("savedScene", "dawn"), "dawn");
  // Writing another kind replaces the key's kind: a key holds one value.
  prefs->setInt("coins", 5);
  prefs->endFrame();
  EXPECT_EQ(open()->getInt("coins"), 5);
}

TEST_F(SqlitePrefsTest, WritesAreReadAtOnceAndReachTheFileAtTheEndOfTheFrame) {
  auto prefs = open();
  prefs->setInt("coins", 35);
  EXPECT_EQ(prefs->getInt("coins"), 35);
  EXPECT_FALSE(prefs->isSaved());
  // The second store reads the file while the first still holds the write, so it must not see the
  // key yet.
  EXPECT_FALSE(open()->has("coins")) << "committed before the frame ended";
  prefs->endFrame();
  EXPECT_TRUE(prefs->isSaved());
  EXPECT_EQ(open()->getInt("coins"), 35);
}

// Writing back what is stored leaves nothing to commit; any other value, or the same number
// as another kind, is a change that reaches the file.
TEST_F(SqlitePrefsTest, AValueWrittenBackAsItIsStoredCostsNoCommit) {
  struct Case {
    const char* what;
    PrefValue first, second;
    bool change;
  };
  const Case cases[] = {
      {"the same int", 5, 5, false},
      {"another int", 5, 6, true},
      {"the same text", std::string("Sanctum"), std::string("Sanctum"), false},
      {"another text", std::string("Sanctum"), std::string("dawn"), true},
      {"the same float", 0.5f, 0.5f, false},
      {"minus zero over zero", 0.0f, -0.0f, true},
      {"the same number as a float", 1, 1.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto prefs = open();
    prefs->set("key", c.first);
    prefs->endFrame();
    ASSERT_TRUE(prefs->isSaved());
    prefs->set("key", c.second);
    // Taken before the frame ends, so it tells whether the write itself was seen as a change. For
    // 0.0f followed by -0.0f the numbers are equal but the sign bit differs, so the store must be
    // unsaved here.
    EXPECT_EQ(prefs->isSaved(), !c.change);
    prefs->endFrame();
    // Closes the store so that the next line reads the value from the file.
    prefs.reset();
    const auto stored = open()->find("key");
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(sameValue(*stored, c.second));
    prefs = open();
    // Empties the file for the next case, which uses the same key. No endFrame is needed, because
    // the store closes at the end of the loop body and closing commits.
    prefs->deleteAll();
  }
}

TEST_F(SqlitePrefsTest, PersistNowCommitsWithoutWaitingForTheFrame) {
  auto prefs = open();
  prefs->setInt("coins", 90);
  prefs->persistNow();
  EXPECT_TRUE(prefs->isSaved());
  EXPECT_EQ(open()->getInt("coins"), 90);
}

TEST_F(SqlitePrefsTest, ClosingCommitsWhatTheLastFrameLeft) {
  // The temporary store is destroyed at the end of this statement, so its destructor is the only
  // thing that can commit the value.
  open()->setInt("coins", 12);
  EXPECT_EQ(open()->getInt("coins"), 12);
}

TEST_F(SqlitePrefsTest, DeleteAllEmptiesTheStoreButKeepsTheFile) {
  {
    auto prefs = open();
    prefs->setInt("coins", 1);
    prefs->setText("beginlock", "unlocked");
    prefs->endFrame();
  }
  // The inode number identifies the file itself: it stays the same when the content is emptied and
  // would change if a new file took the old one's place.
  struct stat before {};
  ASSERT_EQ(::stat(file().c_str(), &before), 0);
  {
    auto prefs = open();
    prefs->deleteAll();
    EXPECT_FALSE(prefs->has("coins"));
    prefs->setInt("hints", 4);  // written after the delete in the same frame: kept
    prefs->endFrame();
  }
  struct stat after {};
  ASSERT_EQ(::stat(file().c_str(), &after), 0);
  EXPECT_EQ(before.st_ino, after.st_ino) << "the file was replaced, not emptied";
  auto prefs = open();
  // Only the key written after the delete is left, so the order of the two within the frame was
  // kept.
  EXPECT_EQ(prefs->entries().size(), 1u);
  EXPECT_EQ(prefs->getInt("hints"), 4);
  EXPECT_EQ(prefs->getInt("coins"), 0);
}

TEST_F(SqlitePrefsTest, FolderAndFilesAreOwnerOnly) {
  auto prefs = open();
  prefs->setInt("coins", 1);
  prefs->endFrame();
  auto mode = [](const std::filesystem::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    // Masks off the file type bits and leaves the permission bits to compare.
    return st.st_mode & 0777;
  };
  EXPECT_EQ(mode(file().parent_path()), 0700u);
  EXPECT_EQ(mode(file()), 0600u);
  // The store must still be open here, because SQLite normally removes the journal file when the
  // last connection closes.
  ASSERT_TRUE(std::filesystem::exists(file().string() + "-wal"));
  EXPECT_EQ(mode(file().string() + "-wal"), 0600u);
}

TEST_F(SqlitePrefsTest, FileIsInWalModeAndPassesTheIntegrityCheck) {
  {
    auto prefs = open();
    prefs->setInt("coins", 1);
    prefs->endFrame();
  }
  sqlite3* db = nullptr;
  // A plain read-only connection, opened after the store has closed, sees the file as any other
  // SQLite program would.
  ASSERT_EQ(sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  // Returns the first column of the first row as text. If the statement cannot be prepared, st
  // stays null, the step yields no row and the empty result fails the comparison. The text is
  // copied into out before finalize, which frees SQLite's own buffer.
  auto text = [&](const char* sql) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    std::string out;
    if (sqlite3_step(st) == SQLITE_ROW)
      out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    return out;
  };
  EXPECT_EQ(text("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(text("PRAGMA integrity_check"), "ok");
  // Ints are stored under kind 0; SQLite turns the number into text for this comparison.
  EXPECT_EQ(text("SELECT kind FROM prefs WHERE key = 'coins'"), "0");
  sqlite3_close(db);
}

// Keys are only ever bound, never spliced into SQL.
TEST_F(SqlitePrefsTest, KeysWithQuotesAndSqlAreJustKeys) {
  // Spliced into a statement, this text would close the string literal and drop the table. Reading
  // both keys back after a reopen shows that the table and its rows are intact.
  const std::string key = "x'); DROP TABLE prefs; --";
  {
    auto prefs = open();
    prefs->setInt(key, 1);
    prefs->setInt("coins", 2);
    prefs->endFrame();
  }
  auto prefs = open();
  EXPECT_EQ(prefs->getInt(key), 1);
  EXPECT_EQ(prefs->getInt("coins"), 2);
}

struct DirCase {
  const char* name;
  DataDirEnv env;
  // Empty means that no folder can be determined, and defaultDataDir must then return nothing
  // instead of a made-up path.
  std::optional<std::string> expected;
};

class DataDirTest : public ::testing::TestWithParam<DirCase> {};

TEST_P(DataDirTest, ResolvesTheXdgFolder) {
  auto got = defaultDataDir(GetParam().env);
  if (!GetParam().expected) {
    EXPECT_FALSE(got.has_value());
  } else {
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->string(), *GetParam().expected);
  }
}

// The first text of the environment is the XDG data folder, the second the home folder. A relative
// XDG path such as rel/data is skipped as if unset, as the XDG rules demand, and the path under
// home is used.
INSTANTIATE_TEST_SUITE_P(
    Env, DataDirTest,
    ::testing::Values(
        DirCase{"XdgWins", {"/x/data", "/home/p"}, "/x/data/lumenquill"},
        DirCase{"RelativeXdgIgnored", {"rel/data", "/home/p"}, "/home/p/.local/share/lumenquill"},
        DirCase{"NoXdg", {"", "/home/p"}, "/home/p/.local/share/lumenquill"},
        DirCase{"NothingKnown", {"", ""}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreLocationTest, DataDirOptionOverridesTheEnvironment) {
  StoreLocation where{std::filesystem::path("/tmp/d"), {"/x", "/home/p"}};
  // The given folder is used as it is: the file goes directly into it, without the lumenquill
  // subfolder that the environment cases add.
  EXPECT_EQ(storeFile(where)->string(), "/tmp/d/prefs.db");
}

}  // namespace
}  // namespace lq::sqlite
