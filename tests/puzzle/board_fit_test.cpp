#include "puzzle/board_fit.h"

#include <gtest/gtest.h>

#include <string>

namespace lq::puzzle {
namespace {

// Rows of a 460 x 540 canvas: 54 apart; fields 28 high.
constexpr RowMetrics kCanvas{460, 540, 30, 30};
constexpr float kFieldHeight = 28;

std::u32string words(std::size_t count) {
  std::u32string q;
  for (std::size_t i = 0; i < count; ++i) q += i ? U" ***** ***" : U"*****";
  return q;
}

// Which size a quote is laid out at, from the chosen one and the room it is given.
TEST(BoardFit, TheChosenSizeHoldsUntilItsLettersShrinkBelowTheNextSizes) {
  struct Case {
    const char* what;
    std::size_t words;
    int chosen;
    BoardRoom room;
    int laidOut;
  };
  const Case cases[] = {
      {"no room given: the chosen size as it is", 40, 30, {}, 30},
      {"a short quote fits unshrunk", 2, 30, {460, 450}, 30},
      {"a long quote at 30 goes to 22", 20, 30, {460, 450}, 22},
      {"and on to 16 where 22 shrinks too far", 30, 30, {460, 300}, 16},
      {"22 goes to 16", 30, 22, {460, 300}, 16},
      {"16 is the smallest and stays", 60, 16, {460, 200}, 16},
      {"a size off the table falls to the table's", 16, 26, {460, 450}, 22},
  };
  for (const Case& c : cases) {
    const BoardFit fit =
        fitLetterSize(words(c.words), letterSizeFor(c.chosen), kCanvas, kFieldHeight, c.room);
    EXPECT_EQ(fit.size.sizeOfChar, c.laidOut) << c.what;
    EXPECT_GT(fit.scale, 0) << c.what;
    EXPECT_LE(fit.scale, 1) << c.what;
  }
}

TEST(BoardFit, ExtentsCountEveryPlacedBoxAndTheScaleNeverGrows) {
  BoardLayout layout;
  layout.items = {{PlacedKind::HiddenField, 0, 15, 0},
                  {PlacedKind::ClueField, 0, 15, -27},
                  {PlacedKind::ShownField, 1, 45, 0}};
  const BlockExtents e = blockExtents(layout, 35, 28);
  EXPECT_FLOAT_EQ(e.left, -2.5f);
  EXPECT_FLOAT_EQ(e.right, 62.5f);
  EXPECT_FLOAT_EQ(e.top, 14);
  EXPECT_FLOAT_EQ(e.bottom, -41);
  EXPECT_FLOAT_EQ(scaleIntoRoom(e, {460, 450}), 1);
  EXPECT_FLOAT_EQ(scaleIntoRoom(e, {32.5f, 450}), 0.5f);
}

// A quote whose rows stand taller than the room wraps wider where that shrinks it less;
// one that fits keeps the canvas's width.
TEST(BoardFit, TallRowsWrapWiderWhenThatShrinksLess) {
  const LetterSize size = letterSizeFor(16);
  const BoardRoom room{460, 300};
  const BoardFit tall = fitLetterSize(words(30), size, kCanvas, kFieldHeight, room);
  RowMetrics m = kCanvas;
  m.xChange = size.xChange;
  m.sizeOfChar = size.sizeOfChar;
  const float atCanvas =
      scaleIntoRoom(blockExtents(layoutBoard(words(30), m),
                                 static_cast<float>(size.widthOfInputField), kFieldHeight),
                    room);
  EXPECT_GT(tall.rowWidth, kCanvas.canvasWidth);
  EXPECT_GT(tall.scale, atCanvas);
  const BoardFit shortOne = fitLetterSize(words(2), size, kCanvas, kFieldHeight, room);
  EXPECT_FLOAT_EQ(shortOne.rowWidth, kCanvas.canvasWidth);
  EXPECT_FLOAT_EQ(shortOne.scale, 1);
}

}  // namespace
}  // namespace lq::puzzle
