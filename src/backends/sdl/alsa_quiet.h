#pragma once
#include <string>
#include <vector>

namespace lq::sdl {

// The sound library SDL reaches for on Linux writes its own error lines to stderr while
// it looks for a card that is not there. While one of these lives, those lines are kept
// instead, for the game's log to show as information (seen with --verbose only).
// Where that library is not installed there is nothing to quiet, and this does nothing.
class AlsaQuiet {
 public:
  AlsaQuiet();
  ~AlsaQuiet();
  AlsaQuiet(const AlsaQuiet&) = delete;
  AlsaQuiet& operator=(const AlsaQuiet&) = delete;

  bool active() const { return setHandler_ != nullptr; }
  // The lines kept since the last call (at most a few dozen are kept).
  std::vector<std::string> take();

 private:
  void* library_ = nullptr;
  void* setHandler_ = nullptr;
};

}  // namespace lq::sdl
