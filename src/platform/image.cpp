#include "platform/image.h"

#include <algorithm>

#include "platform/object.h"
#include "platform/selectable.h"

namespace lq {

void Image::draw(const DrawContext& ctx, DrawList& out) const {
  Color tint = color;
  // An interactive widget on the same object colours its picture by state.
  if (const Selectable* s = selectable_.get(owner())) tint = tint * s->currentTint();
  tint.a *= ctx.alpha;
  if (tint.a <= 0.0f) return;
  SpritePaint p{sprite, ctx.rect, tint, fillMethod, std::clamp(fillAmount, 0.0f, 1.0f)};
  ctx.style->paintSprite(p, out);
}

}  // namespace lq
