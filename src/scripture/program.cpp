/*
 * Starts a child process with its standard output on a pipe and gathers the output until it ends,
 * the time runs out or it grows too long. The child is then reaped in each of these cases, after
 * being killed if it was cut off. Failures come back as flags in the result, not as exceptions.
 */
#include "scripture/program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace lq::scripture {

namespace {

// Owns one descriptor and closes it once; copying is forbidden because two owners would close the
// same number twice.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { reset(); }
  int get() const { return fd_; }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

int waitFor(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  // A child ended by a signal has no exit status and gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ProgramRun runProgram(const std::vector<std::string>& argv, std::chrono::milliseconds limit,
                      std::size_t maxOutput) {
  ProgramRun run;
  if (argv.empty()) return run;
  int fds[2];
  // Close-on-exec keeps the pipe's own descriptors out of the child; the dup2 copy on its standard
  // output does not carry the flag.
  if (::pipe2(fds, O_CLOEXEC) != 0) return run;
  Fd readEnd(fds[0]), writeEnd(fds[1]);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, writeEnd.get(), STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its write end, or read would never see the end of the output.
  writeEnd.reset();
  if (spawned != 0) return run;
  // posix_spawnp reports a missing program only through the child's exit status 127.
  run.started = true;

  const auto deadline = std::chrono::steady_clock::now() + limit;
  char buf[65536];
  bool cut = false;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      cut = true;
      break;
    }
    pollfd p{readEnd.get(), POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) continue;  // the deadline is checked above
    const ssize_t n = ::read(readEnd.get(), buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    run.out.append(buf, static_cast<std::size_t>(n));
    // Checked after appending, so the output kept can exceed the limit by up to one buffer.
    if (run.out.size() > maxOutput) {
      cut = true;
      break;
    }
  }
  // Killing comes before waiting, since waitFor would otherwise block on a child that is still
  // running.
  if (cut) ::kill(pid, SIGKILL);
  run.exitCode = waitFor(pid);
  run.finished = !cut;
  if (run.exitCode == 127) run.started = false;
  return run;
}

}  // namespace lq::scripture
