// The real programs on one data folder: one copy of the game owns it, and the progress of
// a run whose disk fills up is either saved once there is room or reported as lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "app/child_process.h"
#include "content/chapter_loader.h"
#include "nlohmann/json.hpp"

namespace lq::app {
namespace {

using namespace std::chrono_literals;
using lq::testing::Child;
using lq::testing::ChildResult;
using lq::testing::EnvChanges;
using lq::testing::firstLine;
using lq::testing::headless;
using lq::testing::runChild;
using lq::testing::TempDir;

const std::string kGame = LQ_GAME_EXE;
const std::string kTool = LQ_TOOL_EXE;

// Waits (generously, for a loaded machine) until `ready` holds.
bool waitFor(const std::function<bool()>& ready, std::chrono::milliseconds limit = 30s) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!ready()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

// The running game listens on its folder's socket from the start.
bool gameListens(const std::string& data) {
  return waitFor([&] { return std::filesystem::is_socket(data + "/lumenquill.sock"); });
}

std::string tool(const std::string& data, std::vector<std::string> args, int& code) {
  args.insert(args.begin(), {kTool, "--data-dir", data});
  const ChildResult r = runChild(args);
  code = r.exitCode;
  return r.exitCode == 0 ? firstLine(r.out) : r.err;
}

std::string get(const std::string& data, const char* key) {
  int code = 0;
  const std::string out = tool(data, {"prefs", "get", key}, code);
  return code == 0 ? out : std::string();
}

void unlock(const std::string& data, const char* chapter) {
  int code = 0;
  tool(data, {"prefs", "set", std::string(chapter) + "lock", "unlocked", "--text"}, code);
  ASSERT_EQ(code, 0);
}

int firstReward(const char* chapter) {
  const auto c = content::loadChapterFile(std::string("assets/content/") + chapter + ".json");
  return c.ok() ? c.chapter->levels[0].rewards : -1;
}

constexpr int kToolRefused = 4;
constexpr int kNotSaved = 3;

// The second copy goes at once and the first plays its level to the end: both the copy's
// rewards and the player's are whole, and nothing of the second run reached the store.
TEST(StoreOwner, ASecondCopyOnTheFolderLeavesTheFirstPlaying) {
  TempDir dir;
  const std::string data = dir / "data";
  unlock(data, "mind");
  unlock(data, "resolve");
  Child first({kGame, "--data-dir", data, "--autoplay", "mind:1"}, headless());
  ASSERT_TRUE(gameListens(data)) << first.err();

  // A player's second start brings the first to the front and says so.
  const ChildResult second = runChild({kGame, "--data-dir", data}, headless(), 20s);
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_EQ(second.err, "info: Lumenquill is already running on " + data +
                            "; its window is brought to the front\n");
  // A QA run on the same folder does not play: it did not do what it was asked.
  const ChildResult bot =
      runChild({kGame, "--data-dir", data, "--autoplay", "resolve:1"}, headless(), 20s);
  EXPECT_EQ(bot.exitCode, 1);
  EXPECT_NE(bot.err.find("error: Lumenquill is already running on " + data), std::string::npos)
      << bot.err;
  // The tool reads, and refuses to change the store under the game.
  int code = 0;
  const std::string refused = tool(data, {"prefs", "set", "coins", "999", "--int"}, code);
  EXPECT_EQ(code, kToolRefused);
  EXPECT_NE(refused.find("Lumenquill is running on " + data + " and owns its saved data"),
            std::string::npos)
      << refused;
  tool(data, {"reset", "mind"}, code);
  EXPECT_EQ(code, kToolRefused);
  EXPECT_EQ(get(data, "mindlock"), "unlocked");

  EXPECT_EQ(first.wait(60s), 0) << first.err();
  EXPECT_EQ(get(data, "mindlevel").substr(0, 1), "1");
  EXPECT_EQ(get(data, "resolvelevel").find('1'), std::string::npos);
  EXPECT_EQ(get(data, "coins"), std::to_string(firstReward("mind")));
  // Once the game has gone the tool changes the store again.
  tool(data, {"prefs", "set", "coins", "7", "--int"}, code);
  EXPECT_EQ(code, 0);
}

// The kernel drops the lock of a killed game: nothing stale stops the next start.
TEST(StoreOwner, AKilledGameLeavesTheFolderFree) {
  TempDir dir;
  const std::string data = dir / "data";
  unlock(data, "mind");
  {
    Child game({kGame, "--data-dir", data, "--screen", "mindChapter"}, headless());
    ASSERT_TRUE(gameListens(data)) << game.err();
    int code = 0;
    tool(data, {"prefs", "set", "coins", "45", "--int"}, code);
    EXPECT_EQ(code, kToolRefused);
    game.signal(SIGKILL);
    game.wait(10s);
  }
  int code = 0;
  tool(data, {"prefs", "set", "coins", "45", "--int"}, code);
  EXPECT_EQ(code, 0);
  const ChildResult run =
      runChild({kGame, "--data-dir", data, "--autoplay", "mind:1"}, headless(), 60s);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(get(data, "coins"), std::to_string(45 + firstReward("mind")));
}

// A small disk of its own, taken away again at the end.
class SmallDisk {
 public:
  explicit SmallDisk(const std::string& where) : path_(where) {
    std::filesystem::create_directories(where);
    if (::mount("tmpfs", where.c_str(), "tmpfs", 0, "size=1m,mode=0700") == 0) {
      mounted_ = true;
    } else {
      why_ = std::strerror(errno);
    }
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool mounted() const { return mounted_; }
  const std::string& why() const { return why_; }

  // Writes a file until the disk has no room left.
  void fill() {
    std::FILE* f = std::fopen((path_ + "/filler").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::setvbuf(f, nullptr, _IONBF, 0);
    const std::string block(4096, 'x');
    while (std::fwrite(block.data(), 1, block.size(), f) == block.size()) {
    }
    std::fclose(f);
  }
  void makeRoom() { std::filesystem::remove(path_ + "/filler"); }

 private:
  std::string path_;
  bool mounted_ = false;
  std::string why_;
};

// The disk fills while the game plays; the level is solved and its panel shows the notice.
// Room made before the game ends saves the solve; a disk still full at the end is said,
// with the folder and what was lost, and the exit code says it too.
TEST(StoreOwner, AFullDiskIsShownAndTheSolveIsSavedOrReported) {
  struct Case {
    const char* why;
    bool roomBeforeExit;
  };
  for (const Case& c : {Case{"room made before the end", true}, Case{"full to the end", false}}) {
    TempDir dir;
    SmallDisk disk(dir / "disk");
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small disk here: " << disk.why();
    const std::string data = dir / "disk/data";
    unlock(data, "mind");
    EnvChanges env = headless();
    env["LQ_DUMP_STATE"] = dir / "state.json";
    Child game({kGame, "--data-dir", data, "--autoplay", "mind:1"}, env);
    ASSERT_TRUE(gameListens(data)) << game.err();
    disk.fill();
    // The completed panel, under the notice in the game's own look.
    nlohmann::json state;
    const bool shown = waitFor([&] {
      std::ifstream in(dir / "state.json");
      state = nlohmann::json::parse(in, nullptr, false);
      const bool now =
          !state.is_discarded() && state.value("completed", false) && state.contains("notice");
      // Held still at once, so its exit cannot come before the room is made on a busy
      // machine.
      if (now) game.signal(SIGSTOP);
      return now;
    });
    ASSERT_TRUE(shown) << c.why << "\n" << game.err();
    EXPECT_EQ(state["notice"], "Progress can't be saved \u2014 the disk is full") << c.why;
    if (c.roomBeforeExit) disk.makeRoom();
    game.signal(SIGCONT);
    const int code = game.wait(60s);
    if (!c.roomBeforeExit) disk.makeRoom();
    if (c.roomBeforeExit) {
      EXPECT_EQ(code, 0) << c.why << "\n" << game.err();
      EXPECT_EQ(get(data, "mindlevel").substr(0, 1), "1") << c.why;
      EXPECT_EQ(get(data, "coins"), std::to_string(firstReward("mind"))) << c.why;
    } else {
      EXPECT_EQ(code, kNotSaved) << c.why;
      const std::string err = game.err();
      EXPECT_NE(err.find("error: progress could not be saved to the data folder " + data +
                         " (the disk is full); not saved: "),
                std::string::npos)
          << err;
      EXPECT_NE(err.find("\"mindlevel\""), std::string::npos) << err;
      EXPECT_NE(err.find("\"coins\""), std::string::npos) << err;
      EXPECT_EQ(get(data, "mindlevel"), "") << c.why;
    }
  }
}

}  // namespace
}  // namespace lq::app
