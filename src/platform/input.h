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

// The letter a hardware key or a layout's composed character types, upper-cased: a-z,
// ñ, and the accented vowels á é í ó ú ü (the board takes those as their base letter);
// 0 for anything else.
constexpr char32_t typedLetter(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c >= U'A' && c <= U'Z') return c;
  switch (c) {
    case U'\u00F1':  // ñ
    case U'\u00E1':  // á
    case U'\u00E9':  // é
    case U'\u00ED':  // í
    case U'\u00F3':  // ó
    case U'\u00FA':  // ú
    case U'\u00FC':  // ü
      return c - 32;
    case U'\u00D1':
    case U'\u00C1':
    case U'\u00C9':
    case U'\u00CD':
    case U'\u00D3':
    case U'\u00DA':
    case U'\u00DC':
      return c;
    default:
      return 0;
  }
}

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
  // For Letter: 'A'..'Z', 'Ñ' or an accented vowel Á É Í Ó Ú Ü (typed as its base
  // letter), upper-cased.
  char32_t letter = 0;
  bool shift = false;  // for Tab: Shift+Tab goes back
};

}  // namespace lq
