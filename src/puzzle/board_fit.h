#pragma once
#include <string_view>

#include "puzzle/board_layout.h"
#include "puzzle/letter_size.h"

namespace lq::puzzle {

// The room a screen gives the board's block, in layout units. The rows are shrunk to fit
// it; for a long quote a smaller letter size can do better: its rows hold more
// characters, so there are fewer of them to shrink.
struct BoardRoom {
  float width = 0;  // 0: no room given, the board keeps the chosen size
  float height = 0;
};

// How far the block of a layout reaches: every field, clue field and hyphen mark counted
// as a box of the field width and `fieldHeight` around its place, whether the clue row is
// shown or not (so switching it never needs another size).
struct BlockExtents {
  float left = 0, right = 0, bottom = 0, top = 0;
  float width() const { return right - left; }
  float height() const { return top - bottom; }
};
BlockExtents blockExtents(const BoardLayout& layout, float fieldWidth, float fieldHeight);

// The scale that brings a block into the room (never above 1).
float scaleIntoRoom(const BlockExtents& block, const BoardRoom& room);

struct BoardFit {
  LetterSize size;
  float scale = 1;
  // The width the rows wrap at: the canvas's, or somewhat more for a quote whose rows
  // would stand taller than the room (fewer, longer rows, shrunk alike, read larger).
  float rowWidth = 0;
  // The letter size as drawn: size.sizeOfChar * scale.
  float drawnLetter() const { return static_cast<float>(size.sizeOfChar) * scale; }
};

// The letter size to lay a quote out at: the chosen one while its block, shrunk into the
// room, keeps letters at least as large as the next smaller size of the table (22, 16);
// otherwise that smaller size, by the same rule. Without room, the chosen size as it is.
// Each size wraps its rows at the canvas's width or up to a quarter more, whichever
// shrinks least.
BoardFit fitLetterSize(std::u32string_view redacted, const LetterSize& chosen,
                       const RowMetrics& canvas, float fieldHeight, const BoardRoom& room);

}  // namespace lq::puzzle
