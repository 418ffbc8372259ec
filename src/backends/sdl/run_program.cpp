/*
 * Runs another program without a shell, waits for it and reports how it ended. findProgram
 * resolves the name, posix_spawn starts the program with input and error output on /dev/null, and
 * a loop then polls for its exit until the deadline. If the caller passes a string, standard
 * output comes through a pipe that drain empties on each turn. The calling thread is blocked
 * throughout.
 */
#include "backends/sdl/run_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace lq::sdl {

std::string findProgram(const std::string& name) {
  if (name.empty()) return {};
  // A name with a slash is taken as a path and not searched for.
  if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : "";
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    // For the last entry find gives npos, which min turns into the end of the string; start then
    // passes the end and the loop stops. "/a:/b" yields 0 to 2 and 3 to 5, then start is 6.
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string dir = dirs.substr(start, end - start);
    // Empty and relative entries are skipped, so the result does not depend on the current
    // directory.
    if (!dir.empty() && dir.front() == '/') {
      const std::string full = dir + "/" + name;
      if (access(full.c_str(), X_OK) == 0) return full;
    }
    start = end + 1;
  }
  return {};
}

namespace {

constexpr std::size_t kOutputLimit = 64 * 1024;

// Takes what the pipe holds now, up to the limit; past it, the rest is read and dropped so
// the program is never stuck on a full pipe.
void drain(int fd, std::string* out) {
  if (fd < 0 || !out) return;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    // Covers end of output as well as an empty pipe, so the descriptor must be non-blocking;
    // otherwise read would wait here and hold up the deadline.
    if (n <= 0) return;
    // Text already in the string counts too: with 65000 bytes there, 536 more are kept.
    const std::size_t room = kOutputLimit - std::min(kOutputLimit, out->size());
    out->append(buffer, std::min(room, static_cast<std::size_t>(n)));
  }
}

}  // namespace

ProgramRun runProgram(const std::vector<std::string>& argv, std::chrono::milliseconds timeout,
                      std::string* output) {
  const bool keepOutput = output != nullptr;
  ProgramRun run;
  if (argv.empty()) return run;
  const std::string program = findProgram(argv.front());
  if (program.empty()) return run;
  std::vector<char*> args;
  // The pointers refer to argv's own strings, and the program sees its name as the caller gave it,
  // not the resolved path.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  int pipeEnds[2] = {-1, -1};
  // The close-on-exec flag leaves the program only its copy on descriptor 1, which dup2 makes
  // without the flag.
  if (keepOutput && pipe2(pipeEnds, O_CLOEXEC) != 0) return run;
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  if (keepOutput) {
    posix_spawn_file_actions_adddup2(&files, pipeEnds[1], 1);
  } else {
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, program.c_str(), &files, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  const int readEnd = pipeEnds[0];
  if (pipeEnds[1] >= 0) close(pipeEnds[1]);
  if (readEnd >= 0) fcntl(readEnd, F_SETFL, fcntl(readEnd, F_GETFL) | O_NONBLOCK);
  struct CloseAtEnd {
    int fd;
    ~CloseAtEnd() {
      if (fd >= 0) close(fd);
    }
  } closeAtEnd{readEnd};
  if (rc != 0) return run;
  run.started = true;

  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  while (true) {
    drain(readEnd, output);
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      // Picks up what was written between the last drain and the exit.
      drain(readEnd, output);
      break;
    }
    if (done < 0) return run;
    // Tested after waitpid, so a program that has already ended is not reported as timed out.
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid, SIGKILL);
      // Collects the killed process, which would otherwise remain as a zombie.
      waitpid(pid, &status, 0);
      run.timedOut = true;
      return run;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A program ended by a signal has no exit code, so the field keeps its initial value.
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  return run;
}

}  // namespace lq::sdl
