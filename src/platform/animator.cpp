/*
 * Plays one tween at a time on the owner's visual state. setTrigger looks the name up in the
 * style, restarts the elapsed time and applies the first frame; update then advances it until a
 * non-looping tween ends on its resting state. A new known trigger replaces the tween in progress,
 * while an unknown one leaves it running.
 */
#include "platform/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/motion.h"
#include "platform/object.h"
#include "platform/runtime.h"

namespace lq {

namespace {
float easeInOut(float t) {
  // Smoothstep: 0 and 1 map to themselves with no slope there, and 0.25 gives 0.15625.
  return t * t * (3 - 2 * t);
}

void apply(const Tween& tw, float k, VisualState& v) {
  v.scale = tw.scaleFrom + (tw.scaleTo - tw.scaleFrom) * k;
  v.alpha = tw.alphaFrom + (tw.alphaTo - tw.alphaFrom) * k;
  v.offset = {tw.offsetFrom.x + (tw.offsetTo.x - tw.offsetFrom.x) * k,
              tw.offsetFrom.y + (tw.offsetTo.y - tw.offsetFrom.y) * k};
}
}  // namespace

void Animator::setTrigger(std::string_view name) {
  // A long session presses keys thousands of times: only the recent triggers are kept.
  if (history_.size() >= kHistoryLimit) history_.erase(history_.begin());
  history_.emplace_back(name);
  if (!alive()) return;
  if (auto tw = runtime().style().tween(name)) {
    tween_ = *tw;
    elapsed_ = 0;
    if (runtime().shared<Motion>().reduced) {
      // Asked for less motion: the object takes the tween's resting state at once.
      playing_ = false;
      apply(tween_, tween_.returnToStart ? 0.0f : 1.0f, owner().visual);
      return;
    }
    playing_ = true;
    apply(tween_, 0, owner().visual);
  }
}

void Animator::resetTrigger(std::string_view name) {
  auto it = std::find(history_.rbegin(), history_.rend(), name);
  // A reverse iterator's base() lies one element after its match, so next() is needed to erase the
  // latest match itself.
  if (it != history_.rend()) history_.erase(std::next(it).base());
}

bool Animator::wasTriggered(std::string_view name) const {
  return std::find(history_.begin(), history_.end(), name) != history_.end();
}

void Animator::update(float dt) {
  if (!playing_) return;
  elapsed_ += dt;
  const float d = tween_.duration > 0 ? tween_.duration : 0.0001f;
  float t = elapsed_ / d;
  if (t >= 1 && !tween_.loop) {
    playing_ = false;
    apply(tween_, tween_.returnToStart ? 0.0f : 1.0f, owner().visual);
    return;
  }
  t = t - std::floor(t);
  // With returnToStart the second half runs backwards: t = 0.75 gives 2 - 1.5 = 0.5.
  const float k = tween_.returnToStart ? easeInOut(t < 0.5f ? t * 2 : 2 - t * 2) : easeInOut(t);
  apply(tween_, k, owner().visual);
}

}  // namespace lq
