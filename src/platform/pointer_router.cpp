/*
 * Follows one press at a time. down() picks the click and drag targets, move() may turn the press
 * into a drag, and up() or cancel() ends it. A target watches the lifetime of its component, so it
 * reads as null once that is gone; handlers can destroy widgets, so targets are read again after a
 * call.
 */
#include "platform/pointer_router.h"

#include <cmath>

#include "platform/runtime.h"

namespace lq {

PointerRouter::Target PointerRouter::findHandler(ScreenObject* hit, Want want) {
  // Climbs from the object hit towards the root and takes the first enabled component that wants
  // the event. With no hit the result is an empty target.
  for (ScreenObject* o = hit; o; o = o->parent()) {
    for (const auto& c : o->components()) {
      auto* h = dynamic_cast<PointerHandler*>(c.get());
      if (!h || !c->enabled()) continue;
      const bool wanted = want == Want::Click  ? h->wantsClick()
                          : want == Want::Drag ? h->wantsDrag()
                                               : h->wantsWheel();
      if (wanted) return {h, c->lifetime().watch()};
    }
  }
  return {};
}

void PointerRouter::down(Runtime& rt, Vec2 pos) {
  ScreenObject* hit = rt.hitTest(pos);
  pressed_ = true;
  dragging_ = false;
  pressPos_ = lastPos_ = pos;
  click_ = findHandler(hit, Want::Click);
  // The two may be different widgets, such as a button inside a list that scrolls.
  drag_ = findHandler(hit, Want::Drag);
  // A tap on nothing that takes taps lets go of the focused field, as on any screen.
  if (!click_.get()) rt.focus().clear();
  if (auto* h = click_.get()) h->onPointerDown({pos, pressPos_, {}});
}

void PointerRouter::move(Runtime& /*rt*/, Vec2 pos) {
  if (!pressed_) return;
  const PointerEvent e{pos, pressPos_, pos - lastPos_};
  lastPos_ = pos;
  if (!dragging_) {
    const Vec2 d = pos - pressPos_;
    // A shift of (3, 4) is 5 units and stays a press; (6, 8) is 10 and starts a drag, provided
    // something takes drags.
    if (std::hypot(d.x, d.y) < kDragThreshold || !drag_.get()) return;
    dragging_ = true;
    // The pressed widget is released without a tap before the drag begins.
    if (auto* h = click_.get()) h->onPointerUp(e, false);
    click_ = {};
    drag_.get()->onBeginDrag(e);
  }
  if (auto* h = drag_.get()) h->onDrag(e);
}

void PointerRouter::up(Runtime& rt, Vec2 pos) {
  if (!pressed_) return;
  pressed_ = false;
  const PointerEvent e{pos, pressPos_, pos - lastPos_};
  if (dragging_) {
    dragging_ = false;
    if (auto* h = drag_.get()) h->onEndDrag(e);
    return;
  }
  auto* h = click_.get();
  if (!h) return;
  // Compares handlers, not objects, so letting go over another part of the same widget still
  // counts as a tap.
  const bool inside = findHandler(rt.hitTest(pos), Want::Click).get() == h;
  h->onPointerUp(e, inside);
  // The up handler may have destroyed the widget.
  if (inside && click_.get()) h->onTap(e);
  click_ = {};
}

void PointerRouter::cancel() {
  if (!pressed_) return;
  pressed_ = false;
  // No new position is known, so the last one is used with no movement.
  const PointerEvent e{lastPos_, pressPos_, {0, 0}};
  if (dragging_) {
    dragging_ = false;
    if (auto* h = drag_.get()) h->onEndDrag(e);
    return;
  }
  if (auto* h = click_.get()) h->onPointerUp(e, false);
  click_ = {};
}

void PointerRouter::wheel(Runtime& rt, const WheelEvent& e) {
  if (auto* h = findHandler(rt.hitTest(e.position), Want::Wheel).get()) h->onWheel(e);
}

}  // namespace lq
