/*
 * Ties a component to its owner and ends its work in two steps: ownerDestroyed cancels calls and
 * handlers at once, and endLife, on removal, also stops the sequences.
 */
#include "platform/component.h"

#include "platform/drawable.h"
#include "platform/object.h"
#include "platform/runtime.h"

namespace lq {

Runtime& Component::runtime() const {
  // Needs attach() to have run: owner_ is null until then.
  return owner_->runtime();
}
Platform& Component::platform() const {
  return owner_->runtime().platform();
}
void Component::attach(ScreenObject& o) {
  owner_ = &o;
  drawable_ = dynamic_cast<const Drawable*>(this);
}

bool Component::alive() const {
  return owner_ && !owner_->destroyed() && lifetime_.alive();
}

void Component::ownerDestroyed() {
  timers_.cancelAll();
  lifetime_.end();
}

void Component::endLife() {
  timers_.stopAll();
  timers_.cancelAll();
  lifetime_.end();
  ended_ = true;
}

}  // namespace lq
