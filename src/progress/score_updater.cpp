/*
 * Copies the hint count from the stock object into the label on the same element, once per update
 * and again in lateUpdate.
 */
#include "progress/score_updater.h"

#include "platform/object.h"
#include "platform/platform.h"
#include "platform/runtime.h"
#include "platform/text_label.h"
#include "puzzle/user_prefs.h"

namespace lq::progress {

void scoreUpdater::update(float) {
  show();
}

void scoreUpdater::show() {
  if (stopped_) return;
  // Looked up on each call, so no pointer to the stock is held between frames.
  ScreenObject* stuff = runtime().world().find(puzzle::UserPrefs::kObjectName);
  puzzle::UserPrefs* stock = stuff ? stuff->getComponent<puzzle::UserPrefs>() : nullptr;
  if (!stock) {
    platform().log.error(" Failled to find the name you wanted for 'GameStuff'");
    // Nothing here clears this flag, so a stock that appears later isn't shown by this component.
    stopped_ = true;
    return;
  }
  if (auto* label = owner().getComponent<TextLabel>()) label->text = std::to_string(stock->hint);
}

}  // namespace lq::progress
