#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace lq::testing {

// Keeps every line so tests can say which errors a case must (and must not) produce.
class RecordingLog : public Log {
 public:
  void info(std::string_view line) override { infos.emplace_back(line); }
  void error(std::string_view line) override { errors.emplace_back(line); }

  bool anyErrorContains(std::string_view part) const {
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }

  std::vector<std::string> infos;
  std::vector<std::string> errors;
};

}  // namespace lq::testing
