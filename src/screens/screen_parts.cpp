#include "screens/screen_parts.h"

#include "platform/runtime.h"
#include "progress/chapters.h"
#include "progress/level_string.h"
#include "progress/pref_keys.h"
#include "puzzle/level_record.h"

#include <algorithm>

namespace lq::screens {

void ChapterProgressLabel::onCreate() {
  if (!label) return;
  const auto* chapter = findChapter(chapterKey);
  if (!chapter) return;
  const std::string completion =
      platform().prefs.getText(chapter->levelKey, allClear(chapter->length));
  const int done = countCompleted(completion, chapter->length);
  label->text = std::to_string(done) + " of " + std::to_string(chapter->length) + " quotes";
}

void LevelIntroLabel::update(float) {
  if (label) label->text = runtime().shared<puzzle::staticData>().Intro;
}

void CoinBalanceLabel::onCreate() {
  if (label) label->text = std::to_string(platform().prefs.getInt(keys::kCoins, 0));
}

}  // namespace lq::screens

#include "platform/image.h"

namespace lq::screens {

void ChapterMeter::onCreate() {
  const auto* chapter = findChapter(chapterKey);
  if (!chapter || chapter->length <= 0) return;
  const std::string completion =
      platform().prefs.getText(chapter->levelKey, allClear(chapter->length));
  const int done = countCompleted(completion, chapter->length);
  target_ = static_cast<float>(done) / static_cast<float>(chapter->length);
  if (label) label->text = std::to_string(done) + "/" + std::to_string(chapter->length);
  if (ring) ring->fillAmount = 0;
}

void ChapterMeter::update(float dt) {
  if (shown_ >= target_) return;
  shown_ = riseSeconds > 0 ? std::min(target_, shown_ + dt / riseSeconds) : target_;
  if (ring) ring->fillAmount = shown_;
}

}  // namespace lq::screens

#include "platform/selectable.h"

namespace lq::screens {

void CentreBoard::update(float) {
  if (!rows) return;
  // The rows reach from the first row down by the container's height (the board sets it),
  // and the clue letters half a row further.
  const float blockCentre = firstRowY - (rows->rect.height + 25) / 2;
  const float offset = (areaTop + areaBottom) / 2 - blockCentre;
  // Only ever down: a long quote starts at the top of its area.
  rows->rect.y = std::min(0.0f, offset);
}

void FadeWhenDisabled::update(float) {
  if (!control || !label) return;
  label->color.a = control->interactable() ? 1.0f : disabledAlpha;
}

void RewardLock::update(float) {
  if (label && lock) lock->setShown(label->text.empty());
}

}  // namespace lq::screens
