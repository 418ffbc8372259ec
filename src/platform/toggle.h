#pragma once
#include "platform/selectable.h"
#include "platform/signal.h"

namespace lq {

class ScreenObject;

// An on/off switch. A tap flips it and runs the change handlers; setting it to the value
// it has does nothing. `checkmark` (optional) is shown while on.
class Toggle : public Selectable {
 public:
  Signal<bool> onValueChanged;
  ScreenObject* checkmark = nullptr;

  Toggle() = default;
  Toggle(const Toggle&) = default;
  std::unique_ptr<Component> clone() const override { return std::make_unique<Toggle>(*this); }

  bool isOn() const { return on_; }
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);

  void onTap(const PointerEvent&) override;

 private:
  void showCheckmark();
  bool on_ = false;
};

}  // namespace lq
