#pragma once
#include "platform/selectable.h"
#include "platform/signal.h"

namespace lq {

// A tap target. Click actions run in the order added when the button is tapped or
// pressed, while it is interactable and shown.
class Button : public Selectable {
 public:
  Signal<> onClick;
  // A player's tap on the button while it is shown but cannot be pressed: lets a screen say
  // why. Presses made by code never run it.
  Signal<> onRefused;

  Button() = default;
  Button(const Button&) = default;
  std::unique_ptr<Component> clone() const override { return std::make_unique<Button>(*this); }

  // Runs the click actions: nothing happens while not interactable or not shown.
  void press();
  // What a player's tap does: onActivated, then press(). For presses a player makes
  // another way (the hardware back key).
  void activate();
  void onTap(const PointerEvent&) override;
};

}  // namespace lq
