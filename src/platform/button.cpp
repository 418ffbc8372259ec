/*
 * Puts taps and presses through one canActivate() check; a tap on a shown but non-interactable
 * button emits onRefused instead.
 */
#include "platform/button.h"

#include "platform/object.h"

namespace lq {

void Button::press() {
  if (!canActivate()) return;
  onClick.emit();
}

void Button::onTap(const PointerEvent&) {
  if (!interactable() && owner().shownInHierarchy() && !owner().destroyed()) {
    onRefused.emit();
    return;
  }
  activate();
}

void Button::activate() {
  if (!canActivate()) return;
  onActivated.emit();
  // press() checks again, since an onActivated handler may have disabled the button.
  press();
}

}  // namespace lq
