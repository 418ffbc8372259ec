/*
 * Hides icon groups, triggers icon transitions and chooses between new and replay markers. The
 * choice rests on a flag in the runtime's shared state, which completedList sets and
 * LevelButtonGui copies, both on creation. A marker created earlier on the same screen therefore
 * already counts.
 */
#include "progress/level_icons.h"

#include "platform/animator.h"
#include "platform/platform.h"
#include "platform/runtime.h"

namespace lq::progress {

namespace {

void hideAll(const std::vector<ScreenObject*>& group) {
  for (ScreenObject* o : group) {
    if (o) o->setShown(false);
  }
}

void showAt(const std::vector<ScreenObject*>& group, std::size_t i, bool on) {
  // A group that is too short or has an empty slot is skipped.
  if (i < group.size() && group[i]) group[i]->setShown(on);
}

// The markers of this row that the screens use.
constexpr std::size_t kMarkerIndex = 1;

}  // namespace

void buttonLevelPressed::setObjectsOff() {
  hideAll(mindObjects);
  hideAll(meterObjects);
  hideAll(BGImageBlack);
}

void buttonLevelPressed::playTrans(ScreenObject* icon) {
  if (!icon) return;
  if (auto* anim = icon->getComponent<Animator>()) anim->setTrigger("trans");
}

std::int32_t& completedList::mind_1(Runtime& rt) {
  return rt.shared<CompletedListFlag>().mind_1;
}

void completedList::onCreate() {
  std::int32_t& flag = mind_1(runtime());
  // Tested before the assignment below, so the line is logged only when the flag was already set.
  if (flag == 1) platform().log.info("input is 1");
  flag = 1;
}

void LevelButtonGui::onCreate() {
  numberOne = completedList::mind_1(runtime());
  // Any value other than 0 or 1 leaves both markers as they were.
  if (numberOne == 0) {
    showAt(buttonNew, kMarkerIndex, true);
    showAt(buttonReplay, kMarkerIndex, false);
    platform().log.info("is zero");
  } else if (numberOne == 1) {
    showAt(buttonNew, kMarkerIndex, false);
    showAt(buttonReplay, kMarkerIndex, true);
    platform().log.info("first stage completed");
  }
}

}  // namespace lq::progress
