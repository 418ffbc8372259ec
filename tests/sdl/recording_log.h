#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace lq::sdl::test {

// Keeps every line so a test can check what was said, and that no error was.
class RecordingLog : public Log {
 public:
  void info(std::string_view line) override { infos.emplace_back(line); }
  void error(std::string_view line) override { errors.emplace_back(line); }
  std::vector<std::string> infos;
  std::vector<std::string> errors;
};

}  // namespace lq::sdl::test
