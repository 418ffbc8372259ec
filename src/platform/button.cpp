#include "platform/button.h"

#include "platform/object.h"

namespace lq {

void Button::press() {
  if (!alive() || !interactable() || !owner().shownInHierarchy()) return;
  onClick.emit();
}

}  // namespace lq
