#pragma once
#include <cstddef>
#include <vector>

#include "platform/types.h"

// Where the puzzle screen's parts go in the window it has: one column on a phone held
// upright, the board beside the keys and controls in a wide window. Pure, in canvas units
// (y up, 0 at the window's middle); the screen applies it.
namespace lq::puzzle {

// The keys in reading order, `columns` to a row from the top left, the erase key taking
// what is left of the last row (a row of its own when the letters fill theirs). Rects in
// the keyboard's own units, centred on the grid's middle.
struct KeyGridShape {
  int columns = 7;
  float pitchX = 68, pitchY = 59;
  float keyWidth = 62, keyHeight = 52;
};
struct KeyGrid {
  std::vector<Rect> letters;
  Rect erase;
  int rows = 0;
};
KeyGrid keyGrid(std::size_t letterCount, const KeyGridShape& shape = {});

// Groups of controls as built (their design places, in canvas units): the top bar with
// the settings row, centred at y 367 and 120 high; the hint row at y -156; the keyboard's
// four rows centred at y -309. Every row of controls is 59 high to share out in taps: 44
// CSS px on a 360 x 640 phone, the narrowest shown the whole canvas (0.75 px a unit).
inline constexpr float kTopControlsY = 367;
inline constexpr float kHintControlsY = -156;
inline constexpr float kKeyboardY = -309;
inline constexpr float kControlsWidth = 480;

struct GroupPlace {
  Vec2 centre;
  float scale = 1;
};

struct PuzzleArrangement {
  bool sideBySide = false;
  GroupPlace topControls, hintControls, keyboard;
  GroupPlace card;      // the completed panel's card
  Rect boardArea;       // where the rows may go, in canvas units
  float boardZoom = 1;  // the scale the chosen letter size reads at there
  // How much further a quote that leaves room to spare may grow (its rows wrapped
  // narrower for it): a short quote's letters and blanks as large as the room allows.
  float boardGrowth = 1;
  float rowWidth = 460;  // the width rows wrap at, in the board's own units
  Rect author;           // the author line
  float authorScale = 1;
  Rect window;  // the whole visible window
};

// A window at least 1.2 times as wide as high (in canvas units) puts the screen's parts
// side by side.
inline bool wideWindow(Vec2 visible) {
  return visible.x >= 1.2f * visible.y;
}

// `visible`: the canvas units the window shows (Runtime::screenSize()); `keyRows`: rows of
// the key grid. A wide window puts the board beside the rest.
PuzzleArrangement arrangePuzzle(Vec2 visible, int keyRows);

}  // namespace lq::puzzle
