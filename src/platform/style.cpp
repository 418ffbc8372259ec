/*
 * Paints a sprite as a ring, a plain rectangle or a picture, cut down to its fill amount, and
 * defines no tweens of its own.
 */
#include "platform/style.h"

#include <algorithm>

namespace lq {

void Style::paintSprite(const SpritePaint& p, DrawList& out) const {
  if (p.fill == FillMethod::Radial) {
    const float r = std::min(p.rect.width, p.rect.height) / 2;
    out.items.push_back(RingDraw{p.rect.left + p.rect.width / 2, p.rect.top + p.rect.height / 2, r,
                                 0, p.fillAmount, p.tint});
    return;
  }
  PixelRect r = p.rect;
  if (p.fill == FillMethod::Horizontal) r.width *= p.fillAmount;
  if (p.fill == FillMethod::Vertical) {
    // Fills from the bottom up: at 0.25, a height of 100 moves the top down by 75 and keeps 25.
    r.top += r.height * (1 - p.fillAmount);
    r.height *= p.fillAmount;
  }
  if (p.sprite.empty()) {
    out.items.push_back(RoundedRectDraw{r, 0, p.tint});
  } else {
    out.items.push_back(SpriteDraw{std::string(p.sprite), r, p.tint, p.fillAmount});
  }
}

std::optional<Tween> Style::tween(std::string_view) const {
  return std::nullopt;
}

}  // namespace lq
