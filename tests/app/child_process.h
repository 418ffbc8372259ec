#pragma once
#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Running the game's programs from tests: no shell, explicit arguments and environment,
// output kept, and a time limit so a hung program fails its test instead of the run.
namespace lq::testing {

struct ChildResult {
  int exitCode = -1;  // -1 when it did not exit by itself (killed at the time limit)
  bool timedOut = false;
  std::string out;
  std::string err;
};

// The current environment with some names set (a value) or removed (nullopt).
using EnvChanges = std::map<std::string, std::optional<std::string>>;

// No sound card and no display in a test: SDL's dummy drivers stand in, and the game says
// only what goes wrong.
inline EnvChanges headless() {
  return {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}, {"LQ_VERBOSE", {}}};
}

inline std::string firstLine(const std::string& s) {
  return s.substr(0, s.find('\n'));
}

ChildResult runChild(const std::vector<std::string>& argv, const EnvChanges& env = {},
                     std::chrono::milliseconds limit = std::chrono::seconds(60));

// A program left running while the test works with it; killed (SIGKILL) when dropped
// unless it has been waited for.
class Child {
 public:
  // `extraFd`: a descriptor of ours the child gets as fd 3 (Xvfb's -displayfd).
  Child(const std::vector<std::string>& argv, const EnvChanges& env = {}, int extraFd = -1);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  bool running();
  void signal(int sig);
  // Waits up to `limit`; the exit code, or -1 when it had to be killed.
  int wait(std::chrono::milliseconds limit);
  std::string out() const;
  std::string err() const;

 private:
  pid_t pid_ = -1;
  int status_ = -1;
  bool reaped_ = false;
  std::string outFile_;
  std::string errFile_;
};

// The full path of a program on PATH, or empty.
std::string findOnPath(const std::string& program);

std::string readFile(const std::string& path);

// A fresh folder under the system's temporary folder, removed with everything in it when
// dropped.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace lq::testing
