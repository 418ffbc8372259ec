#pragma once
#include "platform/drawable.h"
#include "platform/selectable.h"
#include "platform/signal.h"

namespace lq {

// A value from 0 to 1 set by dragging along the bar (bottom to top when vertical).
class Scrollbar : public Selectable, public Drawable, public PointerBlocker {
 public:
  enum class Direction { LeftToRight, BottomToTop };

  Signal<float> onValueChanged;
  Direction direction = Direction::BottomToTop;
  float handleSize = 0.2f;  // fraction of the bar the handle covers
  Color trackColor{0, 0, 0, 0.08f};
  Color handleColor{0, 0, 0, 0.3f};

  Scrollbar() = default;
  Scrollbar(const Scrollbar&) = default;
  std::unique_ptr<Component> clone() const override { return std::make_unique<Scrollbar>(*this); }

  float value() const { return value_; }
  void setValue(float v);
  void setValueWithoutNotify(float v);

  bool wantsDrag() const override { return interactable(); }
  void onBeginDrag(const PointerEvent& e) override { onDrag(e); }
  void onDrag(const PointerEvent& e) override;
  void onTap(const PointerEvent& e) override { onDrag(e); }
  void draw(const DrawContext& ctx, DrawList& out) const override;
  bool blocksPointer() const override { return true; }

 private:
  float value_ = 0;
};

}  // namespace lq
