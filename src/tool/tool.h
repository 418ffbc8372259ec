#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "backends/sqlite/data_dir.h"

namespace lq::tool {

// Exit codes scripts can rely on.
enum class ExitCode : int {
  Ok = 0,
  Failed = 1,    // the command could not do its work (store unusable, bad import file ...)
  Usage = 2,     // the command line itself is wrong
  NotFound = 3,  // "prefs get" of a key the store does not hold
  Busy = 4,      // a change refused: the game is running on the data folder
};

struct ToolIo {
  std::ostream& out;
  std::ostream& err;
  sqlite::DataDirEnv env;  // where the store lives without --data-dir
};

// Runs one command line (without the program name) and returns its exit code.
int runTool(const std::vector<std::string>& args, ToolIo io);

}  // namespace lq::tool
