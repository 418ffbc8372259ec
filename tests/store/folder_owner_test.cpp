/*
 * Checks that one process at a time owns a data folder and that a second start can reach the
 * owner. FolderLock decides ownership, OwnerDoor opens a socket file in the folder, and
 * knockOnOwner is the second start's side, which gets an answer only while someone polls the door.
 * AnsweringOwner supplies that polling from its own thread, because the knock blocks the test's
 * thread.
 */
#include "backends/sqlite/folder_owner.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "store/temp_dir.h"

namespace lq::sqlite {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using lq::testing::TempDir;

// The owner answering on its own thread, as the game does once a frame.
class AnsweringOwner {
 public:
  // The thread starts in the body, when all members are initialised, because it reads stop_ and
  // raised_ at once.
  AnsweringOwner(OwnerDoor& door, bool hasWindow) : door_(door), hasWindow_(hasWindow) {
    thread_ = std::thread([this] {
      while (!stop_) {
        raised_ += door_.poll([this] { return hasWindow_; });
        std::this_thread::sleep_for(2ms);
      }
    });
  }
  ~AnsweringOwner() { stop(); }
  // The count is whole only once the thread has stopped: an answer reaches the knocker
  // before its poll returns and is counted.
  void stop() {
    // The flag must be set before the join, or the loop would never end. The joinable check lets
    // the destructor call this again after a test has already stopped the thread.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  int raised() const { return raised_; }

 private:
  // Only borrowed: the door must outlive this object, which is why the tests end its scope before
  // they reset the door.
  OwnerDoor& door_;
  bool hasWindow_;
  std::atomic<bool> stop_ = false;
  std::atomic<int> raised_ = 0;
  std::thread thread_;
};

// Folders with short paths and with paths longer than a socket address holds.
TEST(FolderOwner, OneOwnerAtATimeAndASecondStartReachesIt) {
  TempDir tmp;
  // The second folder adds at least 122 characters to the temporary path: two names of 60 and
  // their separators. That is more than the 108 bytes Linux gives a socket path.
  for (const fs::path& dir : {tmp / "data", tmp / std::string(60, 'a') / std::string(60, 'b')}) {
    const std::string where =
        dir.string().substr(0, 40) + "... (" + std::to_string(dir.string().size()) + " characters)";
    FolderLock owner;
    ASSERT_EQ(owner.take(dir), Claim::Taken) << where << ": " << owner.error();
    FolderLock second;
    EXPECT_EQ(second.take(dir), Claim::Held) << where;
    // Holding the lock is not enough to be reached; without a door the knock gives up after its
    // wait.
    EXPECT_EQ(knockOnOwner(dir, true, 100ms), Answer::None) << where << ": no socket yet";

    std::string error;
    auto door = OwnerDoor::open(dir, error);
    ASSERT_NE(door, nullptr) << where << ": " << error;
    {
      AnsweringOwner answering(*door, true);
      EXPECT_EQ(knockOnOwner(dir, true, 5s), Answer::Raised) << where;
      EXPECT_EQ(knockOnOwner(dir, false, 0ms), Answer::Game) << where;
      answering.stop();
      // Two knocks were answered, but the second did not ask for the front, so the count is 1.
      EXPECT_EQ(answering.raised(), 1) << where << ": only the front request raises";
    }
    {
      AnsweringOwner windowless(*door, false);
      EXPECT_EQ(knockOnOwner(dir, true, 5s), Answer::Game) << where;
    }
    door.reset();
    EXPECT_EQ(knockOnOwner(dir, false, 0ms), Answer::None) << where << ": the owner has gone";
    EXPECT_FALSE(fs::exists(dir / kDoorFileName)) << where;
  }
}

TEST(FolderOwner, TheLockGoesWithItsOwnerAndADeadOwnersSocketIsReplaced) {
  TempDir tmp;
  const fs::path dir = tmp / "data";
  {
    // The lock is released when this scope ends; otherwise the next take would report Held.
    FolderLock first;
    ASSERT_EQ(first.take(dir), Claim::Taken);
  }
  FolderLock next;
  ASSERT_EQ(next.take(dir), Claim::Taken);
  // A socket file left behind by an owner that was killed: bound, never removed.
  {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string path = (dir / kDoorFileName).string();
    // Strictly less, so that the terminating zero copied below still fits.
    ASSERT_LT(path.size(), sizeof addr.sun_path);
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
    ASSERT_TRUE(fs::is_socket(dir / kDoorFileName));
    // The file exists but nobody listens behind it, so it must not pass for a live owner.
    EXPECT_EQ(knockOnOwner(dir, true, 100ms), Answer::None);
  }
  std::string error;
  // Binding to an existing path fails, so the door can open only if the stale file is removed
  // first.
  auto door = OwnerDoor::open(dir, error);
  ASSERT_NE(door, nullptr) << error;
  AnsweringOwner answering(*door, true);
  EXPECT_EQ(knockOnOwner(dir, true, 5s), Answer::Raised);
}

TEST(FolderOwner, AFolderThatCannotBeMadeIsUnavailable) {
  TempDir tmp;
  std::FILE* f = std::fopen((tmp / "file").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  FolderLock lock;
  // A plain file stands where a parent folder is needed. This must be told apart from Held, which
  // would mean that another owner exists.
  EXPECT_EQ(lock.take(tmp / "file" / "data"), Claim::Unavailable);
  EXPECT_NE(lock.error().find("not a folder"), std::string::npos) << lock.error();
}

}  // namespace
}  // namespace lq::sqlite
