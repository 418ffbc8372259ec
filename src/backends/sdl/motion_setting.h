#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "backends/sdl/run_program.h"

namespace lq::sdl {

// The override in the environment: "1" asks for reduced motion, "0" allows motion, and
// either is the answer; anything else (or nothing) leaves it to the desktop.
std::optional<bool> reducedMotionFromEnvironment(const char* value);

// The desktop's answer to `gsettings get org.gnome.desktop.interface enable-animations`:
// animations switched off mean reduced motion. A run that did not end well (no gsettings,
// a time-out, an unknown key) or an answer that is neither says motion is allowed.
bool reducedMotionFromDesktop(const ProgramRun& run, std::string_view output);

// Asks the desktop once, on a thread of its own, so the first frame never waits on it;
// `poll()` on the main thread gives the answer once it is there.
class DesktopMotionSetting {
 public:
  // Runs the program and keeps its standard output.
  using Runner = std::function<ProgramRun(const std::vector<std::string>&, std::string& output)>;
  static constexpr std::chrono::milliseconds kTimeout{2000};

  // The runner is runProgram with the time-out unless a test gives its own.
  explicit DesktopMotionSetting(Runner runner = {});
  ~DesktopMotionSetting();
  DesktopMotionSetting(const DesktopMotionSetting&) = delete;
  DesktopMotionSetting& operator=(const DesktopMotionSetting&) = delete;

  void start();
  // The answer, once, the first call after it came; nothing before or after.
  std::optional<bool> poll();

 private:
  Runner runner_;
  std::thread worker_;
  std::atomic<int> answer_{-1};  // -1 none yet, 0 motion, 1 reduced
  bool delivered_ = false;
};

}  // namespace lq::sdl
