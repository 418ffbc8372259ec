#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace lq::sqlite {

// One copy of the game owns a data folder at a time: two copies on one store would each
// commit their own coins over the other's.
//
// The owner holds an advisory lock (flock) on a file in the folder for as long as it runs.
// The kernel drops it when the process ends, however it ends, so a crash never leaves the
// folder locked. The owner also listens on a socket in the folder, so a second start can
// ask it to come to the front, and a tool can tell a running game from a short command of
// its own.
inline constexpr const char* kLockFileName = "lumenquill.lock";
inline constexpr const char* kDoorFileName = "lumenquill.sock";

enum class Claim {
  Taken,        // this process owns the folder now
  Held,         // another process owns it
  Unavailable,  // the folder or its lock file cannot be made (read-only, full, ...)
};

class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Tries once, without waiting; creates the folder (0700) and the lock file (0600) when
  // missing. After Unavailable, error() says why.
  Claim take(const std::filesystem::path& dir);
  bool owned() const { return fd_ >= 0; }
  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  std::string error_;
};

// What a knock on the owner's socket found.
enum class Answer {
  None,    // nobody listens (no owner, one still starting, or a tool's short command)
  Game,    // a running game (without a window, or one that did not answer in time)
  Raised,  // a running game, which brought its window to the front
};

// The owner's side of the socket. Requests wait in the kernel until poll(), which never
// blocks.
class OwnerDoor {
 public:
  // Listens on the folder's socket; nullptr (with `error`) when it cannot. Call only while
  // owning the folder: a socket file left by an owner that died is replaced.
  static std::unique_ptr<OwnerDoor> open(const std::filesystem::path& dir, std::string& error);
  ~OwnerDoor();
  OwnerDoor(const OwnerDoor&) = delete;
  OwnerDoor& operator=(const OwnerDoor&) = delete;

  // Answers every waiting request: `raise` is asked to bring the window to the front and
  // says whether there is one. Returns how many asked for the front.
  template <class Raise>
  int poll(Raise&& raise) {
    int raised = 0;
    for (;;) {
      const int fd = acceptOne();
      if (fd < 0) break;
      const bool wantsFront = readsFrontRequest(fd);
      if (wantsFront) ++raised;
      answer(fd, wantsFront && raise());
    }
    return raised;
  }

 private:
  OwnerDoor(int fd, std::filesystem::path file) : fd_(fd), file_(std::move(file)) {}
  int acceptOne();  // a connection, or -1 when none waits
  static bool readsFrontRequest(int fd);
  static void answer(int fd, bool raised);

  int fd_;
  std::filesystem::path file_;
};

// Knocks on the owner's socket. With `front`, asks it to come to the front and waits up to
// `wait` for its answer; without, only tells whether a game listens there (Game or None).
Answer knockOnOwner(const std::filesystem::path& dir, bool front, std::chrono::milliseconds wait);

}  // namespace lq::sqlite
