// The board, keyboard and focus components on a real (headless) puzzle screen.
#include <gtest/gtest.h>

#include "board_screen_fixture.h"
#include "platform/animator.h"
#include "platform/image.h"
#include "platform/toggle.h"
#include "platform/utf8.h"
#include "progress/pref_keys.h"
#include "puzzle/letter_size.h"
#include "settings/audio_objects.h"

namespace lq::puzzle {
namespace {

using Strings = std::vector<std::string>;

// Inside lq::puzzle the name testing means lq::puzzle::testing, not GoogleTest's own namespace.
// open() builds and loads the screen and steps one frame, so a test that depends on a stored
// preference has to write it to store before calling open().
class BoardScreen : public testing::BoardScreenTest {};

// A shown field is named by its character twice and then its position, a hidden one by an
// asterisk, its letter and its position. Positions count the space that gets no field, so the W
// after the comma at 5 is WW7. The clue under a hidden field shares that field's name, which is
// why it is reached through fieldsUnder here.
TEST_F(BoardScreen, NamesShownHiddenAndClueFields) {
  // Only E (index 10) hidden.
  open(level("solid, wiser", 1), {10});
  EXPECT_EQ(fieldNames(), (Strings{"SS0", "OO1", "LL2", "II3", "DD4", ",,5", "WW7", "II8", "SS9",
                                   "*E10", "RR11"}));
  EXPECT_EQ(texts(), (Strings{"S", "O", "L", "I", "D", ",", "W", "I", "S", "", "R"}));
  ASSERT_EQ(board().fieldsUnder.size(), 1u);
  keyboardStop* clue = board().fieldsUnder[0].get();
  EXPECT_EQ(clue->owner().name(), "*E10");
  EXPECT_EQ(clue->text(), "F");  // shifted by one
  EXPECT_FALSE(clue->owner().shownSelf());
  EXPECT_EQ(board().redactednum, 1);
  EXPECT_FALSE(field("DD4").editable());
  EXPECT_TRUE(field("*E10").editable());
  EXPECT_FALSE(game->find(names::kTemplate)->shownSelf());
  EXPECT_EQ(game->find<TextLabel>(names::kSource)->text, "Author");
}

// A redactNum of 99 hides every A to Z letter of the quote, but Ç and Ñ stay shown even so. The
// space at position 4 is skipped in the numbering, which puts Ñ at 5.
TEST_F(BoardScreen, UpperCasesAndKeepsOtherLettersShown) {
  open(level("çava ñu", 99));
  EXPECT_EQ(fieldNames(), (Strings{"ÇÇ0", "*A1", "*V2", "*A3", "ÑÑ5", "*U6"}));
}

// The four E fields stand at positions 0, 2, 5 and 6, so one key press gives four letter cues. The
// board is solved by the same press, and completed must sound once, not once for each linked
// field.
TEST_F(BoardScreen, TypedLetterFillsEveryLinkedFieldAndSoundsForEach) {
  open(level("EVE SEES", 1), {0});
  tapField("*E0");
  press('E');
  EXPECT_EQ(texts(), (Strings{"E", "V", "E", "S", "E", "E", "S"}));
  EXPECT_EQ(cues("keyLetter"), 4u);  // the typed field and each linked one
  EXPECT_EQ(cues("completed"), 1u);
  EXPECT_TRUE(game->log().contains("hello on complete"));
}

// A full board is not enough to finish: X, V, X has no empty field left, yet the panel stays
// hidden. Typing over a filled field replaces its letter in every linked field, and that second
// entry completes the quote.
TEST_F(BoardScreen, WrongLetterIsCopiedThenOverwritten) {
  open(level("EVE", 1), {0});
  tapField("*E2");
  press('X');
  EXPECT_EQ(texts(), (Strings{"X", "V", "X"}));
  EXPECT_FALSE(game->find(names::kCompletedPanel)->shownSelf());
  tapField("*E0");
  press('E');
  EXPECT_EQ(texts(), (Strings{"E", "V", "E"}));
  EXPECT_TRUE(game->find(names::kCompletedPanel)->shownSelf());
}

// The search for the next empty field starts at the board index equal to the typed field's
// position, and positions count spaces. C at position 3 therefore starts at index 3, which is D,
// and E at position 6 starts at 6 modulo 5, which is index 1. A at index 0 is still empty, but B
// is met first.
TEST_F(BoardScreen, FocusMovesToTheNextEmptyFieldAfterTheFrame) {
  // Board indices A0 B1 C2 D3 E4; positions A0 B1 C3 D4 E6.
  open(level("AB CD E", 99));
  tapField("*C3");
  EXPECT_EQ(focused(), &field("*C3"));
  press('C');
  EXPECT_EQ(focused(), &field("*D4"));
  press('D');
  EXPECT_EQ(focused(), &field("*E6"));
  press('E');
  EXPECT_EQ(focused(), &field("*B1"));  // position 6 wraps to board index 1
  EXPECT_EQ(keyboard().selected.get(), &field("*B1"));
}

// Erasing through the second A empties the first one too, because they are linked. Focus then
// walks back to a filled field, the opposite of typing, which looks forward for an empty one.
TEST_F(BoardScreen, BackspaceEmptiesLinkedFieldsThenWalksBack) {
  open(level("ABA C", 99));
  tapField("*A0");
  type("AB");  // A fills 0 and 2; focus 1 -> B; then C is next
  EXPECT_EQ(focused(), &field("*C4"));
  tapField("*A2");
  backspace();
  EXPECT_EQ(texts(), (Strings{"", "B", "", ""}));
  // Back from board index 2: index 2 and 1... B at 1 is the first filled one.
  EXPECT_EQ(focused(), &field("*B1"));
}

// Both A fields take the highlight picture and colour when either is tapped, but the selected
// animation runs on the tapped field alone. B and C are shown fields and keep no picture at all.
TEST_F(BoardScreen, FocusHighlightsExactlyTheLinkedFields) {
  open(level("ABA C", 1), {0});  // only A hidden
  tapField("*A2");
  const auto* b = &board();
  for (keyboardStop* f : b->liveFields()) {
    const auto* img = f->owner().getComponent<Image>();
    if (f->owner().name().starts_with("*A")) {
      EXPECT_EQ(img->sprite, "fieldSelect");
      EXPECT_EQ(img->color, b->inputFieldOnSelectSpriteColor);
    } else {
      EXPECT_EQ(img->sprite, "");  // shown fields lose their picture
    }
  }
  EXPECT_TRUE(field("*A0").owner().getComponent<Animator>()->triggers().empty());
  EXPECT_TRUE(field("*A2").owner().getComponent<Animator>()->wasTriggered("selected"));
}

TEST_F(BoardScreen, FocusLostRestoresTheDefaultPicture) {
  open(level("AB", 99));
  tapField("*A0");
  tapField("*B1");
  const auto* img = field("*A0").owner().getComponent<Image>();
  EXPECT_EQ(img->sprite, "field");
  EXPECT_EQ(img->color, board().inputFieldSpriteColor);
}

// press() asserts that the tap lands on the key, so this covers a key that was really pressed with
// no field to receive the letter. Neither text nor sound may follow.
TEST_F(BoardScreen, KeysDoNothingBeforeAnyFieldIsSelected) {
  open(level("AB", 99));
  press('A');
  backspace();
  EXPECT_EQ(texts(), (Strings{"", ""}));
  EXPECT_EQ(cues("keyLetter"), 0u);
}

TEST_F(BoardScreen, ApparentAndFurtherKeysAreDisabledAndCannotBePressed) {
  staticData l = level("THIS", 2);
  l.disApparentKeys = true;
  l.noOfkeysToDis = 3;
  open(l, {0, 1});  // T and H hidden; I and S shown
  EXPECT_EQ(keyboard().getNumberOfActiveKeys(), 21);
  for (char c : std::string("ABCIS")) {
    EXPECT_FALSE(game->find<Button>(names::keyName(c))->interactable()) << c;
  }
  EXPECT_TRUE(game->find<Button>(names::keyName('D'))->interactable());
  EXPECT_EQ(board().apparentText.letters(), "IS");
  tapField("*T0");
  // The tap still has to land on the disabled key, since press() asserts it; the key just types
  // nothing.
  press('I');
  EXPECT_EQ(field("*T0").text(), "");
}

// disableKey() returns true only when it switches a key off, so a repeated Q and the missing key 7
// both give false and leave the count at 25.
TEST_F(BoardScreen, DisableKeyAndEnableAll) {
  open(level("AB", 99));
  EXPECT_TRUE(keyboard().disableKey(U'Q'));
  EXPECT_FALSE(keyboard().disableKey(U'Q'));
  EXPECT_FALSE(keyboard().disableKey(U'7'));
  EXPECT_EQ(keyboard().getNumberOfActiveKeys(), 25);
  keyboard().enableAllkey();
  EXPECT_EQ(keyboard().getNumberOfActiveKeys(), 26);
  EXPECT_TRUE(game->find<Button>(names::keyName('Q'))->interactable());
  EXPECT_EQ(game->find<TextLabel>("Key_QLabel")->color, kWhite);
}

// changeColor() is a toggle, so two calls have to give back the exact starting colours. The
// backspace key is checked as well because it must follow the letter keys.
TEST_F(BoardScreen, ChangeColorTwiceRestoresTheKeyColours) {
  open(level("AB", 99));
  keyboardHandler& kb = keyboard();
  const ColorBlock before = game->find<Button>(names::keyName('A'))->colors;
  kb.changeColor();
  EXPECT_EQ(kb.defa, kb.darkModeColor);
  EXPECT_EQ(kb.defaHigh, kb.defaultHigh);  // highlighted stays as chosen at creation
  EXPECT_EQ(game->find<Button>(names::kBackspace)->colors.normal, kb.darkModeColor);
  kb.changeColor();
  EXPECT_EQ(game->find<Button>(names::keyName('A'))->colors, before);
}

// Reset first switches every key on, including the T that was disabled separately, and then
// applies the level's own restrictions again. Without that second step E, which the board shows,
// would stay enabled.
TEST_F(BoardScreen, ResetEmptiesEverythingAndReappliesRestrictions) {
  staticData l = level("THE TEA", 2);
  l.disApparentKeys = true;
  open(l, {0, 1});  // T and H hidden
  tapField("*T0");
  type("TH");
  keyboard().disableKey(U'T');  // as a hint would
  // Drops the cues from typing, so that the last check sees only what reset plays.
  game->audio().clear();
  ASSERT_TRUE(game->tap(names::kReset));
  EXPECT_EQ(texts(), (Strings{"", "", "E", "", "E", "A"}));
  EXPECT_TRUE(keyboard().isKeyEnabled(U'T'));
  EXPECT_FALSE(keyboard().isKeyEnabled(U'E'));
  EXPECT_EQ(game->audio().oneShots(), (Strings{"clear"}));
}

// A and B stand next to each other in one row, so the distance between their x values is the pitch
// itself. At size 16 both pitch and field width are 20.
TEST_F(BoardScreen, StoredLetterSizeSetsFontPitchAndWidth) {
  store.setInt(keys::kSizeOfChar, 16);
  open(level("AB", 99));
  EXPECT_EQ(board().sizeOfChar, 16);
  EXPECT_FLOAT_EQ(field("*A0").fontSize, 16);
  EXPECT_FLOAT_EQ(game->find(names::kTemplate)->rect.width, 20);
  EXPECT_FLOAT_EQ(field("*B1").owner().rect.x - field("*A0").owner().rect.x, 20);
}

// A stored size of 0 is replaced by the smallest real one, and exactly one error is logged for it.
TEST_F(BoardScreen, OddStoredLetterSizeIsHeldToARealSize) {
  store.setInt(keys::kSizeOfChar, 0);
  startWith({{"Menu", [](ScreenObject&) {}},
             {"Puzzle", [](ScreenObject& root) { buildPuzzleScreen(root); }}},
            &store);
  rt().shared<staticData>() = level("AB", 99);
  game->log().expectErrors(1);
  rt().loadScreen("Puzzle");
  game->step();
  EXPECT_EQ(board().sizeOfChar, kMinSizeOfChar);
  EXPECT_EQ(game->log().errors().size(), 1u);
}

// Changing the size builds the layout anew but must carry over the hidden letters and the typed A.
// Key states are not carried over: B comes back on although it was disabled, and C is off again
// because the board shows it.
TEST_F(BoardScreen, SizeButtonRelaysTheSameLettersAndKeepsWhatWasTypedAndTheCoins) {
  store.setInt(keys::kCoins, 40);
  PuzzleScreenLook narrow;
  narrow.canvasWidth = 140;  // three letters a row at size 22: hyphens appear
  staticData l = level("ABCDEFG", 2);
  l.disApparentKeys = true;
  open(l, {0, 1}, narrow);
  EXPECT_FALSE(board().hyphenMarks.empty());
  tapField("*A0");
  press('A');
  keyboard().disableKey(U'B');
  const Strings namesBefore = fieldNames();

  ASSERT_TRUE(game->tap(names::kSize16));
  EXPECT_EQ(store.getInt(keys::kSizeOfChar), 16);
  EXPECT_EQ(fieldNames(), namesBefore);
  EXPECT_EQ(texts(), (Strings{"A", "", "C", "D", "E", "F", "G"}));
  EXPECT_TRUE(field("*A0").editable());
  EXPECT_TRUE(keyboard().isKeyEnabled(U'B'));
  EXPECT_FALSE(keyboard().isKeyEnabled(U'C'));  // restrictions applied again
  // The old layout's objects are gone: only the new hyphen marks are on screen.
  std::size_t hyphens = 0;
  // Field names end in their position number, so a name ending in a hyphen can only be a mark.
  // Marks left from the old layout would make this count larger than hyphenMarks.
  for (ScreenObject* o : game->find(names::kQuote)->children()) {
    if (o->name().ends_with("-")) ++hyphens;
  }
  EXPECT_EQ(hyphens, board().hyphenMarks.size());
  EXPECT_EQ(board().coins, 40);
  EXPECT_EQ(game->find<TextLabel>(names::kCoins)->text, "40");
}

// The startup log carries the stored setting, here 0. Tapping the switch must both save 1 and
// reveal the clues already on the board.
TEST_F(BoardScreen, ClueRowSwitchShowsEveryClueAndStoresIt) {
  open(level("AB", 99));
  for (const FieldRef& c : board().fieldsUnder) EXPECT_FALSE(c.get()->owner().shownSelf());
  EXPECT_TRUE(game->log().contains("show helpp 0"));
  board().fieldsUnder[0].get()->owner().setShown(false);  // as a hint would
  ASSERT_TRUE(game->tap(names::kClueSwitch));
  EXPECT_EQ(store.getInt(keys::kShowFieldsUnder), 1);
  EXPECT_TRUE(game->log().contains("toggleVisiblityForFieldsUnder"));
  for (const FieldRef& c : board().fieldsUnder) EXPECT_TRUE(c.get()->owner().shownSelf());
}

// Setting the switch from the stored value must not run its handler, which the missing log line
// proves. The clues are still shown, so the board reads the setting itself.
TEST_F(BoardScreen, StoredClueRowTurnsTheSwitchOnWithoutItsHandler) {
  store.setInt(keys::kShowFieldsUnder, 1);
  open(level("AB", 99));
  EXPECT_TRUE(game->find<Toggle>(names::kClueSwitch)->isOn());
  EXPECT_FALSE(game->log().contains("toggleVisiblityForFieldsUnder"));
  EXPECT_TRUE(game->log().contains("show helpp 1"));
  EXPECT_TRUE(board().fieldsUnder[0].get()->owner().shownSelf());
}

TEST_F(BoardScreen, DarkModeSwapsColoursAndChangeFontColorSwapsBack) {
  store.setInt(keys::kDarkMode, 1);
  open(level("AB", 1), {0});
  instantiateInputField& b = board();
  // Read after the screen has started in dark mode, so defaultColor already holds the dark text
  // colour.
  const Color dark = b.defaultColor;
  EXPECT_EQ(field("*A0").textColor, dark);
  EXPECT_EQ(field("BB1").textColor, dark);
  const auto* plane = game->find<Image>(names::kBackground);
  EXPECT_EQ(plane->sprite, b.DarkBG);
  EXPECT_EQ(plane->color, kBlack);
  EXPECT_EQ(keyboard().defa, keyboard().darkModeColor);

  // Swaps the pair back, so the colour saved above moves to darkDefaultColor, and repaints the
  // fields, their pictures and the clues that already exist.
  b.changeFontColor();
  EXPECT_EQ(b.darkDefaultColor, dark);
  EXPECT_EQ(field("*A0").textColor, b.defaultColor);
  EXPECT_EQ(field("*A0").owner().getComponent<Image>()->color, b.inputFieldSpriteColor);
  EXPECT_EQ(b.fieldsUnder[0].get()->textColor, b.hintColor);
}

TEST_F(BoardScreen, ChangeFontColorAlsoRecoloursHyphenMarks) {
  PuzzleScreenLook narrow;
  narrow.canvasWidth = 140;
  open(level("ABCDEFG", 0), {}, narrow);
  // Without any marks the loop below would pass without checking anything.
  ASSERT_FALSE(board().hyphenMarks.empty());
  board().changeFontColor();
  for (const FieldRef& h : board().hyphenMarks) {
    EXPECT_EQ(h.get()->textColor, board().defaultColor);
    EXPECT_EQ(h.get()->text(), "-");
  }
}

// The record is process-wide: opening the puzzle again without a launch replays it (fresh,
// while unsolved boards are not kept).
TEST_F(BoardScreen, ReopeningWithoutALaunchReplaysTheSameLevel) {
  // With 1 stored here the typed A could come back, and the empty texts at the end would not hold.
  store.setInt(keys::kKeepBoards, 0);
  open(level("AB CD", 99));
  tapField("*A0");
  press('A');
  rt().loadScreen("Menu");
  game->step();
  rt().loadScreen("Puzzle");
  game->step();
  EXPECT_EQ(rt().shared<staticData>().quote, "AB CD");
  EXPECT_EQ(fieldNames(), (Strings{"*A0", "*B1", "*C3", "*D4"}));
  EXPECT_EQ(texts(), (Strings{"", "", "", ""}));
}

TEST_F(BoardScreen, DarkModeHighlightUsesTheDarkSelectColour) {
  store.setInt(keys::kDarkMode, 1);
  open(level("AB", 99));
  tapField("*A0");
  EXPECT_EQ(field("*A0").owner().getComponent<Image>()->color,
            board().darkInputFieldOnSelectSpriteColor);
}

// Covers both ways a field gets focus: the tap on A, and the move to B that follows the key press.
TEST_F(BoardScreen, DeviceKeyboardIsClosedAtTheEndOfTheFrame) {
  open(level("AB", 99));
  tapField("*A0");
  EXPECT_FALSE(field("*A0").deviceKeyboardOpen());
  press('A');
  EXPECT_FALSE(field("*B1").deviceKeyboardOpen());
}

// Device key events obey the same restrictions as taps: B is shown, so its key is off. Typing A
// fills the only hidden field, and Backspace must still empty it afterwards.
TEST_F(BoardScreen, DesktopKeysPressTheSameKeys) {
  staticData l = level("AB", 1);
  l.disApparentKeys = true;
  open(l, {0});
  tapField("*A0");
  game->key({KeyEvent::Key::Letter, U'B'});  // disabled: nothing
  EXPECT_EQ(field("*A0").text(), "");
  game->key({KeyEvent::Key::Letter, U'A'});
  EXPECT_EQ(field("*A0").text(), "A");
  game->key({KeyEvent::Key::Backspace, 0});
  EXPECT_EQ(field("*A0").text(), "");
}

// Every letter is right from the start, but with no field to type into nothing ever triggers
// completion.
TEST_F(BoardScreen, QuoteWithNothingHiddenCannotBeSolved) {
  open(level("HELLO", 0));
  EXPECT_TRUE(board().fieldsUnder.empty());
  // Passes if the tap misses the shown field or if it lands without giving focus; only both
  // together would be wrong.
  EXPECT_FALSE(game->tap(field("HH0").owner()) && focused());
  type("HELLO");
  EXPECT_EQ(cues("completed"), 0u);
}

// An empty record (the screen opened without a launch) builds an empty board, and
// nothing that searches the board divides by its size.
TEST_F(BoardScreen, EmptyRecordAndEmptyQuotesBuildNothingAndNeverFail) {
  for (const char* q : {"", "    "}) {
    open(level(q, 3));
    EXPECT_TRUE(board().fields.empty());
    type("AB");
    backspace();
    // The starting positions lie outside the board on both sides, and the searches wrap by the
    // number of fields, which is zero here.
    board().selectNextField(7);
    board().selectPrevField(-3);
    ASSERT_TRUE(game->tap(names::kReset));
    game->step(2);
    EXPECT_EQ(cues("completed"), 0u);
    // Clears the first screen before the next open(). GoogleTest calls TearDown once more after
    // the test, so it has to bear being run twice.
    TearDown();
  }
}

// The canvas is too narrow for normal rows, and no hyphens are placed, yet all ten letters get a
// field. Six presses suffice because N, O, R, M, H and E each fill all their linked fields.
TEST_F(BoardScreen, NarrowCanvasStillPlacesEveryCharacter) {
  PuzzleScreenLook tiny;
  tiny.canvasWidth = 20;
  open(level("NO ROOM HERE", 99), {}, tiny);
  EXPECT_EQ(board().fields.size(), 10u);
  EXPECT_TRUE(board().hyphenMarks.empty());
  EXPECT_EQ(solveByKeys(), 6);  // one press per different letter
  EXPECT_EQ(cues("completed"), 1u);
}

TEST_F(BoardScreen, MalformedQuoteShowsReplacementFieldsAndStillPlays) {
  // The literal is split because a hex escape takes in every hex digit that follows, so the letter
  // b would otherwise become part of the escape before it. Each of the three bad bytes becomes one
  // shown replacement character with its own position.
  open(
      level("a\xC0\xAF"
            "b\xFF",
            99));
  const std::string bad = "\xEF\xBF\xBD";
  EXPECT_EQ(fieldNames(),
            (Strings{"*A0", bad + bad + "1", bad + bad + "2", "*B3", bad + bad + "4"}));
  EXPECT_EQ(field(bad + bad + "1").text(), bad);
  tapField("*A0");
  type("AB");
  EXPECT_EQ(cues("completed"), 1u);
  EXPECT_TRUE(utf8::isValid(game->find<TextLabel>(names::kQuoteFinish)->text));
}

// The shown asterisk is named **1, so it starts like a hidden field. Code that told the two apart
// by the first character alone would wait for a letter here and the level could not finish; only A
// and B get clues.
TEST_F(BoardScreen, AnAsteriskOfTheQuoteIsShownAndTheLevelStillSolves) {
  open(level("A*B", 99));
  EXPECT_EQ(fieldNames(), (Strings{"*A0", "**1", "*B2"}));
  EXPECT_FALSE(field("**1").editable());
  EXPECT_EQ(field("**1").text(), "*");
  EXPECT_EQ(board().fieldsUnder.size(), 2u);
  EXPECT_EQ(solveByKeys(), 2);
  EXPECT_EQ(cues("completed"), 1u);
}

// The effects button is removed while the screen is being built, before any cue is asked for. Only
// the sounds may go missing; the completed panel has to appear as usual.
TEST_F(BoardScreen, NoEffectsButtonMeansSilentCues) {
  startWith({{"Menu", [](ScreenObject&) {}},
             {"Puzzle",
              [](ScreenObject& root) {
                buildPuzzleScreen(root);
                root.find(settings::kFxButtonName)->destroy();
              }}},
            &store);
  rt().shared<staticData>() = level("AB", 99);
  rt().loadScreen("Puzzle");
  game->step();
  tapField("*A0");
  type("AB");
  EXPECT_TRUE(game->audio().oneShots().empty());
  EXPECT_TRUE(game->find(names::kCompletedPanel)->shownSelf());
}

// The panel is shown without the progress of a real win: the key checked here starts with mind,
// the theme that level() sets, and must stay unwritten.
TEST_F(BoardScreen, TestingStuffOnlyShowsThePanel) {
  open(level("AB", 99));
  board().testingStuff();
  EXPECT_TRUE(game->find(names::kCompletedPanel)->shownSelf());
  EXPECT_FALSE(store.has("mindlevel"));
}

}  // namespace
}  // namespace lq::puzzle
