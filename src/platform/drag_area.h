#pragma once
#include "platform/component.h"
#include "platform/input.h"
#include "platform/signal.h"

namespace lq {

// Takes drags that start on its object or anything under it (page swipes).
class DragArea : public ComponentOf<DragArea>, public PointerHandler {
 public:
  Signal<const PointerEvent&> onBegin;
  Signal<const PointerEvent&> onMove;
  Signal<const PointerEvent&> onEnd;

  bool wantsDrag() const override { return true; }
  void onBeginDrag(const PointerEvent& e) override { onBegin.emit(e); }
  void onDrag(const PointerEvent& e) override { onMove.emit(e); }
  void onEndDrag(const PointerEvent& e) override { onEnd.emit(e); }
};

}  // namespace lq
