/*
 * Runs a program as a child process with its output captured in temporary files. The argument and
 * environment arrays are built first, then the process forks, and the child redirects its standard
 * streams and replaces itself with the program. The parent polls for the end, and one flag records
 * that the exit status was collected, after which the pid is no longer signalled or waited on.
 * Output must be fetched before the Child is destroyed, because that deletes the files.
 */
#include "app/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace lq::testing {

namespace {

// Inherited entries named in the changes are dropped first, so a set value replaces the old one.
std::vector<std::string> environmentWith(const EnvChanges& changes) {
  std::vector<std::string> out;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    const std::string name = entry.substr(0, entry.find('='));
    if (!changes.count(name)) out.push_back(entry);
  }
  for (const auto& [name, value] : changes) {
    if (value) out.push_back(name + "=" + *value);
  }
  return out;
}

// The result borrows each string's buffer, so the strings must outlive it unchanged; the final
// null ends the array for execve.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (auto& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// mkstemps replaces the six X's and needs the suffix length, 4 for ".out". The file stays in place
// for the child to open by name.
std::string tempFile(const char* tag) {
  std::string pattern = (std::filesystem::temp_directory_path() / "lq-child-XXXXXX").string();
  pattern += tag;
  const int fd = mkstemps(pattern.data(), static_cast<int>(std::string_view(tag).size()));
  if (fd >= 0) close(fd);
  return pattern;
}

}  // namespace

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string findOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    const std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

Child::Child(const std::vector<std::string>& argv, const EnvChanges& env, int extraFd)
    : outFile_(tempFile(".out")), errFile_(tempFile(".err")) {
  std::vector<std::string> args = argv;
  std::vector<std::string> envs = environmentWith(env);
  auto argp = pointers(args);
  auto envp = pointers(envs);
  pid_ = fork();
  if (pid_ == 0) {
    const int out = open(outFile_.c_str(), O_WRONLY | O_TRUNC);
    const int err = open(errFile_.c_str(), O_WRONLY | O_TRUNC);
    const int in = open("/dev/null", O_RDONLY);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    if (extraFd >= 0) {
      dup2(extraFd, 3);
    }
    // A process group of its own, so a kill takes its children too.
    setpgid(0, 0);
    execve(argp[0], argp.data(), envp.data());
    // Reached only when execve fails. _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(127);
  }
}

Child::~Child() {
  if (pid_ > 0 && !reaped_) {
    // The group exists only once the child has run setpgid; the second kill covers the moment
    // before that.
    kill(-pid_, SIGKILL);
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
  }
  std::filesystem::remove(outFile_);
  std::filesystem::remove(errFile_);
}

bool Child::running() {
  if (pid_ <= 0 || reaped_) return false;
  // With WNOHANG, waitpid returns 0 at once while the child still runs.
  if (waitpid(pid_, &status_, WNOHANG) == pid_) {
    reaped_ = true;
    return false;
  }
  return true;
}

void Child::signal(int sig) {
  if (pid_ > 0 && !reaped_) kill(pid_, sig);
}

int Child::wait(std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (running() && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (!reaped_ && pid_ > 0) {
    kill(-pid_, SIGKILL);
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
    reaped_ = true;
    return -1;
  }
  return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

std::string Child::out() const {
  return readFile(outFile_);
}
std::string Child::err() const {
  return readFile(errFile_);
}

ChildResult runChild(const std::vector<std::string>& argv, const EnvChanges& env,
                     std::chrono::milliseconds limit) {
  Child c(argv, env);
  ChildResult r;
  r.exitCode = c.wait(limit);
  r.timedOut = r.exitCode == -1;
  r.out = c.out();
  r.err = c.err();
  return r;
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "lq-test-XXXXXX").string();
  // If mkdtemp fails, path_ stays empty and the destructor removes nothing.
  if (mkdtemp(pattern.data())) path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace lq::testing
