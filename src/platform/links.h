#pragma once
#include <string_view>

namespace lq {

// Opens web, store and mail links with the system's handler.
class Links {
 public:
  virtual ~Links() = default;
  virtual void open(std::string_view url) = 0;
};

}  // namespace lq
