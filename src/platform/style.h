#pragma once
#include <optional>
#include <string_view>

#include "platform/draw_list.h"

namespace lq {

enum class FillMethod { None, Radial, Horizontal, Vertical };

// A short animation an animator trigger plays, as the theme defines it.
struct Tween {
  float duration = 0.2f;
  float scaleFrom = 1, scaleTo = 1;
  float alphaFrom = 1, alphaTo = 1;
  Vec2 offsetFrom, offsetTo;
  bool returnToStart = true;  // there and back (a pulse) rather than there and stay
  bool loop = false;
};

struct SpritePaint {
  std::string_view sprite;
  PixelRect rect;
  Color tint;
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;
};

// How pictures look and how triggers move: the theme of the authored screens fills this
// in; the runtime itself draws only plain shapes.
class Style {
 public:
  virtual ~Style() = default;
  virtual void paintSprite(const SpritePaint& p, DrawList& out) const;
  virtual std::optional<Tween> tween(std::string_view trigger) const;
  virtual Color clearColor() const { return {0.96f, 0.95f, 0.92f, 1}; }
};

}  // namespace lq
