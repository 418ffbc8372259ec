#include "platform/button.h"

#include "platform/object.h"

namespace lq {

void Button::press() {
  if (!canActivate()) return;
  onClick.emit();
}

void Button::activate() {
  if (!canActivate()) return;
  onActivated.emit();
  press();
}

}  // namespace lq
