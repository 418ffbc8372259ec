/*
 * Derives a widget's state from its flags and fades its tint toward that state's colour. Setters
 * only change flags; the next update notices that the target has moved and starts the fade.
 */
#include "platform/selectable.h"

#include <algorithm>

#include "platform/object.h"

namespace lq {

bool Selectable::canActivate() const {
  return alive() && interactable_ && owner().shownInHierarchy();
}

void Selectable::setInteractable(bool on) {
  interactable_ = on;
}

SelectState Selectable::state() const {
  // The order is the priority: a disabled widget looks disabled even while pressed or focused.
  if (!interactable_) return SelectState::Disabled;
  if (pressedNow_) return SelectState::Pressed;
  if (isSelectedNow()) return SelectState::Selected;
  return SelectState::Normal;
}

Color Selectable::targetTint() const {
  const Color* c = &colors.normal;
  switch (state()) {
    case SelectState::Normal:
      break;
    case SelectState::Highlighted:
      c = &colors.highlighted;
      break;
    case SelectState::Pressed:
      c = &colors.pressed;
      break;
    case SelectState::Selected:
      c = &colors.selected;
      break;
    case SelectState::Disabled:
      c = &colors.disabled;
      break;
  }
  return c->scaled(colors.multiplier);
}

void Selectable::update(float dt) {
  const Color target = targetTint();
  if (!settled_) {
    tint_ = fadeFrom_ = fadeTo_ = target;
    settled_ = true;
    return;
  }
  if (!(target == fadeTo_)) {
    // Starting from the tint shown now keeps a change in mid-fade from jumping.
    fadeFrom_ = tint_;
    fadeTo_ = target;
    fadeTime_ = 0;
  }
  if (colors.fadeDuration <= 0) {
    tint_ = fadeTo_;
    return;
  }
  // Capped at the duration, so the blend ends exactly on the target and resting() can become true.
  fadeTime_ = std::min(fadeTime_ + dt, colors.fadeDuration);
  tint_ = lerp(fadeFrom_, fadeTo_, fadeTime_ / colors.fadeDuration);
}

}  // namespace lq
