#pragma once
#include <span>
#include <vector>

#include "platform/types.h"
#include "puzzle/puzzle_arrangement.h"

// Where the parts of a menu screen go in the window it has: upright, where they were
// built (the canvas); in a wide window, as columns side by side, all scaled alike, as
// large as the height and the width allow, each column's parts stacked from the top down.
// Pure, in canvas units (y up, 0 at the window's middle); the screen applies it
// (ArrangeInColumns).
namespace lq::screens {

// A column: where each of its parts stands as built, in canvas units, from the top down.
using ColumnParts = std::vector<Rect>;

// How a column stands beside a taller one: its parts stacked as a group in the middle of
// the height, or spread over the height the tallest column takes, its first part at the
// top, its last at the bottom and the spare height shared evenly between them.
enum class ColumnStand { Stacked, Spread };

struct ColumnArrangement {
  bool sideBySide = false;
  float scale = 1;
  // For each column, for each of its parts: where the part's origin goes, and its scale.
  std::vector<std::vector<puzzle::GroupPlace>> parts;
  Rect window;  // the whole visible window
};

// `visible`: the canvas units the window shows (Runtime::screenSize()). The window is wide
// when the puzzle screen finds it so (puzzle::wideWindow); the columns then share its
// width evenly, each in the middle of the height. `stands`: for each column, how it stands
// (missing: stacked).
ColumnArrangement arrangeColumns(Vec2 visible, std::span<const ColumnParts> columns,
                                 std::span<const ColumnStand> stands = {});

// The scale of a panel laid over the arranged screen (a dialog's card, `height` high): as
// the columns', but never taller than the window.
float overlayScale(const ColumnArrangement& a, float height);

}  // namespace lq::screens
