// The installed program end to end: real processes, real exit codes.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fmt/format.h>
#include <cstdlib>

#include "store/store_test_util.h"
#include "store/temp_dir.h"

namespace {

using lq::testing::readBytes;
using lq::testing::TempDir;

struct Result {
  int code;
  std::string out;
  std::string err;
};

// Runs the program through the shell with both output streams sent to files in the temp folder,
// then reads them back. Each call truncates those files, so a Result holds one run only. The paths
// are quoted, but args goes in bare for the shell to split into words.
Result tool(const TempDir& dir, const std::string& args) {
  const auto out = dir / "stdout";
  const auto err = dir / "stderr";
  std::string cmd = fmt::format("'{}' --data-dir '{}' {} >'{}' 2>'{}' </dev/null", LQ_TOOL_PATH,
                                (dir / "data").string(), args, out.string(), err.string());
  int status = std::system(cmd.c_str());
  // std::system gives a wait status, not an exit code. WEXITSTATUS means something only after
  // WIFEXITED, so an abnormal end becomes -1, which matches none of the expected codes.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readBytes(out), readBytes(err)};
}

TEST(ToolProcessTest, ResetFullThenGet) {
  TempDir dir;
  ASSERT_EQ(tool(dir, "prefs set beginlock unlocked --text").code, 0);
  Result reset = tool(dir, "reset full");
  ASSERT_EQ(reset.code, 0) << reset.err;
  EXPECT_EQ(tool(dir, "prefs get coins").out, "200\n");
  EXPECT_EQ(tool(dir, "prefs get trials").out, "1000\n");
  EXPECT_EQ(tool(dir, "prefs get beginlock").out, "unlocked\n");
  EXPECT_EQ(tool(dir, "prefs get hints").code, 3);
  EXPECT_EQ(tool(dir, "frobnicate").code, 2);
}

TEST(ToolProcessTest, DamagedStoreIsFoundMovedAsideNotGone) {
  TempDir dir;
  ASSERT_EQ(tool(dir, "prefs set coins 35 --int").code, 0);
  lq::testing::writeBytes(dir / "data/prefs.db", "scribbled over\n");
  // The write-ahead log could still hold pages of the good store, so it goes too and only the
  // scribbled bytes remain.
  std::filesystem::remove(dir / "data/prefs.db-wal");
  Result r = tool(dir, "reset full");
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.err.find("moved it aside to"), std::string::npos) << r.err;
  bool found = false;
  for (const auto& e : std::filesystem::directory_iterator(dir / "data")) {
    if (e.path().filename().string().starts_with("prefs.db.damaged-")) {
      found = readBytes(e.path()) == "scribbled over\n";
    }
  }
  EXPECT_TRUE(found);
  EXPECT_EQ(tool(dir, "prefs get coins").out, "200\n");
}

}  // namespace

TEST(ToolProcessTest, ShippedContentVerifiesAgainstThePackagedTexts) {
  TempDir dir;
  Result r = tool(dir, "content verify");
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("every quote matches its source"), std::string::npos) << r.out;
  EXPECT_EQ(tool(dir, "content verify /no/such/folder").code, 2);
}
