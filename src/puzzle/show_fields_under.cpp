/*
 * Copies the stored clue-row setting onto the switch at creation; only a stored 1 turns it on, and
 * a missing value reads as 0.
 */
#include "puzzle/show_fields_under.h"

#include "platform/object.h"
#include "platform/platform.h"
#include "platform/toggle.h"
#include "progress/pref_keys.h"

namespace lq::puzzle {

void showFieldsUnder::onCreate() {
  const std::int32_t stored = platform().prefs.getInt(keys::kShowFieldsUnder, 0);
  if (stored == 1) {
    if (auto* toggle = owner().getComponent<Toggle>()) toggle->setIsOnWithoutNotify(true);
  }
  platform().log.info("show helpp " + std::to_string(stored));
}

}  // namespace lq::puzzle
