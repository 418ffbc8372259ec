// The board's additions on the real puzzle screen: kept boards, undo and redo, keys.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "progress/pref_keys.h"
#include "puzzle/board_screen_fixture.h"

namespace lq::puzzle::testing {
namespace {

using Strings = std::vector<std::string>;

class Additions : public BoardScreenTest {
 protected:
  void key(KeyEvent::Key k) {
    rt().key(KeyEvent{k, 0});
    game->step();
  }
  void letter(char c) {
    rt().key(KeyEvent{KeyEvent::Key::Letter, static_cast<char32_t>(c)});
    game->step();
  }
};

struct KeptCase {
  const char* why;
  const char* quote;
  int redactNum;
  std::vector<int> picks;
  float canvasWidth;
  const char* typed;  // pressed into the first empty fields, in turn
};

TEST_F(Additions, AnUnsolvedBoardComesBackExactlyAfterARestart) {
  const std::vector<KeptCase> cases = {
      {"every letter hidden", "AB CA", 99, {}, 460, "XB"},
      {"two letters of many", "PRAY WITHOUT CEASING", 2, {0, 2}, 460, "P"},
      {"rows split by hyphens", "ABCDEFG", 99, {}, 140, "ABQ"},
  };
  for (const KeptCase& c : cases) {
    store = MemoryPrefs{};
    store.setInt(keys::kCoins, 77);
    PuzzleScreenLook look;
    look.canvasWidth = c.canvasWidth;
    open(level(c.quote, c.redactNum), c.picks, look);
    for (const char* t = c.typed; *t; ++t) {
      for (keyboardStop* f : board().liveFields()) {
        if (f->editable() && f->text().empty()) {
          tapField(f->owner().name());
          break;
        }
      }
      press(*t);
    }
    const Strings names = fieldNames(), shown = texts();
    ASSERT_FALSE(store.getText(keys::kMindBoard).empty()) << c.why;

    open(level(c.quote, c.redactNum), {}, look);  // a new run on the same store
    EXPECT_EQ(fieldNames(), names) << c.why;
    EXPECT_EQ(texts(), shown) << c.why;
    EXPECT_EQ(store.getInt(keys::kCoins), 77) << c.why;
    EXPECT_EQ(board().hyphenMarks.empty(), c.canvasWidth > 200) << c.why;
  }
}

TEST_F(Additions, AKeptHintLetterComesBackLockedWithItsKeyOff) {
  open(level("AB AB", 99));
  const KeptBoard kept = {5, quoteCheck(U"AB AB"), {0, 1, 3, 4}, "#.#."};
  store.setText(keys::kMindBoard, encodeKeptBoard(kept));
  open(level("AB AB", 99));
  EXPECT_EQ(texts(), (Strings{"A", "", "A", ""}));
  EXPECT_FALSE(field("*A0").editable());
  EXPECT_FALSE(keyboard().isKeyEnabled(U'A'));
  EXPECT_EQ(board().keptBoard(), kept);
}

// A kept board that already shows the whole quote has nothing left to type: it opens
// solved, paid and with its panel, as the last letter would have left it. One that shows
// a wrong or missing letter opens for play.
TEST_F(Additions, AKeptBoardShowingTheWholeQuoteIsSolvedOnOpening) {
  struct Case {
    const char* why;
    const char* states;  // of "AB AB" with every place hidden: *A0 *B1 *A3 *B4
    bool solved;
  };
  const std::vector<Case> cases = {
      {"every place a hint letter", "####", true},
      {"every place typed right", "ABAB", true},
      {"hint letters and typed ones", "#B#B", true},
      {"a wrong letter", "#X#X", false},
      {"an empty place", "#.#.", false},
  };
  for (const Case& c : cases) {
    store = MemoryPrefs{};
    store.setInt(keys::kCoins, 40);
    store.setText(keys::kMindBoard,
                  encodeKeptBoard({5, quoteCheck(U"AB AB"), {0, 1, 3, 4}, c.states}));
    open(level("AB AB", 99));
    game->step();
    EXPECT_EQ(board().solved(), c.solved) << c.why;
    EXPECT_EQ(game->find(names::kCompletedPanel)->shownSelf(), c.solved) << c.why;
    EXPECT_EQ(store.getInt(keys::kCoins), c.solved ? 65 : 40) << c.why;
    EXPECT_EQ(store.getText("mindlevel").substr(0, 5), c.solved ? "00001" : "") << c.why;
    EXPECT_EQ(cues("completed"), c.solved ? 1u : 0u) << c.why;
    EXPECT_EQ(store.getText(keys::kMindBoard).empty(), c.solved) << c.why;
    if (c.solved) continue;
    // Still a board to play: its open places take letters and the right one solves it.
    EXPECT_TRUE(field("*B1").editable()) << c.why;
    tapField("*B1");
    press('B');
    EXPECT_TRUE(board().solved()) << c.why;
    EXPECT_EQ(store.getInt(keys::kCoins), 65) << c.why;
  }
}

TEST_F(Additions, SolvingClearsTheKeptBoardAndOpeningAnotherLevelLeavesIt) {
  open(level("AB", 99));
  tapField("*A0");
  press('A');
  EXPECT_FALSE(store.getText(keys::kMindBoard).empty());
  press('B');
  EXPECT_TRUE(board().solved());
  EXPECT_EQ(store.getText(keys::kMindBoard), "");

  const std::string other = encodeKeptBoard({9, quoteCheck(U"CD"), {0, 1}, "C."});
  store.setText(keys::kMindBoard, other);
  open(level("AB", 99));
  EXPECT_EQ(texts(), (Strings{"", ""}));
  EXPECT_EQ(store.getText(keys::kMindBoard), other);  // level 9's, until this one is played
  tapField("*A0");
  press('A');
  EXPECT_EQ(readKeptBoard(store.getText(keys::kMindBoard), 5, U"AB").board->states, "A.");
}

TEST_F(Additions, ABoardThatNoLongerFitsIsDroppedWithOneLine) {
  store.setText(keys::kMindBoard, encodeKeptBoard({5, quoteCheck(U"OTHER WORDS"), {0}, "O"}));
  game.reset();
  startWith({{"Menu", [](ScreenObject&) {}},
             {"Puzzle", [](ScreenObject& root) { buildPuzzleScreen(root); }}},
            &store);
  game->log().expectErrors(1);
  rt().shared<staticData>() = level("AB", 99);
  rt().loadScreen("Puzzle");
  game->step();
  EXPECT_EQ(texts(), (Strings{"", ""}));
  EXPECT_EQ(store.getText(keys::kMindBoard), "");
}

TEST_F(Additions, KeptOffTheBoardIsNeitherStoredNorRead) {
  store.setInt(keys::kKeepBoards, 0);
  store.setText(keys::kMindBoard, encodeKeptBoard({5, quoteCheck(U"AB"), {0, 1}, "A."}));
  open(level("AB", 99));
  EXPECT_EQ(texts(), (Strings{"", ""}));
  tapField("*B1");
  press('X');
  EXPECT_EQ(store.getText(keys::kMindBoard), encodeKeptBoard({5, quoteCheck(U"AB"), {0, 1}, "A."}));
}

// Steps: a letter types into the focused field, '<' is Backspace, 'c' the Clear button,
// 'u' Ctrl+Z, 'r' Ctrl+Shift+Z. The board "AB A" has every letter hidden; focus starts on
// *A0. A clear is one step: one undo brings back every letter it took.
TEST_F(Additions, UndoAndRedoFollowTheEntries) {
  struct Case {
    const char* steps;
    Strings shown;
  };
  const std::vector<Case> cases = {
      {"Xu", {"", "", ""}},      {"XYuu", {"", "", ""}},     {"XYu", {"X", "", "X"}},
      {"XYuur", {"X", "", "X"}}, {"XYuurr", {"Y", "", "Y"}}, {"X<u", {"X", "", "X"}},
      {"uuu", {"", "", ""}},     {"XuZr", {"Z", "", "Z"}},  // a new entry drops the undone one
      {"Xc", {"", "", ""}},      {"Xcu", {"X", "", "X"}},    {"XYcu", {"Y", "", "Y"}},
      {"XYcur", {"", "", ""}},   {"XYcuu", {"X", "", "X"}},  {"cu", {"", "", ""}},
      {"XYcZu", {"", "", ""}},   {"XYcZuu", {"Y", "", "Y"}},
  };
  for (const Case& c : cases) {
    store = MemoryPrefs{};
    open(level("AB A", 99));
    for (const char* s = c.steps; *s; ++s) {
      tapField("*A0");
      if (*s == 'u') {
        key(KeyEvent::Key::Undo);
      } else if (*s == 'r') {
        key(KeyEvent::Key::Redo);
      } else if (*s == '<') {
        backspace();
      } else if (*s == 'c') {
        ASSERT_TRUE(game->tap(names::kReset));
      } else {
        press(*s);
      }
    }
    EXPECT_EQ(texts(), c.shown) << c.steps;
  }
}

TEST_F(Additions, OneUndoBringsBackEveryLetterAClearTook) {
  open(level("AB A", 99));
  tapField("*A0");
  press('X');  // focus moves on to B
  press('Y');
  ASSERT_EQ(texts(), (Strings{"X", "Y", "X"}));
  ASSERT_TRUE(game->tap(names::kReset));
  ASSERT_EQ(texts(), (Strings{"", "", ""}));
  key(KeyEvent::Key::Undo);
  EXPECT_EQ(texts(), (Strings{"X", "Y", "X"}));
  key(KeyEvent::Key::Redo);
  EXPECT_EQ(texts(), (Strings{"", "", ""}));
}

TEST_F(Additions, UndoNeverTakesBackAHintLetterOrASolve) {
  open(level("AB", 99));
  tapField("*A0");
  press('A');
  const std::string kept = encodeKeptBoard({5, quoteCheck(U"AB"), {0, 1}, "#."});
  store.setText(keys::kMindBoard, kept);
  open(level("AB", 99));  // A is now a hint's letter
  tapField("*B1");
  press('B');
  EXPECT_TRUE(board().solved());
  key(KeyEvent::Key::Undo);
  EXPECT_EQ(texts(), (Strings{"A", "B"}));
}

TEST_F(Additions, UndoWorksUntilSwitchedOff) {
  open(level("AB", 99));
  EXPECT_FALSE(board().history().canUndo());
  tapField("*A0");
  press('Q');
  EXPECT_TRUE(board().history().canUndo());
  EXPECT_TRUE(board().undoEntry());
  EXPECT_EQ(texts(), (Strings{"", ""}));

  store.setInt(keys::kUndoEntries, 0);
  open(level("AB", 99));
  tapField("*A0");
  press('Q');
  key(KeyEvent::Key::Undo);
  EXPECT_EQ(texts(), (Strings{"Q", ""}));
}

TEST_F(Additions, KeysMoveBetweenHiddenFieldsAndALetterFindsTheFirstEmptyOne) {
  open(level("AB CD", 2), {0, 3});  // A and C hidden
  ASSERT_EQ(focused(), nullptr);
  letter('A');  // nothing focused: the first empty hidden field
  EXPECT_EQ(texts(), (Strings{"A", "B", "", "D"}));
  key(KeyEvent::Key::Right);
  EXPECT_EQ(focused(), &field("*A0"));  // wraps past the last hidden field
  key(KeyEvent::Key::Left);
  EXPECT_EQ(focused(), &field("*C3"));
  letter('C');
  EXPECT_TRUE(board().solved());

  store = MemoryPrefs{};
  store.setInt(keys::kKeyboardPlay, 0);
  open(level("AB CD", 2), {0, 3});
  letter('A');
  key(KeyEvent::Key::Right);
  EXPECT_EQ(texts(), (Strings{"", "B", "", "D"}));
  EXPECT_EQ(focused(), nullptr);
}

}  // namespace
}  // namespace lq::puzzle::testing
