#pragma once
#include <functional>

namespace lq {

// The platform's online services (sign-in and the like), started once.
class Online {
 public:
  virtual ~Online() = default;
  virtual void start(std::function<void(bool ok)> done) = 0;
};

}  // namespace lq
