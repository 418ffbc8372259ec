/*
 * Walks the object tree depth first, combining each object's position, scale and alpha with its
 * parent's, and lets the enabled drawables append canvas-pixel items to the list.
 */
#include "platform/draw_builder.h"

#include "platform/drawable.h"
#include "platform/object.h"

namespace lq {

namespace {
struct Frame {
  float cx, cy;  // centre in canvas pixels (top-left origin, y down)
  float scale;
  float alpha;
};

void walk(const ScreenObject& o, const Frame& parent, const Style& style, DrawList& out) {
  if (!o.shownSelf() || o.destroyed()) return;
  const VisualState& v = o.visual;
  Frame f;
  f.scale = parent.scale * v.scale;
  f.alpha = parent.alpha * v.alpha;
  // Position uses the parent's scale and size the object's own, so a pulse grows an object about a
  // fixed centre. Under a parent at (240, 427) with scale 2, a child at x 10, y 5 lands at (260,
  // 417), since y flips.
  f.cx = parent.cx + (o.rect.x + v.offset.x) * parent.scale;
  f.cy = parent.cy - (o.rect.y + v.offset.y) * parent.scale;
  if (f.alpha <= 0.0f) return;
  const float w = o.rect.width * f.scale;
  const float h = o.rect.height * f.scale;
  const DrawContext ctx{{f.cx - w / 2, f.cy - h / 2, w, h}, f.scale, f.alpha, &style};
  for (const auto& c : o.components()) {
    if (!c->enabled()) continue;
    if (const Drawable* d = c->drawable()) d->draw(ctx, out);
  }
  for (const auto& ch : o.ownedChildren()) walk(*ch, f, style, out);
}
}  // namespace

void buildDrawList(const ScreenObject& world, const Style& style, DrawList& out) {
  out.items.clear();
  out.clearColor = style.clearColor();
  walk(world, Frame{kCanvasWidth / 2, kCanvasHeight / 2, 1, 1}, style, out);
}

}  // namespace lq
