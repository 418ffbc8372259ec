/*
 * Turns a pointer position along the bar into a value from 0 to 1 and paints a handle at that
 * value over the track. Taps and drags share one path that ends in setValue, so listeners hear
 * only of real changes.
 */
#include "platform/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/object.h"

namespace lq {

void Scrollbar::setValue(float v) {
  // Clamping would let NaN through, and NaN differs even from itself, so it would notify on every
  // call.
  v = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
  if (v == value_) return;
  value_ = v;
  onValueChanged.emit(value_);
}

void Scrollbar::setValueWithoutNotify(float v) {
  value_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

void Scrollbar::onDrag(const PointerEvent& e) {
  if (!interactable()) return;
  const auto at = owner().placement();
  const Vec2 c = at.centre;
  const Rect& r = owner().rect;
  const bool vertical = direction == Direction::BottomToTop;
  const float length = (vertical ? r.height : r.width) * at.scale * (1 - handleSize);
  if (length <= 0) return;
  const float along = vertical ? e.position.y - c.y : e.position.x - c.x;
  // With a length of 160, a pointer 40 past the centre gives 40 / 160 + 0.5 = 0.75.
  setValue(along / length + 0.5f);
}

void Scrollbar::draw(const DrawContext& ctx, DrawList& out) const {
  out.items.push_back(RoundedRectDraw{ctx.rect, 4 * ctx.scale, withAlpha(trackColor, ctx.alpha)});
  PixelRect h = ctx.rect;
  if (direction == Direction::BottomToTop) {
    h.height = ctx.rect.height * handleSize;
    h.top = ctx.rect.top + (ctx.rect.height - h.height) * (1 - value_);
  } else {
    h.width = ctx.rect.width * handleSize;
    h.left = ctx.rect.left + (ctx.rect.width - h.width) * value_;
  }
  out.items.push_back(RoundedRectDraw{h, 4 * ctx.scale, withAlpha(handleColor, ctx.alpha)});
}

}  // namespace lq
