#pragma once
#include <string>

#include "platform/component.h"
#include "platform/drawable.h"
#include "platform/input.h"
#include "platform/sibling.h"

namespace lq {

class Selectable;

// A picture by name (the theme turns names into shapes), tinted, optionally filled to a
// fraction radially or along an axis. Pictures block the pointer unless told not to.
class Image : public ComponentOf<Image>, public Drawable, public PointerBlocker {
 public:
  std::string sprite;
  Color color{1, 1, 1, 1};
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;
  bool raycastTarget = true;

  Image() = default;
  explicit Image(std::string spriteName, Color c = {1, 1, 1, 1})
      : sprite(std::move(spriteName)), color(c) {}

  void draw(const DrawContext& ctx, DrawList& out) const override;
  bool blocksPointer() const override { return raycastTarget; }

 private:
  Sibling<const Selectable> selectable_;
};

}  // namespace lq
