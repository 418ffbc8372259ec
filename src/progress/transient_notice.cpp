/*
 * Shows a copy of a notice whose added component schedules its own removal once on creation, so
 * the caller needs no timer.
 */
#include "progress/transient_notice.h"

#include "platform/runtime.h"

namespace lq::progress {

void RemoveAfter::onCreate() {
  invoke(Call::Remove, seconds_, [this] { owner().destroy(); });
}

ScreenObject& showTransientNotice(const ScreenObject& notice, ScreenObject& parent, float seconds) {
  ScreenObject& copy = parent.runtime().instantiate(notice, parent);
  copy.setShown(true);
  copy.addComponent<RemoveAfter>(seconds);
  return copy;
}

}  // namespace lq::progress
