#include "puzzle/entry_model.h"

#include <gtest/gtest.h>

#include "puzzle/focus_search.h"
#include "scripted_random.h"

namespace lq::puzzle {
namespace {

using testing::ScriptedRandom;

// A board with every letter of the quote hidden unless picks say otherwise.
struct Board {
  Board(const char* quote, int redactNum = 99, std::initializer_list<int> picks = {},
        float width = 480) {
    ScriptedRandom random(picks);
    record.quote = quote;
    record.redactNum = redactNum;
    redaction = redact(boardText(quote), redactNum, random);
    layout = layoutBoard(redaction.Redactedtext, {width, 800, 22, 22});
  }
  EntryModel model() const { return EntryModel(redaction, layout, record); }
  staticData record;
  Redaction redaction;
  BoardLayout layout;
};

std::vector<std::string> texts(const EntryModel& m) {
  std::vector<std::string> out;
  for (const ModelField& f : m.fields()) out.push_back(f.text);
  return out;
}

using Texts = std::vector<std::string>;

TEST(Entry, TypedLetterFillsEveryFieldOfItsLetter) {
  // "EVE SEES THEE" with only E hidden: seven E fields.
  const Board b("EVE SEES THEE", 1, {0});
  EntryModel m = b.model();
  m.select(0);
  m.put(U'E');
  EXPECT_EQ(texts(m), (Texts{"E", "V", "E", "S", "E", "E", "S", "T", "H", "E", "E"}));
  EXPECT_EQ(m.letterCues(), 6);  // the typed field, then each linked field that changed
  EXPECT_EQ(m.solveCount(), 1);
}

TEST(Entry, WrongLetterIsCopiedThenOverwritten) {
  const Board b("EVE", 1, {0});
  EntryModel m = b.model();
  m.select(2);
  m.put(U'X');
  EXPECT_EQ(texts(m), (Texts{"X", "V", "X"}));
  EXPECT_EQ(m.solveCount(), 0);
  m.select(0);
  m.put(U'E');
  EXPECT_EQ(texts(m), (Texts{"E", "V", "E"}));
  EXPECT_EQ(m.solveCount(), 1);
}

TEST(Entry, SolveRunsAgainAfterChangingAndRestoring) {
  const Board b("AB");
  EntryModel m = b.model();
  m.select(0);
  m.put(U'A');  // focus moves on to B
  EXPECT_EQ(m.selected(), 1u);
  m.put(U'B');
  EXPECT_EQ(m.solveCount(), 1);
  m.select(1);
  m.put(U'C');
  m.select(1);
  m.put(U'B');
  EXPECT_EQ(m.solveCount(), 2);
}

TEST(Entry, TypingTheSameLetterAgainChangesNothing) {
  const Board b("AB");
  EntryModel m = b.model();
  m.select(0);
  m.put(U'A');
  m.select(0);
  m.put(U'A');
  EXPECT_EQ(m.letterCues(), 1);
}

// The forward search starts at the board index equal to the position number, which
// counts spaces, and wraps round.
TEST(Entry, FocusMovesToNextEmptyFieldFromThePositionNumber) {
  // Board indices: A0 B1 | C2 D3 | E4; positions: A0 B1 C3 D4 E6.
  const Board b("AB CD E");
  EntryModel m = b.model();
  m.select(2);  // C, position 3
  m.put(U'C');
  EXPECT_EQ(m.selected(), 3u);  // D: board index 3 is the first empty from 3
  m.put(U'D');                  // D is position 4: search from 4 finds E
  EXPECT_EQ(m.selected(), 4u);
  m.put(U'E');  // position 6 wraps to index 1: B
  EXPECT_EQ(m.selected(), 1u);
}

TEST(Entry, BackspaceEmptiesLinkedFieldsAndMovesBack) {
  // Only A hidden in "BANANA": fields B0 *1 N2 *3 N4 *5.
  const Board b("BANANA", 1, {1});
  EntryModel m = b.model();
  m.select(3);
  m.put(U'A');
  m.select(3);
  m.erase();
  EXPECT_EQ(texts(m), (Texts{"B", "", "N", "", "N", ""}));
  EXPECT_EQ(m.selected(), 3u);  // forward search found 3; back search finds nothing filled
}

TEST(Entry, BackspaceFocusWalksBackwardAndWraps) {
  // All hidden: A0 B1 C2; fill A and C, erase B's neighbour.
  const Board b("ABC");
  EntryModel m = b.model();
  m.select(2);
  m.put(U'C');
  m.select(1);
  m.put(U'B');
  m.select(0);
  m.put(U'A');
  m.select(0);
  m.erase();  // back from 0 wraps to C at 2
  EXPECT_EQ(m.selected(), 2u);
}

TEST(Entry, QuoteWithNothingHiddenCannotBeSolved) {
  const Board b("HELLO", 0);
  EntryModel m = b.model();
  m.select(0);
  m.put(U'H');  // a shown field takes no typing
  m.erase();
  m.resetPuzzle();
  EXPECT_EQ(texts(m), (Texts{"H", "E", "L", "L", "O"}));
  EXPECT_EQ(m.solveCount(), 0);
}

TEST(Entry, EmptyBoardDoesNothingAnywhere) {
  for (const char* quote : {"", "   "}) {
    const Board b(quote);
    EntryModel m = b.model();
    m.select(0);
    m.put(U'A');
    m.erase();
    m.resetPuzzle();
    EXPECT_TRUE(m.fields().empty());
    EXPECT_EQ(m.selected(), std::nullopt);
  }
}

TEST(Entry, KeysBeforeAnySelectionDoNothing) {
  const Board b("AB");
  EntryModel m = b.model();
  m.put(U'A');
  m.erase();
  EXPECT_EQ(texts(m), (Texts{"", ""}));
}

TEST(Entry, ResetEmptiesEveryFieldAndRestoresKeys) {
  Board b("THE TEA", 2, {0, 1});  // T and H hidden; E, A shown
  b.record.disApparentKeys = true;
  EntryModel m = b.model();
  EXPECT_FALSE(m.keys().isEnabled(U'E'));
  m.select(0);
  m.put(U'T');
  m.put(U'H');
  m.resetPuzzle();
  EXPECT_EQ(texts(m), (Texts{"", "", "E", "", "E", "A"}));
  EXPECT_FALSE(m.keys().isEnabled(U'E'));
  EXPECT_TRUE(m.linkedFieldsAgree());
}

TEST(Entry, DisabledKeyTypesNothing) {
  Board b("AB", 1, {0});
  b.record.disApparentKeys = true;
  EntryModel m = b.model();
  m.select(0);
  m.put(U'B');
  EXPECT_EQ(texts(m), (Texts{"", "B"}));
}

TEST(FocusSearch, WrapsAndNeverDividesByZero) {
  auto any = [](std::size_t) { return true; };
  EXPECT_EQ(searchForward(0, 5, any), std::nullopt);
  EXPECT_EQ(searchBackward(0, -5, any), std::nullopt);
  EXPECT_EQ(searchForward(4, 9, any), 1u);
  EXPECT_EQ(searchBackward(4, -1, any), 3u);
  EXPECT_EQ(searchForward(4, INT64_MIN, any), 0u);
  auto onlyTwo = [](std::size_t i) { return i == 2; };
  EXPECT_EQ(searchForward(4, 3, onlyTwo), 2u);
  EXPECT_EQ(searchBackward(4, 1, onlyTwo), 2u);
  EXPECT_EQ(searchForward(4, 3, [](std::size_t) { return false; }), std::nullopt);
}

}  // namespace
}  // namespace lq::puzzle
