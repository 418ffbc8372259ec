#pragma once
#include <functional>
#include <string>

namespace lq {

struct OnlineOptions {
  std::string environment;
};

// The platform's online services, started once; the answer comes later, never inside the
// call.
class Online {
 public:
  virtual ~Online() = default;
  virtual void start(const OnlineOptions& options, std::function<void(bool ok)> done) = 0;
};

}  // namespace lq
