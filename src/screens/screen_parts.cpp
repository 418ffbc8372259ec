/*
 * Small components that keep a screen's labels and pictures in step with saved progress and with
 * other objects. Chapter totals are read once, while stocks, locks, focus and page dots are
 * compared again on each refresh. Several remember what they last drew, so that an unchanged frame
 * builds no new text or picture name and a colour set by another part can be told from their own.
 */
#include "screens/screen_parts.h"

#include "platform/count_up.h"
#include "platform/motion.h"
#include "platform/runtime.h"
#include "platform/tr.h"
#include "progress/chapters.h"
#include "progress/level_string.h"
#include "progress/pref_keys.h"
#include "progress/unlock_rules.h"
#include "puzzle/board.h"
#include "puzzle/level_record.h"
#include "screens/emblems.h"

#include <algorithm>

namespace lq::screens {

// Sums over the listed chapters, skipping unknown keys: 4 of 10 and 5 of 20 give "9/30" when
// compact. In the long form the total, not the done count, picks singular or plural. Runs at
// creation only, so later progress does not show.
void ChapterProgressLabel::onCreate() {
  if (!label) return;
  int done = 0;
  int length = 0;
  for (const std::string& key : chapterKeys) {
    const auto* chapter = findChapter(key);
    if (!chapter) continue;
    done += countCompleted(readCompletion(platform().prefs, *chapter), chapter->length);
    length += chapter->length;
  }
  label->text = compact ? std::to_string(done) + "/" + std::to_string(length)
                        : trnf("{1} of {0} quote", "{1} of {0} quotes",
                               static_cast<std::uint64_t>(length), done);
}

void LevelIntroLabel::update(float) {
  if (label) label->text = runtime().shared<puzzle::staticData>().Intro;
}

void StoreCountLabel::onCreate() {
  refresh();
}

// A rise counts up only if a value is already showing, the store grew, a duration is set and
// motion is not reduced; other changes jump. With 5 showing and 8 stored, it starts from 5 and
// adds frame time on later refreshes until 8 shows. A further rise midway starts from the number
// on show, not from the old goal.
void StoreCountLabel::refresh() {
  const std::int32_t count = platform().prefs.getInt(key, 0);
  const bool still = runtime().shared<Motion>().reduced;
  if (count != shown_) {
    const bool rise = shown_ && showing_ && count > *showing_ && riseSeconds_ > 0 && !still;
    shown_ = count;
    counting_ = rise;
    if (rise) {
      from_ = *showing_;
      seconds_ = riseSeconds_;
      elapsed_ = 0;
    }
  } else if (counting_) {
    elapsed_ += runtime().deltaTime();
  }
  // The duration serves one refresh only: a later change jumps unless it is set again.
  riseSeconds_ = 0;
  if (counting_ && still) counting_ = false;
  if (!counting_) {
    show(count);
    return;
  }
  show(countUpValue(from_, count, elapsed_, seconds_));
  if (showing_ == count) counting_ = false;
}

void StoreCountLabel::show(std::int32_t n) {
  if (showing_ == n) return;
  showing_ = n;
  if (label) label->text = std::to_string(n);
}

}  // namespace lq::screens

#include "platform/image.h"

namespace lq::screens {

// An unknown or empty chapter returns before the division, so the label and ring stay as built. 3
// done of 12 makes the target 0.25.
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

// riseSeconds is the time for a full ring: at 2 seconds, a target of 0.25 is reached in half a
// second. The minimum stops the last step from overshooting.
void ChapterMeter::update(float dt) {
  if (shown_ >= target_) return;
  shown_ = riseSeconds > 0 ? std::min(target_, shown_ + dt / riseSeconds) : target_;
  if (ring) ring->fillAmount = shown_;
}

}  // namespace lq::screens

#include "platform/selectable.h"
#include "platform/text_field.h"
#include "screens/follow_night.h"
#include "screens/theme.h"

