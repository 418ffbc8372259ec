#pragma once
#include <string>
#include <string_view>

namespace lq {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void setText(std::string_view text) = 0;
  virtual std::string text() const = 0;
};

}  // namespace lq
