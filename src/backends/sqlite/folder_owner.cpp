#include "backends/sqlite/folder_owner.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "backends/sqlite/data_dir.h"

namespace lq::sqlite {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFrontRequest = "front\n";
constexpr std::string_view kRaisedAnswer = "raised\n";
constexpr std::string_view kNoWindowAnswer = "nowindow\n";

// A socket address for a file in `dir`. A path longer than the address holds is reached
// through the folder's descriptor (`dirFd`, closed by the caller) under /proc.
bool doorAddress(const fs::path& dir, sockaddr_un& addr, int& dirFd) {
  addr = {};
  addr.sun_family = AF_UNIX;
  std::string path = (dir / kDoorFileName).string();
  if (path.size() >= sizeof addr.sun_path) {
    dirFd = ::open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return false;
    path = fmt::format("/proc/self/fd/{}/{}", dirFd, kDoorFileName);
    if (path.size() >= sizeof addr.sun_path) return false;
  }
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  return true;
}

bool waitReadable(int fd, std::chrono::milliseconds wait) {
  pollfd p{fd, POLLIN, 0};
  int rc;
  do {
    rc = ::poll(&p, 1, static_cast<int>(wait.count()));
  } while (rc < 0 && errno == EINTR);
  return rc > 0;
}

void sendAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor drops the lock
}

Claim FolderLock::take(const fs::path& dir) {
  if (fd_ >= 0) return Claim::Taken;
  if (std::string err = makeOwnerOnlyDirs(dir); !err.empty()) {
    error_ = err;
    return Claim::Unavailable;
  }
  // Close-on-exec: a program the game starts must not keep the folder locked after it.
  const fs::path file = dir / kLockFileName;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    error_ = fmt::format("cannot open {}: {}", file.string(), std::strerror(errno));
    return Claim::Unavailable;
  }
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return Claim::Held;
    error_ = fmt::format("cannot lock {}: {}", file.string(), std::strerror(err));
    return Claim::Unavailable;
  }
  fd_ = fd;
  return Claim::Taken;
}

std::unique_ptr<OwnerDoor> OwnerDoor::open(const fs::path& dir, std::string& error) {
  sockaddr_un addr{};
  int dirFd = -1;
  const bool addressed = doorAddress(dir, addr, dirFd);
  auto fail = [&](std::string why) {
    error = std::move(why);
    if (dirFd >= 0) ::close(dirFd);
    return nullptr;
  };
  if (!addressed) return fail("the folder's path is too long for a socket");
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return fail(fmt::format("cannot make a socket: {}", std::strerror(errno)));
  // Only the owner gets here: whatever socket file stands there is a dead owner's.
  ::unlink(addr.sun_path);
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(fd, 8) != 0) {
    const int err = errno;
    ::close(fd);
    return fail(
        fmt::format("cannot listen on {}: {}", (dir / kDoorFileName).string(), std::strerror(err)));
  }
  if (dirFd >= 0) ::close(dirFd);
  return std::unique_ptr<OwnerDoor>(new OwnerDoor(fd, dir / kDoorFileName));
}

OwnerDoor::~OwnerDoor() {
  // Still the owner here: the file goes before the lock is dropped.
  ::unlink(file_.c_str());
  ::close(fd_);
}

int OwnerDoor::acceptOne() {
  int fd;
  do {
    fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

bool OwnerDoor::readsFrontRequest(int fd) {
  // The caller writes its request right after connecting; one that says nothing (a tool
  // asking whether a game is here) closes at once.
  if (!waitReadable(fd, std::chrono::milliseconds(200))) return false;
  char buf[16] = {};
  const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
  return n > 0 && std::string_view(buf, static_cast<std::size_t>(n)) == kFrontRequest;
}

void OwnerDoor::answer(int fd, bool raised) {
  sendAll(fd, raised ? kRaisedAnswer : kNoWindowAnswer);
  ::close(fd);
}

Answer knockOnOwner(const fs::path& dir, bool front, std::chrono::milliseconds wait) {
  sockaddr_un addr{};
  int dirFd = -1;
  const bool addressed = doorAddress(dir, addr, dirFd);
  Answer result = Answer::None;
  if (addressed) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0) {
      int rc;
      do {
        rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
      } while (rc != 0 && errno == EINTR);
      if (rc == 0) {
        result = Answer::Game;
        if (front) {
          sendAll(fd, kFrontRequest);
          char buf[16] = {};
          if (waitReadable(fd, wait)) {
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n > 0 && std::string_view(buf, static_cast<std::size_t>(n)) == kRaisedAnswer) {
              result = Answer::Raised;
            }
          }
        }
      }
      ::close(fd);
    }
  }
  if (dirFd >= 0) ::close(dirFd);
  return result;
}

}  // namespace lq::sqlite
