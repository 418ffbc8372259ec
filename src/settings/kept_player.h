#pragma once
#include "platform/component.h"
#include "platform/object.h"
#include "platform/runtime.h"

namespace lq::settings {

// The first player of its kind keeps its object for the whole run; a later one removes
// its own object at once. Returns whether `c` is the kept one.
template <class T>
bool keepFirstInstance(T& c) {
  if (!c.runtime().template claimSingleInstance<T>(c)) {
    c.owner().destroy();
    return false;
  }
  c.owner().keepAcrossLoads();
  return true;
}

}  // namespace lq::settings
