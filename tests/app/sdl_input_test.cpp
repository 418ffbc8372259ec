#include <gtest/gtest.h>
#include <tuple>

#include "app/desktop_loop.h"
#include "app/sdl_input.h"

namespace lq::app {
namespace {

SDL_Event keyDown(SDL_Keycode k, Uint16 mod = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = k;
  e.key.keysym.mod = mod;
  return e;
}

TEST(SdlInputTest, KeysBecomeLettersBackspaceAndEscape) {
  struct Case {
    SDL_Event event;
    InputAction::Kind kind;
    KeyEvent::Key key;
    char32_t letter;
  };
  const std::vector<Case> cases = {
      {keyDown(SDLK_a), InputAction::Kind::Key, KeyEvent::Key::Letter, 'A'},
      {keyDown(SDLK_z, KMOD_LSHIFT), InputAction::Kind::Key, KeyEvent::Key::Letter, 'Z'},
      {keyDown(SDLK_c, KMOD_LCTRL), InputAction::Kind::None, KeyEvent::Key::Other, 0},
      {keyDown(SDLK_BACKSPACE), InputAction::Kind::Key, KeyEvent::Key::Backspace, 0},
      {keyDown(SDLK_ESCAPE), InputAction::Kind::Key, KeyEvent::Key::Escape, 0},
      {keyDown(SDLK_LEFT), InputAction::Kind::Key, KeyEvent::Key::Left, 0},
      {keyDown(SDLK_RIGHT), InputAction::Kind::Key, KeyEvent::Key::Right, 0},
      {keyDown(SDLK_1), InputAction::Kind::None, KeyEvent::Key::Other, 0},
      // A Spanish layout's Ñ key has its character as its key code; so has a layout's
      // accented vowel, typed with its base letter's key on the board.
      {keyDown(0xF1), InputAction::Kind::Key, KeyEvent::Key::Letter, U'Ñ'},
      {keyDown(0xF1, KMOD_LSHIFT), InputAction::Kind::Key, KeyEvent::Key::Letter, U'Ñ'},
      {keyDown(0xE9), InputAction::Kind::Key, KeyEvent::Key::Letter, U'É'},
      {keyDown(0xE7), InputAction::Kind::None, KeyEvent::Key::Other, 0},  // ç: no key
      {keyDown(0xF1, KMOD_LCTRL), InputAction::Kind::None, KeyEvent::Key::Other, 0},
  };
  for (const auto& c : cases) {
    const auto a = translateEvent(c.event, 480, 854);
    EXPECT_EQ(a.kind, c.kind);
    EXPECT_EQ(a.key.key, c.key);
    EXPECT_EQ(a.key.letter, c.letter);
  }
}

// Held down, a letter would fill every empty field one after another and Escape would
// leave screen after screen; moving and deleting keep repeating.
TEST(SdlInputTest, AHeldKeyRepeatsOnlyWhereRepeatingHelps) {
  struct Case {
    SDL_Keycode key;
    bool repeats;
  };
  for (const Case& c : {Case{SDLK_m, false}, Case{SDLK_ESCAPE, false}, Case{SDLK_RETURN, false},
                        Case{SDLK_SPACE, false}, Case{SDLK_BACKSPACE, true}, Case{SDLK_LEFT, true},
                        Case{SDLK_TAB, true}}) {
    SDL_Event held = keyDown(c.key);
    EXPECT_EQ(translateEvent(held, 480, 854).kind, InputAction::Kind::Key) << c.key;
    held.key.repeat = 1;
    EXPECT_EQ(translateEvent(held, 480, 854).kind,
              c.repeats ? InputAction::Kind::Key : InputAction::Kind::None)
        << c.key;
  }
}

TEST(SdlInputTest, TouchScalesToTheWindowAndSynthesisedMouseIsIgnored) {
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 0;
  f.tfinger.x = 0.5f;
  f.tfinger.y = 0.25f;
  const auto a = translateEvent(f, 400, 800);
  EXPECT_EQ(a.kind, InputAction::Kind::PointerDown);
  EXPECT_EQ(a.windowPoint, (Vec2{200, 200}));
  f.tfinger.fingerId = 1;
  EXPECT_EQ(translateEvent(f, 400, 800).kind, InputAction::Kind::None) << "second finger";
  SDL_Event m{};
  m.type = SDL_MOUSEBUTTONDOWN;
  m.button.which = SDL_TOUCH_MOUSEID;
  m.button.button = SDL_BUTTON_LEFT;
  EXPECT_EQ(translateEvent(m, 400, 800).kind, InputAction::Kind::None);
}

TEST(SdlInputTest, TheWheelTurnsWhereTheMouseIsAndNaturalScrollingIsFlippedBack) {
  struct Case {
    Uint32 direction;
    float preciseY;
    InputAction::Kind kind;
    float notches;
  };
  for (const Case& c : {Case{SDL_MOUSEWHEEL_NORMAL, 1, InputAction::Kind::Wheel, 1},
                        Case{SDL_MOUSEWHEEL_NORMAL, -0.25f, InputAction::Kind::Wheel, -0.25f},
                        Case{SDL_MOUSEWHEEL_FLIPPED, 2, InputAction::Kind::Wheel, -2},
                        Case{SDL_MOUSEWHEEL_NORMAL, 0, InputAction::Kind::None, 0}}) {
    SDL_Event w{};
    w.type = SDL_MOUSEWHEEL;
    w.wheel.direction = c.direction;
    w.wheel.y = static_cast<Sint32>(c.preciseY);
    w.wheel.preciseY = c.preciseY;
    const auto a = translateEvent(w, 480, 854, {100, 300});
    EXPECT_EQ(a.kind, c.kind) << c.preciseY;
    if (a.kind != InputAction::Kind::Wheel) continue;
    EXPECT_FLOAT_EQ(a.wheel.y, c.notches);
    EXPECT_EQ(a.windowPoint, (Vec2{100, 300}));
  }
}

TEST(SdlInputTest, PixelsMapToCentreOriginCanvasUnits) {
  EXPECT_EQ(pixelToCanvas({240, 427}), (Vec2{0, 0}));
  EXPECT_EQ(pixelToCanvas({0, 0}), (Vec2{-240, 427}));
}

TEST(SdlInputTest, AWindowOfAnotherShapeShowsMoreOfTheCanvasPlaneOnOneSide) {
  for (auto [w, h, vw, vh] : {std::tuple{480, 854, 480.0f, 854.0f},
                              {960, 1708, 480.0f, 854.0f},
                              {960, 854, 960.0f, 854.0f},
                              {480, 1708, 480.0f, 1708.0f},
                              {0, 0, 480.0f, 854.0f}}) {
    EXPECT_EQ(visibleCanvas({w, h}), (Vec2{vw, vh})) << w << "x" << h;
  }
}

TEST(DesktopLoopTest, FramesKeepToOneScheduleUnlessAWholeFrameLate) {
  // lastDue, start, period -> when the frame was due.
  struct Case {
    std::uint64_t lastDue, start, due;
  } cases[] = {
      {0, 5000, 5000},     // the first frame, or the first after a rest
      {1000, 2000, 2000},  // on time
      {1000, 2300, 2000},  // a late wake: the next frame still comes at 3000, not 3300
      {1000, 2999, 2000},  // late by less than a frame
      {1000, 3000, 3000},  // a whole frame late: the schedule starts again
      {1000, 9000, 9000},  // a stall
  };
  for (const Case& c : cases)
    EXPECT_EQ(frameDue(c.lastDue, c.start, 1000), c.due) << c.lastDue << " " << c.start;
  // Frames that each wake a little late still come once a period on average.
  std::uint64_t due = 0;
  std::uint64_t start = 10000;
  for (int i = 0; i < 100; ++i) {
    due = frameDue(due, start, 1000);
    start = due + 1000 + 150;  // woke 150 ticks after the deadline
  }
  EXPECT_EQ(due, 10000u + 99 * 1000);
}

}  // namespace
}  // namespace lq::app
