#include "puzzle/board_fit.h"

#include <algorithm>
#include <array>

namespace lq::puzzle {

BlockExtents blockExtents(const BoardLayout& layout, float fieldWidth, float fieldHeight) {
  BlockExtents e;
  bool any = false;
  for (const PlacedItem& item : layout.items) {
    const float l = item.x - fieldWidth / 2, r = item.x + fieldWidth / 2;
    const float b = item.y - fieldHeight / 2, t = item.y + fieldHeight / 2;
    if (!any) {
      e = {l, r, b, t};
      any = true;
      continue;
    }
    e.left = std::min(e.left, l), e.right = std::max(e.right, r);
    e.bottom = std::min(e.bottom, b), e.top = std::max(e.top, t);
  }
  return e;
}

float scaleIntoRoom(const BlockExtents& block, const BoardRoom& room) {
  const float w = std::max(1.0f, block.width());
  const float h = std::max(1.0f, block.height());
  return std::min({1.0f, room.width / w, room.height / h});
}

BoardFit fitLetterSize(std::u32string_view redacted, const LetterSize& chosen,
                       const RowMetrics& canvas, float fieldHeight, const BoardRoom& room) {
  const auto tryAt = [&](const LetterSize& s) {
    BoardFit best{s, 0, canvas.canvasWidth};
    for (const float wider : {1.0f, 1.08f, 1.16f, 1.25f}) {
      RowMetrics m = canvas;
      m.canvasWidth = canvas.canvasWidth * wider;
      m.xChange = s.xChange;
      m.sizeOfChar = s.sizeOfChar;
      const BoardLayout layout = layoutBoard(redacted, m);
      const float width = static_cast<float>(s.widthOfInputField);
      const float scale = scaleIntoRoom(blockExtents(layout, width, fieldHeight), room);
      // A wider wrap only where it plainly shrinks less.
      if (scale > best.scale + 1e-3f) best = {s, scale, m.canvasWidth};
      if (scale >= 1) break;
    }
    return best;
  };
  if (!(room.width > 0) || !(room.height > 0)) return {chosen, 1, canvas.canvasWidth};
  // A size holds while its letters, shrunk into the room, stay at least as large as the
  // next smaller size's own; below that the smaller size is the better read (more to a
  // row, fewer rows, less shrinking), and the same goes for it in turn.
  constexpr std::array kSmaller{22, 16};
  BoardFit fit = tryAt(chosen);
  for (int size : kSmaller) {
    if (size >= fit.size.sizeOfChar) continue;
    if (fit.drawnLetter() >= static_cast<float>(size)) break;
    fit = tryAt(letterSizeFor(size));
  }
  return fit;
}

}  // namespace lq::puzzle
