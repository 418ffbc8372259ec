#pragma once
#include <string_view>

namespace lq {

// Diagnostic lines. They never influence play; tests read them.
class Log {
 public:
  virtual ~Log() = default;
  virtual void info(std::string_view line) = 0;
  virtual void error(std::string_view line) = 0;
};

}  // namespace lq
