#pragma once
#include <cstdio>
#include <mutex>
#include <string_view>

#include "platform/log.h"

namespace lq::app {

enum class Verbosity { Quiet, Verbose };

// The desktop game's log: lines on stderr as "info: ..." and "error: ...". Information
// lines are the game's running commentary, so they are only written when asked for
// (--verbose or LQ_VERBOSE=1); errors always are. notice() is for the few facts a player
// should see even then (no sound device, no display).
class StderrLog : public Log {
 public:
  explicit StderrLog(Verbosity verbosity, std::FILE* out = stderr)
      : verbosity_(verbosity), out_(out) {}

  void info(std::string_view line) override;
  void error(std::string_view line) override;
  // An information line written whatever the verbosity.
  void notice(std::string_view line) { write("info: ", line); }

  Verbosity verbosity() const { return verbosity_; }

 private:
  void write(std::string_view prefix, std::string_view line);

  Verbosity verbosity_;
  std::FILE* out_;
  std::mutex lock_;  // the music maker's thread may log too
};

}  // namespace lq::app
