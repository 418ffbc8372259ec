#include "puzzle/board_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "platform/utf8.h"
#include "puzzle/letter_size.h"

namespace lq::puzzle {
namespace {

constexpr float kH = 800;  // rows are 80 apart, clue letters 40 below
using K = PlacedKind;

RowMetrics size22(float width) {
  return {width, kH, 22, 22};
}

// One expected item: kind, position, x, row number.
struct Expect {
  K kind;
  std::size_t position;
  float x;
  int row;
};

void expectItems(const BoardLayout& layout, const std::vector<Expect>& expected) {
  ASSERT_EQ(layout.items.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const PlacedItem& got = layout.items[i];
    const Expect& e = expected[i];
    EXPECT_EQ(got.kind, e.kind) << "item " << i;
    EXPECT_EQ(got.position, e.position) << "item " << i;
    EXPECT_FLOAT_EQ(got.x, e.x) << "item " << i;
    const float rowY = -kH / 10 * static_cast<float>(e.row);
    EXPECT_FLOAT_EQ(got.y, e.kind == K::ClueField ? rowY - kH / 20 : rowY) << "item " << i;
  }
}

// At size 22 a row of one word holds k letters when 89 + 22(k-1) <= W < 89 + 22k.
TEST(Layout, LettersOnePitchApartWordsTwoPitchesPlusTen) {
  expectItems(layoutBoard(U"AB CD", size22(480)), {{K::ShownField, 0, 15, 0},
                                                   {K::ShownField, 1, 37, 0},
                                                   {K::ShownField, 3, 91, 0},
                                                   {K::ShownField, 4, 113, 0}});
}

TEST(Layout, HiddenFieldHasClueHalfARowLower) {
  const BoardLayout layout = layoutBoard(U"A*", size22(480));
  expectItems(layout,
              {{K::ShownField, 0, 15, 0}, {K::HiddenField, 1, 37, 0}, {K::ClueField, 1, 37, 0}});
  EXPECT_EQ(layout.fieldCount, 2u);
  EXPECT_EQ(layout.clueCount, 1u);
}

TEST(Layout, AnAsteriskOfTheQuoteIsShownNotHidden) {
  // "A*B" with B hidden: the quote's own '*' could never be typed.
  const BoardLayout layout = layoutBoard(U"A**", size22(480), U"A*B");
  expectItems(layout, {{K::ShownField, 0, 15, 0},
                       {K::ShownField, 1, 37, 0},
                       {K::HiddenField, 2, 59, 0},
                       {K::ClueField, 2, 59, 0}});
  EXPECT_EQ(layout.clueCount, 1u);
}

TEST(Layout, RowEndingBeforeASpaceStartsNextRowWithoutRoom) {
  const BoardLayout layout = layoutBoard(U"ABC DEF", size22(140));  // three a row
  expectItems(layout, {{K::ShownField, 0, 15, 0},
                       {K::ShownField, 1, 37, 0},
                       {K::ShownField, 2, 59, 0},
                       {K::ShownField, 4, 15, 1},
                       {K::ShownField, 5, 37, 1},
                       {K::ShownField, 6, 59, 1}});
  EXPECT_FLOAT_EQ(layout.height, kH / 10);
}

TEST(Layout, WordThatDoesNotFitMovesWhole) {
  // Six a row: C and D fit after the space, E does not, so C..F start the next row.
  expectItems(layoutBoard(U"AB CDEF", size22(200)), {{K::ShownField, 0, 15, 0},
                                                     {K::ShownField, 1, 37, 0},
                                                     {K::ShownField, 3, 15, 1},
                                                     {K::ShownField, 4, 37, 1},
                                                     {K::ShownField, 5, 59, 1},
                                                     {K::ShownField, 6, 81, 1}});
}

TEST(Layout, MovedHiddenLettersTakeTheirCluesAlong) {
  const BoardLayout layout = layoutBoard(U"AB C*EF", size22(200));
  expectItems(layout, {{K::ShownField, 0, 15, 0},
                       {K::ShownField, 1, 37, 0},
                       {K::ShownField, 3, 15, 1},
                       {K::HiddenField, 4, 37, 1},
                       {K::ClueField, 4, 37, 1},
                       {K::ShownField, 5, 59, 1},
                       {K::ShownField, 6, 81, 1}});
  EXPECT_EQ(layout.clueCount, 1u);
}

TEST(Layout, FirstWordLongerThanARowIsSplitWithHyphens) {
  // Three a row: the last letter of each full row moves on, a hyphen takes its place.
  const float hyphenX = 81 - 22.0f / 3;
  expectItems(layoutBoard(U"ABCDEFG", size22(140)), {{K::ShownField, 0, 15, 0},
                                                     {K::ShownField, 1, 37, 0},
                                                     {K::HyphenMark, 2, hyphenX, 0},
                                                     {K::ShownField, 2, 15, 1},
                                                     {K::ShownField, 3, 37, 1},
                                                     {K::HyphenMark, 4, hyphenX, 1},
                                                     {K::ShownField, 4, 15, 2},
                                                     {K::ShownField, 5, 37, 2},
                                                     {K::ShownField, 6, 59, 2}});
}

TEST(Layout, SplitHiddenLetterTakesItsClueAlong) {
  const float hyphenX = 81 - 22.0f / 3;
  expectItems(layoutBoard(U"AB*D", size22(140)), {{K::ShownField, 0, 15, 0},
                                                  {K::ShownField, 1, 37, 0},
                                                  {K::HyphenMark, 2, hyphenX, 0},
                                                  {K::HiddenField, 2, 15, 1},
                                                  {K::ClueField, 2, 15, 1},
                                                  {K::ShownField, 3, 37, 1}});
}

TEST(Layout, LongWordAfterASpaceAtRowEndStartsTheNextRow) {
  const float hyphenX = 81 - 22.0f / 3;
  expectItems(layoutBoard(U"A BCDE", size22(140)), {{K::ShownField, 0, 15, 0},
                                                    {K::ShownField, 2, 15, 1},
                                                    {K::ShownField, 3, 37, 1},
                                                    {K::HyphenMark, 4, hyphenX, 1},
                                                    {K::ShownField, 4, 15, 2},
                                                    {K::ShownField, 5, 37, 2}});
}

// A row that broke just before a space holds only that (zero-width) space when a long
// word follows; moving the word would leave the row empty, so it is split there.
TEST(Layout, LongWordStartingItsRowIsSplitNotMoved) {
  const float hyphenX = 81 - 22.0f / 3;
  expectItems(layoutBoard(U"ABC DEFG", size22(140)), {{K::ShownField, 0, 15, 0},
                                                      {K::ShownField, 1, 37, 0},
                                                      {K::ShownField, 2, 59, 0},
                                                      {K::ShownField, 4, 15, 1},
                                                      {K::ShownField, 5, 37, 1},
                                                      {K::HyphenMark, 6, hyphenX, 1},
                                                      {K::ShownField, 6, 15, 2},
                                                      {K::ShownField, 7, 37, 2}});
}

// Below the supported width a row holds one character; nothing loops and nothing is lost.
TEST(Layout, CanvasTooNarrowForTwoHoldsOneARow) {
  for (float width : {-50.0f, 0.0f, 50.0f, 110.0f}) {
    expectItems(layoutBoard(U"AB *D", size22(width)), {{K::ShownField, 0, 15, 0},
                                                       {K::ShownField, 1, 15, 1},
                                                       {K::HiddenField, 3, 15, 2},
                                                       {K::ClueField, 3, 15, 2},
                                                       {K::ShownField, 4, 15, 3}});
  }
}

TEST(Layout, MinimumWidthsOfTheThreeSizes) {
  EXPECT_FLOAT_EQ(minimumCanvasWidth(20, 16), 101);
  EXPECT_FLOAT_EQ(minimumCanvasWidth(22, 22), 111);
  EXPECT_FLOAT_EQ(minimumCanvasWidth(30, 30), 135);
}

TEST(Layout, EmptyAndSpaceOnlyQuotesPlaceNothing) {
  for (std::u32string_view text : {std::u32string_view(U""), std::u32string_view(U"   ")}) {
    const BoardLayout layout = layoutBoard(text, size22(480));
    EXPECT_TRUE(layout.items.empty());
    EXPECT_EQ(layout.fieldCount, 0u);
  }
}

// Invariants over a grid of quotes, sizes and widths (narrower than supported included):
// every non-space character has exactly one field in reading order, one clue per hidden
// letter, rows step down one at a time with none left empty, letters of one row stand at
// least a pitch apart, and on supported widths no field passes the row's fit limit.
TEST(Layout, InvariantsAcrossSizesAndWidths) {
  const std::u32string quotes[] = {
      U"*HE *RU*H IS A LIGH* *HA* NEVER **ES",
      U"SUPERCALIFRAGILISTICEXPIALIDOCIOUS IS A LONG WORD",
      U"A B C D E F G H I J K L M N O P",
      U"  LEADING AND  DOUBLE   SPACES  ",
      U"X",
      std::u32string(300, U'*'),
  };
  for (const std::u32string& q : quotes) {
    for (int stored : {16, 22, 30, 44}) {
      const LetterSize ls = letterSizeFor(stored);
      for (float width = -10; width <= 700; width += 7) {
        const RowMetrics m{width, kH, ls.xChange, ls.sizeOfChar};
        const BoardLayout layout = layoutBoard(q, m);
        std::vector<std::size_t> fieldPositions;
        std::size_t hidden = 0;
        std::map<int, std::vector<float>> rows;
        for (std::size_t i = 0; i < layout.items.size(); ++i) {
          const PlacedItem& it = layout.items[i];
          if (it.kind == K::ClueField) {
            ASSERT_GT(i, 0u);
            EXPECT_EQ(layout.items[i - 1].kind, K::HiddenField);
            EXPECT_EQ(layout.items[i - 1].position, it.position);
            continue;
          }
          if (it.kind == K::HyphenMark) {
            ASSERT_GE(width, minimumCanvasWidth(ls.xChange, ls.sizeOfChar));
            continue;
          }
          fieldPositions.push_back(it.position);
          if (it.kind == K::HiddenField) ++hidden;
          const int row = static_cast<int>(std::lround(-it.y / (kH / 10)));
          rows[row].push_back(it.x);
          if (width >= minimumCanvasWidth(ls.xChange, ls.sizeOfChar) && it.x != kRowStartX) {
            EXPECT_LE(it.x + ls.xChange + ls.sizeOfChar + 30, width);
          }
        }
        std::vector<std::size_t> expected;
        for (std::size_t c = 0; c < q.size(); ++c) {
          if (q[c] != U' ') expected.push_back(c);
        }
        ASSERT_EQ(fieldPositions, expected) << "width " << width << " size " << stored;
        EXPECT_EQ(layout.clueCount, hidden);
        EXPECT_EQ(layout.fieldCount, expected.size());
        int next = 0;
        for (const auto& [row, xs] : rows) {
          EXPECT_EQ(row, next++) << "an empty row at width " << width;
          EXPECT_FLOAT_EQ(xs.front(), kRowStartX);
          for (std::size_t k = 1; k < xs.size(); ++k) EXPECT_GE(xs[k] - xs[k - 1], ls.xChange);
        }
        // A trailing space that wrapped opens one more (empty) row below the last field.
        if (!rows.empty() && q.back() != U' ') {
          EXPECT_FLOAT_EQ(layout.height, static_cast<float>(rows.rbegin()->first) * kH / 10);
        }
      }
    }
  }
}

}  // namespace
}  // namespace lq::puzzle
