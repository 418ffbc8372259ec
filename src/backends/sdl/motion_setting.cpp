/*
 * Works out whether to reduce motion, from an environment value or from a desktop query run on a
 * worker thread, which passes its result to poll() through one atomic.
 */
#include "backends/sdl/motion_setting.h"

namespace lq::sdl {

std::optional<bool> reducedMotionFromEnvironment(const char* value) {
  if (!value) return std::nullopt;
  const std::string_view v(value);
  if (v == "1") return true;
  if (v == "0") return false;
  return std::nullopt;
}

bool reducedMotionFromDesktop(const ProgramRun& run, std::string_view out) {
  if (!run.ok()) return false;
  // The program ends its answer with a newline: "false\n" must compare equal to "false".
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ' || out.back() == '\r'))
    out.remove_suffix(1);
  return out == "false";
}

DesktopMotionSetting::DesktopMotionSetting(Runner runner) : runner_(std::move(runner)) {
  if (!runner_) {
    runner_ = [](const std::vector<std::string>& argv, std::string& output) {
      return runProgram(argv, kTimeout, &output);
    };
  }
}

DesktopMotionSetting::~DesktopMotionSetting() {
  // The run is bounded by its time-out, so this wait is too.
  if (worker_.joinable()) worker_.join();
}

// The thread stays joinable until the destructor joins it, so a second call starts nothing, even
// after the answer came.
void DesktopMotionSetting::start() {
  if (worker_.joinable()) return;
  worker_ = std::thread([this] {
    std::string output;
    const ProgramRun run =
        runner_({"gsettings", "get", "org.gnome.desktop.interface", "enable-animations"}, output);
    // A failed run stores 0 as well, so poll() still gets an answer.
    answer_.store(reducedMotionFromDesktop(run, output) ? 1 : 0);
  });
}

std::optional<bool> DesktopMotionSetting::poll() {
  if (delivered_) return std::nullopt;
  const int a = answer_.load();
  if (a < 0) return std::nullopt;
  delivered_ = true;
  return a == 1;
}

}  // namespace lq::sdl
