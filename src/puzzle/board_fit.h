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
  // How far the block may grow past the room's own scale where the quote leaves room to
  // spare (1: never): its letters, and the blanks' taps with them, as large as the room
  // allows up to that many times the chosen size.
  float grow = 1;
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

// The scale that brings a block into the room (never above `most`).
float scaleIntoRoom(const BlockExtents& block, const BoardRoom& room, float most = 1);

struct BoardFit {
  LetterSize size;
  float scale = 1;  // above 1 only as far as the room's `grow`
  // The width the rows wrap at: the canvas's, or somewhat more for a quote whose rows
  // would stand taller than the room (fewer, longer rows, shrunk alike, read larger), or
  // less for one that may grow (more, shorter rows, grown alike).
  float rowWidth = 0;
  // The letter size as drawn: size.sizeOfChar * scale.
  float drawnLetter() const { return static_cast<float>(size.sizeOfChar) * scale; }
  // The pitch as drawn: how wide a blank's tap can be between two others.
  float drawnPitch() const { return size.xChange * scale; }
};

// The letter size to lay a quote out at: the chosen one while its block, shrunk into the
// room, keeps letters at least as large as the next smaller size of the table (22, 16);
// otherwise that smaller size, by the same rule. Without room, the chosen size as it is.
// Each size wraps its rows at the canvas's width or up to a quarter more, whichever
// shrinks least, or, where the room lets it grow, as much narrower as grows it most.
// Where it may grow, another size of the table is taken where it draws the letters plainly
// larger, never past the chosen size times the room's `grow`: so the three sizes keep
// their order, and each draws its letters as large as the room allows up to its cap.
BoardFit fitLetterSize(std::u32string_view redacted, const LetterSize& chosen,
                       const RowMetrics& canvas, float fieldHeight, const BoardRoom& room);

}  // namespace lq::puzzle
