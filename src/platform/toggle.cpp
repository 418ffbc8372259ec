/*
 * Keeps an on/off state and its checkmark in step; a tap goes through the notifying setter, while
 * the silent one redraws without emitting.
 */
#include "platform/toggle.h"

#include "platform/object.h"

namespace lq {

void Toggle::setIsOn(bool on) {
  if (on == on_) return;
  on_ = on;
  showCheckmark();
  onValueChanged.emit(on_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
  on_ = on;
  showCheckmark();
}

void Toggle::showCheckmark() {
  if (checkmark && !checkmark->destroyed()) checkmark->setShown(on_);
}

void Toggle::onTap(const PointerEvent&) {
  if (!canActivate()) return;
  // Emitted before the flip, so these handlers still read the old state.
  onActivated.emit();
  setIsOn(!on_);
}

}  // namespace lq
