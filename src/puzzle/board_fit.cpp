#include "puzzle/board_fit.h"

#include <algorithm>
#include <array>
#include <vector>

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

float scaleIntoRoom(const BlockExtents& block, const BoardRoom& room, float most) {
  const float w = std::max(1.0f, block.width());
  const float h = std::max(1.0f, block.height());
  return std::min({most, room.width / w, room.height / h});
}

BoardFit fitLetterSize(std::u32string_view redacted, const LetterSize& chosen,
                       const RowMetrics& canvas, float fieldHeight, const BoardRoom& room) {
  // Where the room lets the block grow, a size may be taken over another (below), shrunk
  // further than its own rows would ever be: its rows may then wrap up to twice as wide, so
  // that they fill the room's width.
  const float grow = std::max(1.0f, room.grow);
  const float widest = grow > 1 ? 2.0f : 1.25f;
  // The scale a size's block takes, at most `most`, on the best of these wraps: the
  // canvas's own width first; narrower rows only where the block may grow (at the most it
  // may grow, rows any narrower would only stand taller); wider ones last.
  const auto tryAt = [&](const LetterSize& s, float most) {
    std::vector<float> widths{1.0f};
    for (float f = 0.97f; f * most >= 1; f *= 0.97f) widths.push_back(f);
    for (const float wider : {1.08f, 1.16f, 1.25f}) widths.push_back(wider);
    for (float f = 1.35f; f <= widest; f *= 1.08f) widths.push_back(f);
    BoardFit best{s, 0, canvas.canvasWidth};
    bool heightBound = false;  // at the canvas's width: narrower rows cannot help then
    for (const float f : widths) {
      if (f < 1 && heightBound) continue;
      RowMetrics m = canvas;
      m.canvasWidth = std::max(canvas.canvasWidth * f, minimumCanvasWidth(s.xChange, s.sizeOfChar));
      m.xChange = s.xChange;
      m.sizeOfChar = s.sizeOfChar;
      const BoardLayout layout = layoutBoard(redacted, m);
      const float width = static_cast<float>(s.widthOfInputField);
      const BlockExtents block = blockExtents(layout, width, fieldHeight);
      const float scale = scaleIntoRoom(block, room, most);
      if (f == 1) heightBound = room.height / std::max(1.0f, block.height()) <= scale;
      // Another wrap only where it plainly does better.
      if (scale > best.scale + 1e-3f) best = {s, scale, m.canvasWidth};
      if (scale >= most) break;
    }
    return best;
  };
  if (!(room.width > 0) || !(room.height > 0)) return {chosen, 1, canvas.canvasWidth};
  // A size holds while its letters, shrunk into the room, stay at least as large as the
  // next smaller size's own; below that the smaller size is the better read (more to a
  // row, fewer rows, less shrinking), and the same goes for it in turn.
  constexpr std::array kSmaller{22, 16};
  BoardFit fit = tryAt(chosen, grow);
  for (int size : kSmaller) {
    if (size >= fit.size.sizeOfChar) continue;
    if (fit.drawnLetter() >= static_cast<float>(size)) break;
    fit = tryAt(letterSizeFor(size), grow);
  }
  // Where the room lets the block grow, the letters are as large as it allows within the
  // chosen size's cap on them, on whichever size of the table draws them plainly larger
  // (by 3%: less would not be seen, and another size's rows look otherwise) than the rule
  // above: a smaller one holds more to a row, a larger one's rows stand
  // closer for its letters. A larger chosen size has the larger cap, so the three sizes
  // stay in their order. Without growth nothing changes.
  if (grow <= 1) return fit;
  constexpr float kPlainlyLarger = 1.03f;
  const float cap = grow * static_cast<float>(chosen.sizeOfChar);
  BoardFit best = fit;
  for (int size : {16, 22, 30}) {
    if (size == fit.size.sizeOfChar) continue;
    const BoardFit there =
        tryAt(letterSizeFor(size), std::min(grow, cap / static_cast<float>(size)));
    if (there.drawnLetter() > best.drawnLetter() * kPlainlyLarger) best = there;
  }
  return best;
}

}  // namespace lq::puzzle
