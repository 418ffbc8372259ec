/*
 * Runs the hand-laid board code from plain functions up to a whole played board. The first tests
 * parse bracketed rows into cells, count matching fields and format the letter tally without a
 * screen. The later ones build a small screen inside the startWith callback, keep raw pointers to
 * the parts they need, then drive the game with steps, taps and key events and read the parts or
 * the log afterwards. The last test joins it all: parsed rows become linked fields wired to the
 * puzzle keyboard and a success panel.
 */
#include "puzzle/hand_board.h"

#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "puzzle/hand_tools.h"
#include "puzzle/keyboard_handler.h"
#include "puzzle/puzzle_screen.h"
#include "support/headless_fixture.h"

namespace lq::puzzle {
namespace {

// Columns is the length of the longest row with the brackets taken out: "PRAY WI" has 7 characters
// and "CEASING." has 8, so 8.
TEST(HandLayout, ReadsHiddenLettersAndPositionsAcrossRows) {
  const HandLayout l = parseHandLayout({"PR[a]Y W[I]", "CE[A]SING."});
  ASSERT_EQ(l.error, "");
  EXPECT_EQ(l.columns, 8);
  std::vector<std::tuple<char32_t, bool, int, int, std::size_t>> got;
  for (const HandCell& c : l.cells)
    got.emplace_back(c.character, c.hidden, c.row, c.column, c.position);
  // Spaces use up a column and a position but get no cell: 6 cells from the first row and 8 from
  // the second.
  ASSERT_EQ(got.size(), 14u);
  // Lower case is hidden as its capital; the row break counts as one space.
  EXPECT_EQ(got[2], std::make_tuple(U'A', true, 0, 2, std::size_t{2}));
  EXPECT_EQ(got[5], std::make_tuple(U'I', true, 0, 6, std::size_t{6}));
  // The first row takes positions 0 to 6 and the row break takes 7, so the second row starts at 8.
  EXPECT_EQ(got[6], std::make_tuple(U'C', false, 1, 0, std::size_t{8}));
  EXPECT_EQ(got[8], std::make_tuple(U'A', true, 1, 2, std::size_t{10}));
}

// Rows and columns in the messages count from 1, and columns count the brackets as typed: in "[7]"
// the digit is column 2. A bracket must close right after one letter, so "[AB]" is reported at its
// opening bracket.
TEST(HandLayout, BadRowsNameWhereAndWhy) {
  const struct {
    std::vector<std::string> rows;
    const char* error;
  } cases[] = {
      {{"GO[D"}, "row 1, column 3: '[' is not closed"},
      {{"OK [A]", "G]OD"}, "row 2, column 2: ']' without '['"},
      {{"[AB]"}, "row 1, column 1: '[' is not closed"},
      {{"[7]"}, "row 1, column 2: only a letter A-Z can be hidden"},
      {{"[\xC3\x89]"}, "row 1, column 2: only a letter A-Z can be hidden"},
      {{"NO HIDDEN"}, "no hidden letter: write one in brackets, like [A]"},
      {{}, "no hidden letter: write one in brackets, like [A]"},
  };
  for (const auto& c : cases) {
    const HandLayout l = parseHandLayout(c.rows);
    EXPECT_EQ(l.error, c.error);
    // An error leaves no partial layout: "OK [A]" is a good row, yet its cells are gone too
    // because the row after it is bad.
    EXPECT_TRUE(l.cells.empty());
  }
  // Malformed UTF-8 among the shown characters is shown as a replacement, not refused.
  const HandLayout bad = parseHandLayout({"\xFF[A]"});
  EXPECT_EQ(bad.error, "");
  EXPECT_EQ(bad.cells[0].character, U'\uFFFD');
}

// The result is the length of the matching run from the front, not the total number of matches, so
// the order of the fields matters.
TEST(HandTools, MatchingFieldsStopsAtTheFirstMismatchOrMissingAnswer) {
  TextField a, b;
  a.setText("A");
  b.setText("B");
  EXPECT_EQ(matchingFields({&a, &b}, {"A", "B"}), 2u);
  EXPECT_EQ(matchingFields({&a, &b}, {"A", "C"}), 1u);
  EXPECT_EQ(matchingFields({&b, &a}, {"A", "B"}), 0u);
  EXPECT_EQ(matchingFields({&a, &b}, {"A"}), 1u);  // a field without an answer never matches
  // A null field ends the run even when its answer is the empty string.
  EXPECT_EQ(matchingFields({&a, nullptr}, {"A", ""}), 1u);
  EXPECT_EQ(matchingFields({}, {"A"}), 0u);
}

// Index 0 is A and index 25 is Z. Entries in a line are parted by three spaces, and Z stands alone
// on the sixth line with no line break after it.
TEST(HandTools, LetterTallyFiveToALine) {
  std::array<int, 26> counts{};
  counts[0] = 2, counts[5] = 1, counts[25] = 3;
  EXPECT_EQ(letterTally(counts),
            "A=2   B=0   C=0   D=0   E=0\nF=1   G=0   H=0   I=0   J=0\n"
            "K=0   L=0   M=0   N=0   O=0\nP=0   Q=0   R=0   S=0   T=0\n"
            "U=0   V=0   W=0   X=0   Y=0\nZ=3");
}

// Hand-placed fields and labels, as an author would put them on a screen.
class HandToolsScreen : public testing::HeadlessTest {
 protected:
  // Only x differs between fields, so callers keep them 40 or more apart to stop the 30-wide
  // rectangles from overlapping.
  TextField& field(ScreenObject& root, const std::string& name, float x) {
    ScreenObject& o = root.addChild(name);
    o.rect = {x, 0, 30, 40};
    o.addComponent<Image>("field");
    auto& f = o.addComponent<TextField>();
    f.characterLimit = 1;
    return f;
  }
};

TEST_F(HandToolsScreen, ComparisonShowsSuccessOnlyWhenEveryFieldMatches) {
  TextField *a = nullptr, *b = nullptr;
  ScreenObject* success = nullptr;
  startWith([&](ScreenObject& root) {
    a = &field(root, "a", -40);
    b = &field(root, "b", 40);
    success = &root.addChild("Success");
    // The panel starts hidden, so seeing it shown later proves that the comparison did it.
    success->setShown(false);
    auto& c = root.addChild("Check").addComponent<comparison>();
    c.theInputs = {a, b};
    c.rightText = {"G", "O"};
    c.successScreen = success;
  });
  a->setText("G");
  game->step();
  EXPECT_FALSE(success->shownSelf());
  // The first field matches and is logged with its text, while the second is still empty and holds
  // back success.
  EXPECT_TRUE(game->log().contains("WorkingG"));
  EXPECT_FALSE(game->log().contains("Success"));
  b->setText("O");
  game->step();
  EXPECT_TRUE(success->shownSelf());
  EXPECT_TRUE(game->log().contains("Success"));
}

// With no fields there is nothing left to match, so zero matches out of zero already counts as
// complete on the first step.
TEST_F(HandToolsScreen, ComparisonWithNoFieldsSucceedsAtOnce) {
  ScreenObject* success = nullptr;
  startWith([&](ScreenObject& root) {
    success = &root.addChild("Success");
    success->setShown(false);
    root.addChild("Check").addComponent<comparison>().successScreen = success;
  });
  game->step();
  EXPECT_TRUE(success->shownSelf());
}

TEST_F(HandToolsScreen, FocusStylingChangesOnlyWhenFocusIsGainedOrLost) {
  focusedInputDesign* design = nullptr;
  TextField *watched = nullptr, *linked = nullptr;
  Image *under = nullptr, *linkedUnder = nullptr;
  TextLabel* label = nullptr;
  startWith([&](ScreenObject& root) {
    watched = &field(root, "w", -40);
    linked = &field(root, "l", 40);
    under = &root.addChild("u").addComponent<Image>("pill");
    linkedUnder = &root.addChild("lu").addComponent<Image>("pill");
    label = &root.addChild("t").addComponent<TextLabel>("A");
    design = &root.addChild("Design").addComponent<focusedInputDesign>();
    design->thisInputField = watched;
    design->thisTextField = label;
    design->underscroll = under;
    design->thePossy = {linked};
    design->thePossyUnder = {linkedUnder};
  });
  // The value of go tells which styling is in force: 1 while the watched field has no focus, 2
  // while it has it.
  EXPECT_EQ(design->go, 1);
  game->step();
  // A step without any focus change must not restyle or log, even on the first frame.
  EXPECT_EQ(game->log().count("Update Selected"), 0u);
  watched->select();
  game->step(3);
  EXPECT_EQ(design->go, 2);
  EXPECT_TRUE(label->bold);
  EXPECT_EQ(under->color, (Color{1, 1, 0, 1}));
  EXPECT_EQ(linkedUnder->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(game->log().count("Update Selected"), 1u);  // once, not every frame

  // An author's change while focused stays: styling is not re-applied every frame.
  under->color = kWhite;
  game->step();
  EXPECT_EQ(under->color, kWhite);

  // Selecting the linked field takes the focus away from the watched one, which triggers the
  // return to plain styling exactly once.
  linked->select();
  game->step(2);
  EXPECT_EQ(design->go, 1);
  EXPECT_FALSE(label->bold);
  EXPECT_EQ(under->color, kBlack);
  EXPECT_EQ(linkedUnder->color, kBlack);
  EXPECT_EQ(game->log().count("false slected ONE"), 1u);
  EXPECT_EQ(game->log().count("did it?"), 1u);

  watched->setText("Q");
  // The copy to the linked field is checked through a direct call to wrote(), with no step in
  // between.
  design->wrote();
  EXPECT_EQ(linked->text(), "Q");
}

TEST_F(HandToolsScreen, SelectionColoursFollowFocusAndCountAboveFullAsFull) {
  writeAndSelect* ws = nullptr;
  TextField *a = nullptr, *b = nullptr, *p = nullptr;
  startWith([&](ScreenObject& root) {
    a = &field(root, "a", -40);
    b = &field(root, "b", 0);
    p = &field(root, "p", 40);
    ws = &root.addChild("WS").addComponent<writeAndSelect>();
    ws->thisInputField = {a, b};
    ws->thePossy = {p};
  });
  a->select();
  game->step();
  EXPECT_EQ(a->selectionColor, kWhite);
  EXPECT_EQ(b->selectionColor, kClear);
  ws->PossyCrewSelected();
  EXPECT_EQ(p->selectionColor, kWhite);
  // Clearing the colour between the two calls makes sure that the white seen next was set by the
  // second call.
  p->selectionColor = kClear;
  ws->PossyNotSelected();
  EXPECT_EQ(p->selectionColor, kWhite);
  EXPECT_TRUE(game->log().contains("Crew2"));
  EXPECT_TRUE(game->log().contains("No Crew2"));
}

TEST_F(HandToolsScreen, SettingUpFillsEveryFrameAndCountsOnlySingleCapitals) {
  settingUp* s = nullptr;
  TextField *a = nullptr, *b = nullptr;
  startWith([&](ScreenObject& root) {
    a = &field(root, "a", -40);
    b = &field(root, "b", 40);
    s = &root.addChild("S").addComponent<settingUp>();
    s->theInputText = {a, b};  // fewer fields than entries: the rest are only counted
    s->rightText = {"A", "a", "AB", "A", "Z"};
    s->text = &root.addChild("T").addComponent<TextLabel>();
  });
  game->step();
  EXPECT_EQ(a->text(), "A");
  EXPECT_EQ(b->text(), "a");
  // Only "A" at entries 0 and 3 counts. The lower case "a" and the two-letter "AB" are passed
  // over, otherwise this would be 3 or more.
  EXPECT_EQ(s->letterCounts[0], 2);
  EXPECT_EQ(s->letterCounts[25], 1);
  // All five entries were gone through, although only two of them have a field to fill.
  EXPECT_EQ(s->check, 5u);
  a->setText("X");
  game->step(2);
  EXPECT_EQ(a->text(), "A");         // typing has no lasting effect
  EXPECT_EQ(s->letterCounts[0], 2);  // counted once
  EXPECT_EQ(s->text->text.substr(0, 10), "A=2   B=0 ");
}

// The count is kept in the component and written to its label, so both are compared after two
// taps.
TEST_F(HandToolsScreen, TapCounterCountsTaps) {
  math* m = nullptr;
  startWith([&](ScreenObject& root) {
    ScreenObject& b = root.addChild("Add");
    b.rect = {0, 0, 100, 50};
    b.addComponent<Image>("button");
    m = &root.addChild("Math").addComponent<math>();
    m->add = &b.addComponent<Button>();
    m->text = &root.addChild("T").addComponent<TextLabel>();
  });
  EXPECT_TRUE(game->tap("Add"));
  EXPECT_TRUE(game->tap("Add"));
  EXPECT_EQ(m->one, 2);
  EXPECT_EQ(m->text->text, "2");
}

// A hand-laid board on a screen with the puzzle keyboard: linked fields fill together and
// the success panel shows when the last letter is right.
TEST_F(HandToolsScreen, HandBoardIsPlayedWithTheKeyboard) {
  HandBoard board;
  ScreenObject* success = nullptr;
  startWith([&](ScreenObject& root) {
    buildPuzzleScreen(root);
    ScreenObject& rows = root.addChild("HandRows");
    success = &root.addChild("Done");
    success->setShown(false);
    // The keyboard is looked up by name, so buildPuzzleScreen has to run before this call.
    board = layHandBoard(rows, parseHandLayout({"PR[A]Y W[I]THOUT", "CE[A]S[I]NG."}), success,
                         root.find<keyboardHandler>(names::kKeyboard));
  });
  ASSERT_EQ(board.fields.size(), 4u);
  EXPECT_EQ(board.fields[0]->owner().name(), "*A2");
  EXPECT_EQ(board.answers, (std::vector<std::string>{"A", "I", "A", "I"}));

  // Typing in the later A must also fill the earlier one, so linking does not depend on which
  // field of the pair is tapped.
  ASSERT_TRUE(game->tap(board.fields[2]->owner()));
  ASSERT_TRUE(game->tap(names::keyName('A')));
  EXPECT_EQ(board.fields[0]->text(), "A");
  EXPECT_EQ(board.fields[2]->text(), "A");
  game->step();
  EXPECT_FALSE(success->shownSelf());

  ASSERT_TRUE(game->tap(board.fields[1]->owner()));
  // This letter comes as a key event instead of a tap on the screen keyboard. E is wrong, yet it
  // still spreads to the linked field, and the full board must not count as solved.
  game->key({KeyEvent::Key::Letter, U'E'});
  game->step();
  EXPECT_EQ(board.fields[3]->text(), "E");
  EXPECT_FALSE(success->shownSelf());
  // No new tap is needed: the next letter replaces the wrong E in both linked fields, and that
  // completes the board.
  game->key({KeyEvent::Key::Letter, U'I'});
  game->step(2);
  EXPECT_EQ(board.fields[3]->text(), "I");
  EXPECT_TRUE(success->shownSelf());
}

}  // namespace
}  // namespace lq::puzzle
