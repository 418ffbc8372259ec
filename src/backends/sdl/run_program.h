#pragma once
#include <chrono>
#include <string>
#include <vector>

namespace lq::sdl {

struct ProgramRun {
  bool started = false;
  bool timedOut = false;
  int exitCode = -1;  // the exit status when it ended by itself
  bool ok() const { return started && !timedOut && exitCode == 0; }
};

// Runs a program by an argument vector, never through a shell, with its output thrown away
// (or its standard output kept in `output`, up to 64 KiB) and its input empty; a program still
// running at the time-out is killed. It blocks the calling thread, so callers run it off
// the main thread.
ProgramRun runProgram(const std::vector<std::string>& argv, std::chrono::milliseconds timeout,
                      std::string* output = nullptr);

// The program's full path from PATH (or the name itself when it holds a slash and can be
// run); empty when there is none.
std::string findProgram(const std::string& name);

}  // namespace lq::sdl
