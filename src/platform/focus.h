#pragma once
#include <memory>

namespace lq {

class TextField;

// Which text field has focus. Selecting another field tells the old one it lost focus
// before the new one hears it gained it.
class Focus {
 public:
  TextField* selected() const;
  void select(TextField* field);
  void clear() { select(nullptr); }

 private:
  TextField* selected_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace lq
