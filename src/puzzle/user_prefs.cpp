/*
 * Loads three hint counters from the preferences on creation, shows them on whichever labels are
 * set, and writes them back on destruction. Only the instance that keepFirstInstance accepts shows
 * or stores them.
 */
#include "puzzle/user_prefs.h"

#include "platform/platform.h"
#include "progress/pref_keys.h"
#include "settings/kept_player.h"

namespace lq::puzzle {

void UserPrefs::onCreate() {
  const Prefs& prefs = platform().prefs;
  hint = prefs.getInt(keys::kHints, kStartingStock);
  keyboardhint = prefs.getInt(keys::kKeyboardHints, kStartingStock);
  specifichint = prefs.getInt(keys::kSpecificHints, kStartingStock);
  // The counters are read before this test, so a rejected copy still holds loaded values, but its
  // kept_ stays false and onDestroy writes nothing.
  if (!settings::keepFirstInstance(*this)) return;
  kept_ = true;
  if (hintText) hintText->text = std::to_string(hint);
  if (keyboardHintText) keyboardHintText->text = std::to_string(keyboardhint);
  if (specificHintText) specificHintText->text = std::to_string(specifichint);
  platform().log.info("hint: " + std::to_string(hint));
  platform().log.info("specific hint: " + std::to_string(specifichint));
  platform().log.info("keyboard hint: " + std::to_string(keyboardhint));
}

void UserPrefs::onDestroy() {
  // A copy that removed itself holds nothing of its own to store.
  if (!kept_) return;
  Prefs& prefs = platform().prefs;
  prefs.setInt(keys::kHints, hint);
  prefs.setInt(keys::kKeyboardHints, keyboardhint);
  prefs.setInt(keys::kSpecificHints, specifichint);
}

}  // namespace lq::puzzle
