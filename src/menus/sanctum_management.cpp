/*
 * Chooses between the hub's two selection views from the stored game stage when the screen is
 * created, and stores stage 1 when the dawn button is clicked.
 */
#include "menus/sanctum_management.h"

#include <fmt/format.h>

#include "menus/screen_flow_rules.h"
#include "platform/object.h"
#include "platform/platform.h"
#include "progress/pref_keys.h"

namespace lq::menus {

void sanctumManagement::onCreate() {
  if (dawnInicialButton) dawnInicialButton->onClick.add(lifetime(), [this] { changeStage(); });
  const int stage = platform().prefs.getInt(keys::kGameStage, 0);
  const HubStage view = hubStageFor(stage);
  if (view.odd) {
    // The odd value is only reported, not rewritten, so it is logged again at each creation while
    // it remains stored.
    platform().log.error(fmt::format(
        "\"gameStage\" holds {}, neither 0 nor 1: showing the hub's normal view", stage));
  }
  if (beginingSelectionScreen) beginingSelectionScreen->setShown(view.firstTimeView);
  if (normalSelectionScreen) normalSelectionScreen->setShown(!view.firstTimeView);
  if (view.firstTimeView) {
    // Objects are only ever hidden here; in the normal view they keep their authored state.
    for (ScreenObject* o : objectsToDisableAtStart) {
      if (o) o->setShown(false);
    }
  }
}

void sanctumManagement::changeStage() {
  platform().prefs.setInt(keys::kGameStage, 1);
}

}  // namespace lq::menus