namespace lq::screens {

void FitBoard::update(float) {
  if (!rows) return;
  // The block the shown fields, clue letters and hyphens make, in the container's units.
  float left = 0, right = 0, bottom = 0, top = 0;
  // The first shown child seeds the box, so the origin is not counted in by mistake; with none
  // shown, the rows keep their place.
  bool any = false;
  for (const ScreenObject* c : rows->children()) {
    if (!c->shownSelf()) continue;
    const Rect& r = c->rect;
    if (!any) {
      left = r.x - r.width / 2, right = r.x + r.width / 2;
      bottom = r.y - r.height / 2, top = r.y + r.height / 2;
      any = true;
      continue;
    }
    left = std::min(left, r.x - r.width / 2), right = std::max(right, r.x + r.width / 2);
    bottom = std::min(bottom, r.y - r.height / 2), top = std::max(top, r.y + r.height / 2);
  }
  if (!any) return;
  const float width = std::max(1.0f, right - left);
  const float height = std::max(1.0f, top - bottom);
  // The board's room can raise the limit but never lower it below maxScale.
  const float most = maxScale * (board ? std::max(1.0f, board->roomScale) : 1.0f);
  const float scale = std::min({most, area.width / width, area.height / height});
  rows->visual.scale = scale;
  // Moves the block's middle, not the rows' origin, onto the area's: a block from -100 to 300 at
  // scale 0.5 has its middle at 50, so x becomes area.x - 50.
  rows->rect.x = area.x - (left + right) / 2 * scale;
  rows->rect.y = area.y - (bottom + top) / 2 * scale;
}

// shown_ holds the faded colour set here and is empty while the control is live; kept_ holds the
// colour to give back.
void FadeWhenDisabled::update(float) {
  if (!control || !label) return;
  const bool live = control->interactable();
  if (live) {
    if (!shown_) return;
    // Unless another part has recoloured it meanwhile, its own colour comes back, in the
    // live mode (the mode may have switched under it).
    if (label->color == *shown_) {
      const bool dark = platform().prefs.getInt(keys::kDarkMode, 0) == 1;
      label->color = inMode(kept_, dark).value_or(kept_);
    }
    shown_.reset();
    return;
  }
  if (shown_ && label->color == *shown_) return;
  // Compared in light mode, the faded ink is recognised after a switch either way. Without this it
  // would be taken for a new colour and stored in kept_, and the label would stay faded once
  // enabled.
  Color lightInk = lightPalette().ink;
  lightInk.a = disabledAlpha;
  if (shown_ && inMode(label->color, false) == lightInk) {
    // The night switch took the faded ink into its own mode.
    shown_ = label->color;
    return;
  }
  // Newly disabled, or recoloured while disabled (a rebuilt keyboard gives its keys their
  // colour back): that colour is the one to come back to.
  kept_ = label->color;
  const bool dark = platform().prefs.getInt(keys::kDarkMode, 0) == 1;
  Color ink = palette(dark).ink;
  ink.a = disabledAlpha;
  label->color = ink;
  shown_ = ink;
}

// The old field loses its frame before the new one gets it, and only if it still has the focus
// picture, so a picture set by another part stays. A field without the select picture yet is tried
// again on the next update.
void FocusedFieldLook::update(float) {
  TextField* now = runtime().focus().selected();
  if (now && now->owner().parent() != &owner()) now = nullptr;  // not one of these fields
  Image* framed = framed_.get() ? framed_->owner().getComponent<Image>() : nullptr;
  if (framed && now != framed_.get()) {
    if (framed->sprite == sprite::kFieldFocus) framed->sprite = std::string(sprite::kFieldSelect);
    framed_.reset();
  }
  if (!now) return;
  // The linked picture comes with each new focus: frame it once it shows.
  Image* img = now->owner().getComponent<Image>();
  if (img && img->sprite == sprite::kFieldSelect) {
    img->sprite = std::string(sprite::kFieldFocus);
    framed_.reset(now);
  }
}

void RewardLock::update(float) {
  if (label && lock) lock->setShown(label->text.empty());
}

}  // namespace lq::screens

#include "menus/page_swiper.h"

namespace lq::screens {

void CircleFollowsLock::update(float) {
  if (!overlay) return;
  if (auto* img = owner().getComponent<Image>()) img->color = overlay->shownSelf() ? locked : open;
}

// A given overlay decides the lock; without one the stored lock text does, and a chapter with no
// lock key counts as open. Locked wins over complete.
void EmblemFollowsChapter::update(float) {
  auto* img = owner().getComponent<Image>();
  const auto* c = findChapter(chapter);
  if (!img || !c) return;
  const Prefs& prefs = platform().prefs;
  bool locked = false;
  if (overlay) {
    locked = overlay->shownSelf();
  } else if (!c->lockKey.empty()) {
    locked = progress::lockStateOf(prefs.getText(c->lockKey, "")) != progress::LockState::Unlocked;
  }
  // Quotes are not restored on the screens that show emblems: read once.
  if (!completeRead_) {
    complete_ = countCompleted(readCompletion(prefs, *c), c->length) >= c->length;
    completeRead_ = true;
  }
  const bool complete = !locked && complete_;
  const EmblemState state = locked     ? EmblemState::Locked
                            : complete ? EmblemState::Complete
                                       : EmblemState::Open;
  // The picture's name is made only when the state changes, not every frame.
  if (shown_ == state) return;
  shown_ = state;
  img->sprite = emblemSprite(chapter, state);
}

void PageDots::update(float) {
  if (!swiper) return;
  // Pages count from 1 and pips from 0, so page 2 lights pips[1].
  for (std::size_t i = 0; i < pips.size(); ++i) {
    // Lit and unlit differ in shape as well as colour.
    const bool lit = static_cast<int>(i) + 1 == swiper->currentPage;
    pips[i]->color = lit ? on : off;
    const std::string_view shape = lit ? sprite::kDotOn : sprite::kDotOff;
    if (pips[i]->sprite != shape) pips[i]->sprite = std::string(shape);
  }
  if (previous) previous->setShown(swiper->currentPage > 1);
  if (next) next->setShown(swiper->currentPage < swiper->totalPages);
}

}  // namespace lq::screens
