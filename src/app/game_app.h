#pragma once
#include <string>
#include <vector>

namespace lq::app {

// Exit codes of the desktop game.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // broken content, no display, the QA bot failed ...
inline constexpr int kExitUsage = 2;   // a bad command line
// The run ended with progress its store could not save (a full disk, say).
inline constexpr int kExitNotSaved = 3;

// The desktop game: reads the command line (without the program name), opens the store
// and the content, builds the runtime with the desktop's services and runs it in a window,
// or headless for --screenshot. Returns the exit code.
int runGame(const std::vector<std::string>& args);

}  // namespace lq::app
