#pragma once
#include <memory>

#include "platform/component.h"

namespace lq {

// A reference to a component on another object that turns empty once that object is
// destroyed, so a holder never reaches a component that is gone.
template <class T>
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(T* c) { reset(c); }  // NOLINT: implicit from a pointer, like a pointer
  void reset(T* c = nullptr) {
    ptr_ = c;
    life_ = c ? c->lifetime().watch() : std::weak_ptr<const void>{};
  }
  T* get() const { return ptr_ && !life_.expired() && ptr_->alive() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace lq
