#pragma once
#include "platform/draw_list.h"
#include "platform/style.h"

namespace lq {

// Where and how an object is drawn this frame, after its ancestors' tweens.
struct DrawContext {
  PixelRect rect;
  float scale = 1;
  float alpha = 1;
  const Style* style = nullptr;
};

// Components that draw something. An object's drawables draw in the order they were
// added, before its children.
class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual void draw(const DrawContext& ctx, DrawList& out) const = 0;
};

inline Color withAlpha(Color c, float alpha) {
  c.a *= alpha;
  return c;
}

}  // namespace lq
