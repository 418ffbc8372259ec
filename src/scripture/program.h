#pragma once
#include <chrono>
#include <string>
#include <vector>

// Runs a helper program of the system and collects what it prints. The arguments go to the
// program as they are, never through a shell, so a reference in a content file cannot
// become a command.
namespace lq::scripture {

struct ProgramRun {
  bool started = false;   // false: the program could not be run (not installed, say)
  bool finished = false;  // false: killed at the time limit, or its output was too long
  int exitCode = -1;      // the program's exit status when it finished normally
  std::string out;        // standard output; standard error is discarded

  bool ok() const { return started && finished && exitCode == 0; }
};

// `argv[0]` is looked up on PATH. Standard input is empty. The program is killed when it
// runs past `limit` or prints more than `maxOutput` bytes.
ProgramRun runProgram(const std::vector<std::string>& argv, std::chrono::milliseconds limit,
                      std::size_t maxOutput = std::size_t{64} << 20);

}  // namespace lq::scripture
