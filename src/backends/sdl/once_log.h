#pragma once
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/log.h"

namespace lq::sdl {

// Error lines that would otherwise repeat every frame (a missing font, a texture that
// cannot be made) are written the first time only.
class OnceLog {
 public:
  explicit OnceLog(Log& log) : log_(log) {}

  void error(std::string_view line) {
    if (seen_.size() >= kMaxRemembered) return;  // enough said
    if (seen_.emplace(line).second) log_.error(line);
  }
  void info(std::string_view line) {
    if (seen_.size() >= kMaxRemembered) return;
    if (seen_.emplace(line).second) log_.info(line);
  }

 private:
  static constexpr std::size_t kMaxRemembered = 256;
  Log& log_;
  std::unordered_set<std::string> seen_;
};

}  // namespace lq::sdl
