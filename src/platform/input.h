#pragma once
#include "platform/types.h"

namespace lq {

// A pointer (mouse or finger) position in canvas units, relative to the canvas centre,
// y up, as placed rectangles are.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;  // since the previous pointer event
};

// A turn of the mouse wheel (or a two-finger swipe on a touchpad) over `position`, in
// canvas units like PointerEvent. `delta` counts wheel notches: y > 0 turned away from the
// player (towards the top of a page), x > 0 to the right.
struct WheelEvent {
  Vec2 position;
  Vec2 delta;
};

// Widgets that take taps, drags and wheel turns. The runtime finds the topmost object under the
// pointer that blocks it, then the nearest handler on it or above it.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool wantsClick() const { return false; }
  virtual bool wantsDrag() const { return false; }
  virtual bool wantsWheel() const { return false; }
  virtual void onPointerDown(const PointerEvent&) {}
  // `inside`: the pointer was released over the same handler.
  virtual void onPointerUp(const PointerEvent&, bool /*inside*/) {}
  virtual void onTap(const PointerEvent&) {}
  virtual void onBeginDrag(const PointerEvent&) {}
  virtual void onDrag(const PointerEvent&) {}
  virtual void onEndDrag(const PointerEvent&) {}
  virtual void onWheel(const WheelEvent&) {}
};

// Pictures and fields stop the pointer from reaching what lies under them.
class PointerBlocker {
 public:
  virtual ~PointerBlocker() = default;
  virtual bool blocksPointer() const = 0;
};

struct KeyEvent {
  enum class Key {
    Letter,
    Backspace,
    Escape,
    Enter,
    Left,
    Right,
    Other,
    Up,
    Down,
    Tab,
    Space,
    Undo,  // Ctrl+Z
    Redo,  // Ctrl+Shift+Z or Ctrl+Y
  };
  Key key = Key::Other;
  char32_t letter = 0;  // for Letter: 'A'..'Z' after upper-casing
  bool shift = false;   // for Tab: Shift+Tab goes back
};

}  // namespace lq
