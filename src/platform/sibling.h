#pragma once
#include <cstddef>

#include "platform/object.h"

namespace lq {

// The first component of type T on an object, for a component that needs it every frame.
// Components are only ever added to an object, so the search is made again only when the
// object has gained some. A copy starts empty: it will belong to another object.
template <class T>
class Sibling {
 public:
  Sibling() = default;
  Sibling(const Sibling&) {}
  Sibling& operator=(const Sibling&) {
    seen_ = kNone;
    found_ = nullptr;
    return *this;
  }

  T* get(const ScreenObject& o) const {
    const std::size_t n = o.components().size();
    if (n != seen_) {
      found_ = o.getComponent<T>();
      seen_ = n;
    }
    return found_;
  }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  mutable std::size_t seen_ = kNone;
  mutable T* found_ = nullptr;
};

}  // namespace lq
