#pragma once
#include "platform/component.h"
#include "platform/object.h"
#include "platform/runtime.h"

namespace lq::settings {

// The first player of its kind keeps its object for the whole run; a later one removes
// its own object at once. Returns whether `c` is the kept one.
//
// Moving the object to the top of the tree is left to the end of the frame: the screen's
// components are still being created in tree order when this runs.
template <class T>
bool keepFirstInstance(T& c) {
  if (!c.runtime().template claimSingleInstance<T>(c)) {
    c.owner().destroy();
    return false;
  }
  c.startSequence([](ScreenObject& o) -> Sequence {
    co_await endOfFrame();
    o.keepAcrossLoads();
  }(c.owner()));
  return true;
}

}  // namespace lq::settings
