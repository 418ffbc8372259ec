#include "puzzle/puzzle_arrangement.h"

#include <algorithm>

namespace lq::puzzle {

KeyGrid keyGrid(std::size_t letterCount, const KeyGridShape& shape) {
  KeyGrid g;
  const auto columns = static_cast<std::size_t>(std::max(1, shape.columns));
  // One more place for the erase key.
  g.rows = static_cast<int>((letterCount + columns) / columns);
  const float left = -shape.pitchX * static_cast<float>(columns - 1) / 2;
  const float top = shape.pitchY * static_cast<float>(g.rows - 1) / 2;
  const auto at = [&](std::size_t slot) {
    return Vec2{left + shape.pitchX * static_cast<float>(slot % columns),
                top - shape.pitchY * static_cast<float>(slot / columns)};
  };
  g.letters.reserve(letterCount);
  for (std::size_t i = 0; i < letterCount; ++i) {
    const Vec2 c = at(i);
    g.letters.push_back({c.x, c.y, shape.keyWidth, shape.keyHeight});
  }
  const Vec2 first = at(letterCount);
  const float lastX = left + shape.pitchX * static_cast<float>(columns - 1);
  const float l = first.x - shape.keyWidth / 2;
  const float r = lastX + shape.keyWidth / 2;
  g.erase = {(l + r) / 2, first.y, r - l, shape.keyHeight};
  return g;
}

namespace {
constexpr float kTopControlsHeight = 120;
constexpr float kHintRowAboveKeys = 35;  // from the keys' top edge to the hint row
constexpr float kAuthorAboveHints = 35;
constexpr float kAuthorHeight = 28;
// The rows' top below the window's top edge: a blank of the first row leaves the settings
// row its full share of taps.
constexpr float kBoardUnderTop = 130.5f;
constexpr float kCanvasBoardHeight = 450;  // the rows' room on a canvas-shaped window
// How large a quote that leaves room to spare may draw its letters, upright: all told 1.6
// times the chosen size in canvas units (a tall phone's quarter included), so that a short
// quote's blanks at 22 reach 24 CSS px across on a 360 x 640 phone while the three sizes
// still read apart.
constexpr float kMostBoardZoomUpright = 1.6f;
// Sideways the letters already read like the keys; a short quote may grow somewhat more.
constexpr float kBoardGrowthSideways = 1.3f;
}  // namespace

PuzzleArrangement arrangePuzzle(Vec2 visible, int keyRows) {
  PuzzleArrangement a;
  const float top = visible.y / 2, bottom = -visible.y / 2;
  const float keysHalf = KeyGridShape{}.pitchY / 2 * static_cast<float>(keyRows);
  a.window = {0, 0, visible.x, visible.y};
  a.sideBySide = wideWindow(visible);
  if (!a.sideBySide) {
    a.topControls = {{0, top - kTopControlsHeight / 2}, 1};
    a.keyboard = {{0, bottom + keysHalf}, 1};
    a.hintControls = {{0, bottom + 2 * keysHalf + kHintRowAboveKeys}, 1};
    a.author = {0, a.hintControls.centre.y + kAuthorAboveHints, std::min(visible.x - 40, 440.0f),
                kAuthorHeight};
    const float boardTop = top - kBoardUnderTop;
    const float boardBottom = a.author.y + kAuthorHeight / 2 + 1;  // clear of it, rounding too
    a.boardArea = {0, (boardTop + boardBottom) / 2, std::min(visible.x, 640.0f) - 20,
                   boardTop - boardBottom};
    // A tall phone's extra height lets the rows grow a little (a quarter at most), so
    // its letters are larger to read and to tap; on a canvas-shaped one they stay.
    a.boardZoom = std::clamp(a.boardArea.height / kCanvasBoardHeight, 1.0f, 1.25f);
    a.boardGrowth = kMostBoardZoomUpright / a.boardZoom;
    a.rowWidth = a.boardArea.width / a.boardZoom;
    a.card = {{0, 60}, 1};
    return a;
  }
  // Side by side: the controls and keys stand in one column at the right, all scaled
  // alike, as large as the height allows and at most 46% of the width; the board has
  // the rest at the same scale, so its letters read like the keys.
  constexpr float kMargin = 12;
  const float stack = kTopControlsHeight + 59 + 2 * keysHalf + 20;
  const float k =
      std::min({1.6f, (visible.y - 2 * kMargin) / stack, 0.46f * visible.x / kControlsWidth});
  const float columnX = visible.x / 2 - kMargin - kControlsWidth / 2 * k;
  a.topControls = {{columnX, top - kMargin - kTopControlsHeight / 2 * k}, k};
  a.keyboard = {{columnX, bottom + kMargin + keysHalf * k}, k};
  a.hintControls = {{columnX, a.keyboard.centre.y + (keysHalf + kHintRowAboveKeys) * k}, k};
  const float left = -visible.x / 2 + kMargin;
  const float right = columnX - kControlsWidth / 2 * k - kMargin;
  a.authorScale = k;
  a.author = {(left + right) / 2, bottom + kMargin + kAuthorHeight / 2 * k, right - left,
              kAuthorHeight * k};
  const float boardTop = top - kMargin;
  const float boardBottom = a.author.y + a.author.height / 2 + 4;
  a.boardArea = {(left + right) / 2, (boardTop + boardBottom) / 2, right - left,
                 boardTop - boardBottom};
  // The letters a little larger than the keys' scale: the quote is what is read.
  a.boardZoom = std::min(2.0f, 1.2f * k);
  a.boardGrowth = kBoardGrowthSideways;
  a.rowWidth = a.boardArea.width / a.boardZoom;
  a.card = {{0, 0}, std::min(1.6f, (visible.y - 2 * kMargin) / 470)};
  return a;
}

}  // namespace lq::puzzle
