#pragma once
#include <span>
#include <vector>

#include "platform/types.h"
#include "puzzle/puzzle_arrangement.h"

// Where the parts of a menu screen go in the window it has: upright, where they were
// built (the canvas); in a wide window, as columns side by side, all scaled alike, as
// large as the height and the width allow. Pure, in canvas units (y up, 0 at the window's
// middle); the screen applies it (ArrangeInColumns).
namespace lq::screens {

struct ColumnArrangement {
  bool sideBySide = false;
  float scale = 1;
  // One for each column's box, in order: where its group's origin goes and its scale.
  std::vector<puzzle::GroupPlace> columns;
  Rect window;  // the whole visible window
};

// `visible`: the canvas units the window shows (Runtime::screenSize()); `boxes`: where each
// column's parts stand as built, in canvas units. The window is wide when the puzzle screen
// finds it so (puzzle::wideWindow), and the columns then share its width evenly.
ColumnArrangement arrangeColumns(Vec2 visible, std::span<const Rect> boxes);

// The scale of a panel laid over the arranged screen (a dialog's card, `height` high): as
// the columns', but never taller than the window.
float overlayScale(const ColumnArrangement& a, float height);

}  // namespace lq::screens
