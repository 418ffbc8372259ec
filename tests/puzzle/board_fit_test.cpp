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

namespace lq::puzzle {
namespace {

// A room with space to spare: a short quote grows into it, as far as the room allows.
TEST(BoardFit, AShortQuoteGrowsIntoTheRoomUpToItsCap) {
  const LetterSize size = letterSizeFor(22);
  const BoardFit one = fitLetterSize(words(1), size, kCanvas, kFieldHeight, {460, 450, 1.6f});
  EXPECT_EQ(one.size, size);
  EXPECT_FLOAT_EQ(one.scale, 1.6f);
  EXPECT_FLOAT_EQ(one.rowWidth, kCanvas.canvasWidth) << "one row wraps nowhere";
  // Three words fill a 460 row at 22; grown, they wrap narrower, in a taller block.
  const BoardFit three = fitLetterSize(words(3), size, kCanvas, kFieldHeight, {460, 450, 1.6f});
  EXPECT_EQ(three.size, size);
  EXPECT_FLOAT_EQ(three.scale, 1.6f);
  EXPECT_LT(three.rowWidth, kCanvas.canvasWidth);
  // Without growth allowed, the same quote stays as it was.
  const BoardFit kept = fitLetterSize(words(3), size, kCanvas, kFieldHeight, {460, 450});
  EXPECT_FLOAT_EQ(kept.scale, 1);
  EXPECT_FLOAT_EQ(kept.rowWidth, kCanvas.canvasWidth);
}

// What a larger room lets each chosen size become, for quotes of every length: never
// smaller than without growth, the three sizes in their order, none past its cap, and
// another size's layout only where it draws the letters larger.
TEST(BoardFit, GrowthKeepsTheSizesInOrderAndWithinTheirCap) {
  constexpr float kGrow = 1.6f;
  for (const BoardRoom room :
       {BoardRoom{460, 400, kGrow}, BoardRoom{368, 470, kGrow}, BoardRoom{520, 390, kGrow}}) {
    for (std::size_t n = 1; n <= 24; ++n) {
      const std::u32string quote = words(n);
      float previous = 0;
      for (int chosen : {16, 22, 30}) {
        SCOPED_TRACE(std::to_string(n) + " words at " + std::to_string(chosen) + " in " +
                     std::to_string(room.width) + " x " + std::to_string(room.height));
        const LetterSize size = letterSizeFor(chosen);
        const BoardFit grown = fitLetterSize(quote, size, kCanvas, kFieldHeight, room);
        const BoardFit plain =
            fitLetterSize(quote, size, kCanvas, kFieldHeight, {room.width, room.height});
        EXPECT_GE(grown.drawnPitch(), plain.drawnPitch() - 1e-3f);
        EXPECT_LE(grown.drawnLetter(), static_cast<float>(chosen) * kGrow + 1e-3f);
        // (A size is taken over another only where it does 3% better.)
        EXPECT_GE(grown.drawnLetter(), previous * 0.97f) << "a larger size came out smaller";
        if (grown.size != plain.size) {
          EXPECT_GT(grown.drawnLetter(), plain.drawnLetter()) << "another size only to grow";
        }
        previous = grown.drawnLetter();
      }
    }
  }
}

}  // namespace
}  // namespace lq::puzzle
