/*
 * Checks that a board in progress survives being stored as text and read back, and that a stored
 * board is refused when it does not fit the quote. A read has three outcomes: a board, no board
 * and no problem when the text belongs to another level, or no board with a stated problem.
 */
#include "puzzle/kept_board.h"

#include <gtest/gtest.h>

#include "puzzle/redaction.h"

namespace lq::puzzle {
namespace {

const std::u32string kText = U"AB ABA";  // A at 0, 3, 5; B at 1, 4

// Builds a board for level 7 of kText; states holds one character for each hidden place, in the
// same order.
KeptBoard board(std::vector<std::size_t> hidden, std::string states) {
  return {7, quoteCheck(kText), std::move(hidden), std::move(states)};
}

TEST(KeptBoard, WhatIsStoredReadsBackForItsLevel) {
  const KeptBoard b = board({0, 1, 3, 4, 5}, "X#X#X");
  const KeptBoardRead read = readKeptBoard(encodeKeptBoard(b), 7, kText);
  ASSERT_TRUE(read.board);
  EXPECT_EQ(*read.board, b);
  EXPECT_TRUE(read.problem.empty());
  // Another level of the chapter: not this board, and nothing wrong with it.
  const KeptBoardRead other = readKeptBoard(encodeKeptBoard(b), 8, kText);
  EXPECT_FALSE(other.board);
  EXPECT_TRUE(other.problem.empty());
  EXPECT_FALSE(readKeptBoard("", 7, kText).board);
}

TEST(KeptBoard, ABoardThatNoLongerFitsIsAProblem) {
  // The text starts with "1|7|", so the check begins at index 4. This offset holds only while
  // version and level are one digit each.
  const std::string check = encodeKeptBoard(board({1, 4}, "..")).substr(4, 8);
  struct Case {
    const char* why;
    std::string stored;
  };
  // Each case breaks one rule. For example, {0, 3} leaves out the A at 5, and "XY" gives the two
  // linked Bs different states.
  const std::vector<Case> cases = {
      {"other words", encodeKeptBoard({7, quoteCheck(U"AB ABC"), {1, 4}, ".."})},
      {"not a board", "hello"},
      {"unknown version", "2|7|" + check + "|1,4|.."},
      {"damaged level", "1|x|" + check + "|1,4|.."},
      {"a space hidden", encodeKeptBoard(board({1, 2, 4}, "..."))},
      {"past the end", encodeKeptBoard(board({1, 4, 9}, "..."))},
      {"out of order", encodeKeptBoard(board({4, 1}, ".."))},
      {"half a letter hidden", encodeKeptBoard(board({0, 3}, ".."))},
      {"linked places disagree", encodeKeptBoard(board({1, 4}, "XY"))},
      {"odd state", encodeKeptBoard(board({1, 4}, "xx"))},
      {"too few states", encodeKeptBoard(board({1, 4}, "."))},
      {"nothing hidden", encodeKeptBoard(board({}, ""))},
  };
  for (const Case& c : cases) {
    const KeptBoardRead read = readKeptBoard(c.stored, 7, kText);
    EXPECT_FALSE(read.board) << c.why;
    EXPECT_FALSE(read.problem.empty()) << c.why;
  }
}

TEST(KeptBoard, ItsRedactionHidesExactlyItsPlaces) {
  const Redaction r = redactionOf(kText, {1, 4});
  EXPECT_EQ(r.Redactedtext, U"A* A*A");
  // Letters are distinct while redactednum counts places: one B, hidden twice. The quote length of
  // 5 leaves out the space.
  EXPECT_EQ(r.hiddenText.letters(), "B");
  EXPECT_EQ(r.redactednum, 2);
  EXPECT_EQ(r.lengthOfQuote, 5);
}

}  // namespace
}  // namespace lq::puzzle
