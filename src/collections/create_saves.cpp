/*
 * On a button press, reads five chapters' bookmark strings and writes each back unchanged; a key
 * without a value receives the all-clear default for 50 levels.
 */
#include "collections/create_saves.h"

#include "platform/platform.h"
#include "progress/level_string.h"
#include "progress/pref_keys.h"

namespace lq::collections {

void canDeletAfterfavFinished::onCreate() {
  if (resetFiveCatBut) resetFiveCatBut->onClick.add(lifetime(), [this] { createSaves(); });
}

void canDeletAfterfavFinished::createSaves() {
  Prefs& prefs = platform().prefs;
  for (auto key : {keys::kMindSaves, keys::kResolveSaves, keys::kSpiritSaves, keys::kBondsSaves,
                   keys::kSignsSaves}) {
    const std::string saves = prefs.getText(key, allClear(50));
    prefs.setText(key, saves);
    // A string over 200 characters is logged by its key, to keep the log short.
    platform().log.info(saves.size() <= 200 ? saves : std::string(key) + " kept");
  }
}

}  // namespace lq::collections
