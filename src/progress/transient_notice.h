#pragma once
#include "platform/component.h"
#include "platform/object.h"

namespace lq::progress {

// Removes its own object a fixed time after it is created. On the copy itself, the notice
// goes away even if whoever placed it is gone first.
class RemoveAfter : public ComponentOf<RemoveAfter> {
 public:
  explicit RemoveAfter(float seconds) : seconds_(seconds) {}
  void onCreate() override;

 private:
  enum class Call { Remove };
  float seconds_;
};

// Places a visible copy of `notice` under `parent` and removes it `seconds` later.
ScreenObject& showTransientNotice(const ScreenObject& notice, ScreenObject& parent, float seconds);

}  // namespace lq::progress
