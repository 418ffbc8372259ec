#include <gtest/gtest.h>

#include "backends/headless/recorders.h"
#include "hints/hint_screen_fixture.h"
#include "platform/image.h"
#include "puzzle/hint_rules.h"

namespace lq::puzzle {
namespace {

using Strings = std::vector<std::string>;

TEST(HintRules, CoinEdges) {
  struct Case {
    bool filled;
    std::int32_t coins;
    HintOutcome letter;
    HintOutcome reveal;
  };
  for (const Case& c : {Case{true, 29, HintOutcome::NotEnoughCoins, HintOutcome::NotEnoughCoins},
                        Case{true, 30, HintOutcome::Given, HintOutcome::NotEnoughCoins},
                        Case{true, 59, HintOutcome::Given, HintOutcome::NotEnoughCoins},
                        Case{true, 60, HintOutcome::Given, HintOutcome::Given},
                        Case{false, 59, HintOutcome::Given, HintOutcome::NothingToCheck},
                        Case{false, 1000, HintOutcome::Given, HintOutcome::NothingToCheck},
                        Case{false, 0, HintOutcome::NotEnoughCoins, HintOutcome::NothingToCheck}}) {
    EXPECT_EQ(letterHintOutcome(c.coins), c.letter) << c.coins;
    EXPECT_EQ(revealHintOutcome(c.filled, c.coins), c.reveal) << c.filled << " " << c.coins;
  }
}

TEST(HintRules, RollLetters) {
  EXPECT_EQ(rollLetters(U'D'), U"ABC");
  EXPECT_EQ(rollLetters(U'A'), U"");
  EXPECT_EQ(rollLetters(U'Z').size(), 25u);
  EXPECT_EQ(rollLetters(U'*'), U"");
  EXPECT_EQ(rollLetters(U'é'), U"");
  // Spanish letters roll through A-Z: an accented vowel up to its base letter, Ñ after N.
  EXPECT_EQ(rollLetters(U'É'), U"ABCD");
  EXPECT_EQ(rollLetters(U'Á'), U"");
  EXPECT_EQ(rollLetters(U'Ñ'), U"ABCDEFGHIJKLMN");
}

TEST(HintRules, StartIsUniformBelowTheLastField) {
  headless::ScriptedRandom r;
  r.script({4, 9});
  EXPECT_EQ(letterHintStart(r, 6), 4u);
  EXPECT_EQ(letterHintStart(r, 6), 4u) << "0 .. n-2: the last field is never the start";
  EXPECT_EQ(letterHintStart(r, 1), 0u);
  EXPECT_EQ(letterHintStart(r, 0), 0u);
  EXPECT_EQ(r.calls(), 2u) << "no draw for a board of one field";
}

class LetterHint : public testing::HintScreenTest {
 protected:
  // "DO GOOD" with only D hidden; the hint starts at field 0.
  void openDoGood(int coins) { openWithHints(level("DO GOOD", 1), {0, 0}, coins); }
};

TEST_F(LetterHint, RollsUpToTheRightLetterInEveryFieldThenLocksIt) {
  openDoGood(100);
  letterHint();
  EXPECT_EQ(texts(), (Strings{"A", "O", "G", "O", "O", "A"})) << "the first step runs at once";
  EXPECT_EQ(coins(), 70);
  EXPECT_EQ(game->find<TextLabel>(names::kCoins)->text, "70");
  EXPECT_EQ(cues("hint"), 1u);
  game->stepSeconds(kStep - 0.05f);
  EXPECT_EQ(texts()[0], "A");
  game->stepSeconds(0.1f);
  EXPECT_EQ(texts(), (Strings{"B", "O", "G", "O", "O", "B"}));
  game->stepSeconds(kStep);
  EXPECT_EQ(texts()[5], "C");
  EXPECT_TRUE(boardField("*D0").editable()) << "passing letters are not locked";
  EXPECT_TRUE(keyboard().isKeyEnabled(U'D'));
  game->stepSeconds(kStep);
  EXPECT_EQ(texts(), (Strings{"D", "O", "G", "O", "O", "D"}));
  EXPECT_FALSE(boardField("*D0").editable());
  EXPECT_FALSE(boardField("*D6").editable());
  EXPECT_FALSE(keyboard().isKeyEnabled(U'D'));
  EXPECT_FALSE(board().isHintOn);
  EXPECT_TRUE(game->log().contains("*D0"));
  for (const FieldRef& clue : board().fieldsUnder) EXPECT_FALSE(clue->owner().shownSelf());
  // The last letter settled the quote: the solve ran as for a typed letter.
  EXPECT_TRUE(game->find(names::kCompletedPanel)->shownSelf());
  EXPECT_EQ(coins(), 70 + 25);
}

TEST_F(LetterHint, ALockedFieldIsACopyWithoutEntry) {
  openDoGood(100);
  letterHint();
  game->stepSeconds(3 * kStep + 0.05f);
  keyboardStop& locked = boardField("*D6");
  EXPECT_FALSE(locked.validation);
  EXPECT_TRUE(locked.onValueChanged.empty());
  EXPECT_EQ(locked.colors.disabled, kClear);
  EXPECT_EQ(locked.textColor, board().defaultColor);
  EXPECT_EQ(locked.characterLimit, 1);
  EXPECT_EQ(locked.owner().getComponent<Image>()->sprite, board().transpImage);
  EXPECT_EQ(locked.owner().parent(), board().parent);
  EXPECT_EQ(board().liveFields().size(), 6u);
}

struct CoinCase {
  const char* name;
  int coins;
  bool given;
  int after;
};

class LetterHintCoins : public LetterHint, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(LetterHintCoins, NeedsThirty) {
  const auto& c = GetParam();
  openDoGood(c.coins);
  letterHint();
  EXPECT_EQ(coins(), c.after);
  EXPECT_EQ(shown(names::kNotEnoughCoins), !c.given);
  EXPECT_EQ(cues("hint"), c.given ? 1u : 0u);
  EXPECT_EQ(texts()[0], c.given ? "A" : "");
}

INSTANTIATE_TEST_SUITE_P(Edges, LetterHintCoins,
                         ::testing::Values(CoinCase{"exactlyThirty", 30, true, 0},
                                           CoinCase{"twentyNine", 29, false, 29},
                                           CoinCase{"none", 0, false, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(LetterHint, WithEveryHiddenFieldFilledItOnlyPlaysTheCue) {
  openDoGood(100);
  tapField("*D0");
  press('X');
  letterHint();
  EXPECT_EQ(coins(), 100);
  EXPECT_EQ(cues("hint"), 1u);
  EXPECT_EQ(texts(), (Strings{"X", "O", "G", "O", "O", "X"}));
  game->stepSeconds(1);
  EXPECT_FALSE(board().isHintOn);
}

TEST_F(LetterHint, AnALocksAtOnce) {
  openWithHints(level("AN ANT", 1), {0, 0}, 30);
  letterHint();
  EXPECT_EQ(texts(), (Strings{"A", "N", "A", "N", "T"}));
  EXPECT_FALSE(boardField("*A0").editable());
  EXPECT_FALSE(boardField("*A3").editable());
  EXPECT_FALSE(keyboard().isKeyEnabled(U'A'));
}

// The hint's charge and the level's coins both count, whatever letter settles the quote:
// an 'A' has no roll, so it settles the quote inside the hint itself.
class LetterHintThatSolves : public testing::HintScreenTest,
                             public ::testing::WithParamInterface<char> {};

TEST_P(LetterHintThatSolves, PaysTheLevelsCoinsAfterTheCharge) {
  const char letter = GetParam();
  const std::string only(1, letter);
  // Only the first letter is hidden, at both ends; the hint starts at field 0.
  openWithHints(level(only + "OO " + only, 1), {0, 0}, 100);
  ASSERT_EQ(board().hiddenText.letters(), only);
  letterHint();
  game->stepSeconds(30 * kStep);  // a Z rolls through 25 letters
  EXPECT_TRUE(game->find(names::kCompletedPanel)->shownSelf());
  EXPECT_EQ(coins(), 100 - 30 + 25);
  EXPECT_EQ(game->find<TextLabel>(names::kHintReward)->text, "+ 25");
  EXPECT_EQ(game->find<TextLabel>(names::kCoins)->text, "70") << "the board shows the charge";
}

INSTANTIATE_TEST_SUITE_P(Letters, LetterHintThatSolves, ::testing::Values('A', 'B', 'N', 'Y', 'Z'),
                         [](const auto& info) { return std::string(1, info.param); });

TEST_F(LetterHint, TheLastLetterTypedAfterAHintPaysOnTopOfTheCharge) {
  // D and O hidden: the hint settles D, the player's O solves the quote.
  openWithHints(level("DO GOOD", 2), {0, 1, 0}, 100);
  letterHint();
  game->stepSeconds(3 * kStep + 0.05f);
  ASSERT_EQ(coins(), 70);
  tapField("*O1");
  press('O');
  EXPECT_TRUE(game->find(names::kCompletedPanel)->shownSelf());
  EXPECT_EQ(coins(), 95);
}

TEST_F(LetterHint, TheRightLetterTypedDuringTheRollStillLocks) {
  openDoGood(100);
  letterHint();
  game->stepSeconds(2 * kStep + 0.05f);  // the roll shows its last passing letter, C
  ASSERT_EQ(texts()[0], "C");
  tapField("*D6");
  press('D');
  game->stepSeconds(kStep);
  EXPECT_FALSE(boardField("*D0").editable());
  EXPECT_FALSE(boardField("*D6").editable());
  EXPECT_FALSE(board().isHintOn) << "the flag must not wait for some other letter";
  EXPECT_FALSE(keyboard().isKeyEnabled(U'D'));
}

// The board laid out again at a new letter size mid-roll: the roll goes on in the new
// fields and the hint paid for is given; a later size keeps the letter it settled.
TEST_F(LetterHint, ANewLetterSizeDuringTheRollLetsItFinishAndKeepsItsLetter) {
  // D and O hidden; the roll starts at D.
  openWithHints(level("DO GOOD", 2), {0, 1, 0}, 100);
  ASSERT_EQ(board().hiddenText.letters(), "DO");
  letterHint();
  ASSERT_TRUE(game->tap(names::kSize30));
  game->stepSeconds(4 * kStep);
  EXPECT_EQ(texts(), (Strings{"D", "", "G", "", "", "D"}));
  EXPECT_FALSE(boardField("*D0").editable());
  EXPECT_FALSE(boardField("*D6").editable());
  EXPECT_FALSE(board().isHintOn);
  EXPECT_FALSE(keyboard().isKeyEnabled(U'D'));
  EXPECT_EQ(coins(), 70);

  ASSERT_TRUE(game->tap(names::kSize16));
  EXPECT_EQ(texts(), (Strings{"D", "", "G", "", "", "D"}));
  EXPECT_FALSE(boardField("*D0").editable());
  EXPECT_FALSE(keyboard().isKeyEnabled(U'D'));
}

TEST_F(LetterHint, ResetKeepsLockedFieldsAndTheQuoteStaysSolvable) {
  // D and O hidden: the hint settles D, the player then types a wrong O and resets.
  openWithHints(level("DO GOOD", 2), {0, 1, 0}, 100);
  ASSERT_EQ(board().hiddenText.letters(), "DO");
  letterHint();
  game->stepSeconds(3 * kStep + 0.05f);
  ASSERT_FALSE(boardField("*D0").editable());
  tapField("*O1");
  press('Q');
  ASSERT_TRUE(game->tap(names::kReset));
  EXPECT_EQ(texts(), (Strings{"D", "", "G", "", "", "D"}));
  EXPECT_FALSE(boardField("*D0").editable());
  solveByKeys();
  EXPECT_TRUE(game->find(names::kCompletedPanel)->shownSelf());
}

class RevealHint : public testing::HintScreenTest {
 protected:
  // Every letter hidden: *A0 *B1 *C2 *A4 *B5 *C6.
  void openAbc(int coins) { openWithHints(level("ABC ABC", 3), {}, coins); }
  void fill(const std::string& name, char letter) {
    tapField(name);
    press(letter);
  }
};

TEST_F(RevealHint, LocksTheRightLettersAndEmptiesTheWrongAfterTheHighlight) {
  openAbc(100);
  fill("*A0", 'A');
  fill("*B1", 'B');
  fill("*C2", 'X');
  revealHint();
  EXPECT_EQ(coins(), 40);
  EXPECT_EQ(game->find<TextLabel>(names::kCoins)->text, "40");
  for (const char* n : {"*A0", "*A4", "*B1", "*B5"}) {
    EXPECT_FALSE(boardField(n).editable()) << n;
    EXPECT_EQ(boardField(n).textColor, board().revealCorrectHintColor) << n;
  }
  EXPECT_EQ(fieldNames(), (Strings{"*A0", "*B1", "*C2", "*A4", "*B5", "*C6"}))
      << "the lock mark is gone once the highlight shows";
  EXPECT_FALSE(keyboard().isKeyEnabled(U'A'));
  EXPECT_FALSE(keyboard().isKeyEnabled(U'B'));
  EXPECT_EQ(boardField("*C2").textColor, board().revealWrongHintColor);
  EXPECT_EQ(boardField("*C6").textColor, board().revealWrongHintColor);

  game->stepSeconds(1.4f);
  EXPECT_EQ(boardField("*C6").text(), "X");
  game->stepSeconds(0.15f);
  EXPECT_EQ(texts(), (Strings{"A", "B", "", "A", "B", ""}));
  for (keyboardStop* f : board().liveFields()) EXPECT_EQ(f->textColor, board().defaultColor);
  EXPECT_TRUE(boardField("*C2").editable());
  EXPECT_EQ(coins(), 40) << "the highlight's emptying settles nothing";
  EXPECT_FALSE(game->find(names::kCompletedPanel)->shownSelf());
  // Typing the last letter after the hint pays the level's coins on top of the charge.
  fill("*C2", 'C');
  EXPECT_TRUE(game->find(names::kCompletedPanel)->shownSelf());
  EXPECT_EQ(coins(), 40 + 25);
}

// The verdict has a shape beside its colour (a ring right, a bar wrong), gone with it.
TEST_F(RevealHint, TheVerdictCarriesAShapeAsWellAsAColour) {
  openAbc(100);
  fill("*A0", 'A');
  fill("*C2", 'X');
  revealHint();
  auto mark = [&](const char* field) -> std::string {
    for (const ScreenObject* c : boardField(field).owner().children()) {
      if (auto* img = c->getComponent<Image>(); img && c->shownInHierarchy()) return img->sprite;
    }
    return "";
  };
  EXPECT_EQ(mark("*A0"), kRevealRightSprite);
  EXPECT_EQ(mark("*A4"), kRevealRightSprite);
  EXPECT_EQ(mark("*C2"), kRevealWrongSprite);
  EXPECT_EQ(mark("*B1"), "");
  game->stepSeconds(1.6f);
  for (const char* n : {"*A0", "*C2"}) EXPECT_EQ(mark(n), "") << n;
}

TEST_F(RevealHint, EveryLetterWrongCostsAndLocksNothing) {
  openAbc(60);
  fill("*A0", 'C');
  revealHint();
  EXPECT_EQ(coins(), 0);
  for (keyboardStop* f : board().liveFields()) EXPECT_TRUE(f->editable()) << f->owner().name();
  game->stepSeconds(1.6f);
  EXPECT_EQ(texts(), Strings(6, ""));
}

struct RevealCase {
  const char* name;
  int coins;
  bool filled;
  const char* panel;  // nullptr: given
  int after;
};

class RevealHintCoins : public RevealHint, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(RevealHintCoins, NothingFilledIsToldFirstThenTheBalance) {
  const auto& c = GetParam();
  openAbc(c.coins);
  if (c.filled) fill("*A0", 'A');
  revealHint();
  EXPECT_EQ(coins(), c.after);
  const std::string panel = c.panel ? c.panel : "";
  EXPECT_EQ(shown(names::kNotEnoughCoins), panel == names::kNotEnoughCoins);
  EXPECT_EQ(shown(names::kRevealHintAdvice), panel == names::kRevealHintAdvice);
  EXPECT_EQ(boardField("*A0").editable(), c.panel != nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, RevealHintCoins,
    ::testing::Values(RevealCase{"sixty", 60, true, nullptr, 0},
                      RevealCase{"fiftyNine", 59, true, names::kNotEnoughCoins, 59},
                      RevealCase{"fiftyNineNothingFilled", 59, false, names::kRevealHintAdvice, 59},
                      RevealCase{"richNothingFilled", 1000, false, names::kRevealHintAdvice, 1000}),
    [](const auto& info) { return info.param.name; });

TEST_F(RevealHint, NoticesCloseWhenTapped) {
  openAbc(0);
  revealHint();
  ASSERT_TRUE(shown(names::kRevealHintAdvice));
  ASSERT_TRUE(game->tap(names::kRevealHintAdvice));
  EXPECT_FALSE(shown(names::kRevealHintAdvice));
}

// Left open, a notice would stay over the board, and over the completed panel once the
// player solves the quote behind it.
TEST_F(RevealHint, NoticesCloseByThemselvesAndCountAfreshWhenShownAgain) {
  openAbc(0);
  letterHint();
  ASSERT_TRUE(shown(names::kNotEnoughCoins));
  game->stepSeconds(2);
  EXPECT_TRUE(shown(names::kNotEnoughCoins));
  game->stepSeconds(1);
  EXPECT_FALSE(shown(names::kNotEnoughCoins));
  // Tapped away early, the next showing gets its whole time again.
  letterHint();
  game->stepSeconds(2);
  ASSERT_TRUE(game->tap(names::kNotEnoughCoins));
  letterHint();
  game->stepSeconds(2);
  EXPECT_TRUE(shown(names::kNotEnoughCoins));
}

// Hints on Spanish letters: the letter hint settles an Á (typed with A) and locks the A's
// key; the reveal hint tells a Ñ typed as N from a right N.
class SpanishHint : public testing::HintScreenTest {
 protected:
  void openSpanish(const char* quote, std::vector<int> picks, int coins) {
    store.setInt(keys::kCoins, coins);
    startWith({{"Menu", [](ScreenObject&) {}},
               {"Puzzle",
                [](ScreenObject& root) {
                  PuzzleScreenLook look;
                  look.language = Language::Spanish;
                  buildPuzzleScreen(root, look);
                  addHintControls(root, kStep);
                }}},
              &store);
    staticData l = level(quote, 9);
    l.language = Language::Spanish;
    rt().shared<staticData>() = l;
    game->random().script(std::move(picks));
    rt().loadScreen("Puzzle");
    game->step();
  }
};

TEST_F(SpanishHint, TheLetterHintSettlesTheAccentedFormAndItsBaseLetter) {
  openSpanish("Á A", {0}, 100);
  ASSERT_EQ(fieldNames(), (Strings{"*Á0", "*A2"}));
  letterHint();
  game->stepSeconds(kStep * 2);
  EXPECT_EQ(texts(), (Strings{"Á", "A"}));
  EXPECT_FALSE(keyboard().isKeyEnabled(U'A'));
  EXPECT_TRUE(game->find(names::kCompletedPanel)->shownSelf());
}

TEST_F(SpanishHint, TheRevealHintTellsEnyeFromN) {
  openSpanish("ÑA NA", {}, 100);
  ASSERT_EQ(fieldNames(), (Strings{"*Ñ0", "*A1", "*N3", "*A4"}));
  tapField("*Ñ0");
  press('N');  // wrong: the Ñ is its own letter
  tapField("*A1");
  press('A');
  EXPECT_EQ(texts(), (Strings{"N", "A", "", "A"}));
  revealHint();
  EXPECT_FALSE(boardField("*A1").editable());
  EXPECT_EQ(boardField("*Ñ0").textColor, board().revealWrongHintColor);
  game->stepSeconds(kRevealHighlightSeconds + 0.1f);
  EXPECT_EQ(texts(), (Strings{"", "A", "", "A"}));
  tapField("*Ñ0");
  ASSERT_TRUE(game->tap(names::keyName(kEnye)));
  tapField("*N3");
  press('N');
  EXPECT_EQ(texts(), (Strings{"Ñ", "A", "N", "A"}));
  EXPECT_TRUE(game->find(names::kCompletedPanel)->shownSelf());
}

}  // namespace
}  // namespace lq::puzzle
