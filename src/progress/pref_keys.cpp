#include "progress/pref_keys.h"

#include <algorithm>

#include "progress/language_prefs.h"

namespace lq::keys {

const KeyInfo* findKey(std::string_view key) {
  const auto* it = std::find_if(kCatalogue.begin(), kCatalogue.end(),
                                [&](const KeyInfo& k) { return k.key == key; });
  // A book's progress in another language is catalogued under that language's spelling.
  return it == kCatalogue.end() ? progress::findLanguageKey(key) : &*it;
}

}  // namespace lq::keys
