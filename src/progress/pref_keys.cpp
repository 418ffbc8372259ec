#include "progress/pref_keys.h"

#include <algorithm>

namespace lq::keys {

const KeyInfo* findKey(std::string_view key) {
  const auto* it = std::find_if(kCatalogue.begin(), kCatalogue.end(),
                                [&](const KeyInfo& k) { return k.key == key; });
  return it == kCatalogue.end() ? nullptr : &*it;
}

}  // namespace lq::keys
