#pragma once
#include <SDL.h>

#include <optional>

#include "platform/input.h"
#include "platform/types.h"

namespace lq::app {

// What one SDL event means to the game.
struct InputAction {
  enum class Kind { None, PointerDown, PointerMove, PointerUp, Wheel, Key, Quit };
  Kind kind = Kind::None;
  Vec2 windowPoint;  // pointer events: window points (touch already scaled to the window)
  Vec2 wheel;        // Wheel: notches, y > 0 away from the player, as WheelEvent counts
  KeyEvent key;
};

// Mouse and touch become pointer events, the wheel a wheel turn where the mouse is
// (`mousePoint`, in window points; a touchpad's swipe counts parts of a notch); a letter key
// (without Ctrl, Alt or GUI) becomes that letter, Backspace and Escape their keys. Only the first
// finger counts, and the mouse events SDL synthesises from touches are ignored so a tap is not seen
// twice.
InputAction translateEvent(const SDL_Event& e, int windowWidth, int windowHeight,
                           Vec2 mousePoint = {});

}  // namespace lq::app
