/*
 * Puts prefixed lines on one stream, flushing after each; info() drops its line unless verbose.
 */
#include "app/stderr_log.h"

namespace lq::app {

void StderrLog::write(std::string_view prefix, std::string_view line) {
  // Held through all the writes below, so lines from two threads cannot mix.
  std::lock_guard<std::mutex> hold(lock_);
  std::fwrite(prefix.data(), 1, prefix.size(), out_);
  std::fwrite(line.data(), 1, line.size(), out_);
  std::fputc('\n', out_);
  std::fflush(out_);
}

void StderrLog::info(std::string_view line) {
  if (verbosity_ == Verbosity::Verbose) write("info: ", line);
}

void StderrLog::error(std::string_view line) {
  write("error: ", line);
}

}  // namespace lq::app
