#include "app/sdl_input.h"

namespace lq::app {

InputAction translateEvent(const SDL_Event& e, int windowWidth, int windowHeight, Vec2 mousePoint) {
  InputAction a;
  switch (e.type) {
    case SDL_QUIT:
      a.kind = InputAction::Kind::Quit;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      a.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputAction::Kind::PointerDown
                                             : InputAction::Kind::PointerUp;
      a.windowPoint = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
      a.kind = InputAction::Kind::PointerMove;
      a.windowPoint = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // "Natural" scrolling reports flipped turns; the page should follow the fingers.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      a.kind = InputAction::Kind::Wheel;
      a.windowPoint = mousePoint;
#if SDL_VERSION_ATLEAST(2, 0, 18)
      a.wheel = {flip * e.wheel.preciseX, flip * e.wheel.preciseY};  // touchpads turn by parts
#else
      a.wheel = {flip * static_cast<float>(e.wheel.x), flip * static_cast<float>(e.wheel.y)};
#endif
      if (a.wheel.x == 0 && a.wheel.y == 0) a.kind = InputAction::Kind::None;
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      if (e.tfinger.fingerId != 0) break;
      a.kind = e.type == SDL_FINGERDOWN ? InputAction::Kind::PointerDown
               : e.type == SDL_FINGERUP ? InputAction::Kind::PointerUp
                                        : InputAction::Kind::PointerMove;
      a.windowPoint = {e.tfinger.x * static_cast<float>(windowWidth),
                       e.tfinger.y * static_cast<float>(windowHeight)};
      break;
    case SDL_KEYDOWN: {
      const SDL_Keycode k = e.key.keysym.sym;
      const Uint16 mod = e.key.keysym.mod;
      if ((mod & KMOD_CTRL) && !(mod & (KMOD_ALT | KMOD_GUI)) && (k == SDLK_z || k == SDLK_y)) {
        a.kind = InputAction::Kind::Key;
        a.key.key = k == SDLK_y || (mod & KMOD_SHIFT) ? KeyEvent::Key::Redo : KeyEvent::Key::Undo;
        break;
      }
      if (mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) break;
      // A layout's own letter keys (ñ on a Spanish keyboard) have their character as the
      // key code; a dead key's accent comes with the base letter's key, which types it.
      if (const char32_t letter = k > 0 ? typedLetter(static_cast<char32_t>(k)) : 0) {
        a.kind = InputAction::Kind::Key;
        a.key = {KeyEvent::Key::Letter, letter};
      } else if (k == SDLK_BACKSPACE) {
        a.kind = InputAction::Kind::Key;
        a.key = {KeyEvent::Key::Backspace, 0};
      } else if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) {
        a.kind = InputAction::Kind::Key;
        a.key = {KeyEvent::Key::Escape, 0};
      } else if (k == SDLK_RETURN || k == SDLK_KP_ENTER) {
        a.kind = InputAction::Kind::Key;
        a.key = {KeyEvent::Key::Enter, 0};
      } else if (k == SDLK_LEFT || k == SDLK_RIGHT) {
        a.kind = InputAction::Kind::Key;
        a.key = {k == SDLK_LEFT ? KeyEvent::Key::Left : KeyEvent::Key::Right, 0};
      } else if (k == SDLK_UP || k == SDLK_DOWN) {
        a.kind = InputAction::Kind::Key;
        a.key = {k == SDLK_UP ? KeyEvent::Key::Up : KeyEvent::Key::Down, 0};
      } else if (k == SDLK_TAB) {
        a.kind = InputAction::Kind::Key;
        a.key = {KeyEvent::Key::Tab, 0, (mod & KMOD_SHIFT) != 0};
      } else if (k == SDLK_SPACE) {
        a.kind = InputAction::Kind::Key;
        a.key = {KeyEvent::Key::Space, 0};
      }
      // A held key repeats. Moving and deleting may, but a held letter would run on into
      // every empty field, and a held Escape, Enter or Space would leave or press screen
      // after screen: they count once.
      if (e.key.repeat != 0 && a.kind == InputAction::Kind::Key) {
        switch (a.key.key) {
          case KeyEvent::Key::Letter:
          case KeyEvent::Key::Escape:
          case KeyEvent::Key::Enter:
          case KeyEvent::Key::Space:
            a.kind = InputAction::Kind::None;
            break;
          default:
            break;
        }
      }
      break;
    }
    default:
      break;
  }
  return a;
}

}  // namespace lq::app
