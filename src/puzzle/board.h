#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/signal.h"
#include "platform/text_label.h"
#include "platform/types.h"
#include "puzzle/board_fit.h"
#include "puzzle/board_layout.h"
#include "puzzle/entry_history.h"
#include "puzzle/kept_board.h"
#include "puzzle/keyboard_handler.h"
#include "puzzle/keyboard_stop.h"
#include "puzzle/letter_size.h"
#include "puzzle/letters.h"
#include "puzzle/level_record.h"
#include "settings/component_ref.h"
#include "settings/fx.h"

namespace lq::puzzle {

using FieldRef = ComponentRef<keyboardStop>;

// The quote board of the puzzle screen. When the screen is created it reads the level
// record, hides the chosen letters and lays one field per non-space character out in
// rows; hidden letters become empty fields the player fills with the keyboard. A letter
// typed into one field is copied into every field of its letter, and the board is
// checked after each change; when every field is right the level is completed.
class instantiateInputField : public ComponentOf<instantiateInputField> {
 public:
  // Authored.
  int shiftby = 0;
  ScreenObject* inputField = nullptr;  // the template every field is copied from
  ScreenObject* canvas = nullptr;      // its size drives the rows
  ScreenObject* parent = nullptr;      // receives every field, in creation order
  TextLabel* source = nullptr;         // the author line
  ScreenObject* OriginalPlane = nullptr;
  std::string image = "field";
  std::string transpImage = "fieldLocked";
  std::string DarkBG = "backdropDark";
  Color defaultColor{0.1f, 0.1f, 0.12f, 1}, darkDefaultColor{0.92f, 0.9f, 0.86f, 1};
  Color inputFieldSpriteColor{1, 1, 1, 1}, darkInputFieldSpriteColor{0.2f, 0.21f, 0.26f, 1};
  Color hintColor{0.45f, 0.45f, 0.5f, 1}, darkHintColor{0.6f, 0.6f, 0.66f, 1};
  Color inputFieldOnSelectSpriteColor{1, 0.9f, 0.7f, 1};
  Color darkInputFieldOnSelectSpriteColor{0.45f, 0.38f, 0.25f, 1};
  Color sourceColor{0.35f, 0.35f, 0.4f, 1};
  Color revealCorrectHintColor{0.3f, 0.7f, 0.4f, 1}, revealWrongHintColor{0.8f, 0.3f, 0.3f, 1};
  keyboardHandler* keyboard = nullptr;
  TextLabel* coinsText = nullptr;
  TextLabel* hintRewardText = nullptr;
  TextLabel* quoteFinishText = nullptr;
  ScreenObject* completedPanel = nullptr;
  bool completedToggle = false;
  // Where the screen shows the rows (none: the chosen letter size is always laid out).
  BoardRoom room;
  // The scale the last layout's block takes in that room: past 1 where the quote leaves
  // room to grow into (its rows were wrapped for it).
  float roomScale = 1;

  // The board's state.
  std::string quote;  // upper-cased, UTF-8
  std::string sourceString;
  int redactednum = 0;
  int sizeOfChar = 22;
  // The player's reading face, read from the store when the board is created.
  FontFace readingFace = FontFace::Sans;
  float xChange = 22;
  int widthOfInputField = 23;
  std::u32string quoteWithNoSpace;
  std::u32string corText;
  std::u32string Redactedtext;
  LetterSet allText;
  LetterSet hiddenText;
  LetterSet apparentText;
  int lengthOfQuote = 0;
  std::vector<FieldRef> fields;       // one per non-space character, in reading order
  std::vector<FieldRef> fieldsUnder;  // one clue field per hidden position
  std::vector<FieldRef> hyphenMarks;
  bool showUnderField = false;
  bool isHintOn = false;
  int coins = 0;

  // Additions, each with its switch, read when the board is created: keep the unsolved
  // board between runs ("keepBoards"), undo and redo letter entries ("undoEntries").
  bool keepBoards = true;
  bool undoEntries = true;
  Button* undoButton = nullptr;  // authored: shown while undo is on, usable with an entry
  // Anything the board shows has changed (letters, locks, the solve).
  Signal<> onBoardChanged;
  // The player's own entry on a field: what it showed before and after.
  Signal<const std::string&, const std::string&> onPlayerEntry;

  // While `isHintOn`, propagation hands every field it reaches to this maker, which
  // returns the locked field that takes its place (the hints set it).
  std::function<keyboardStop*(keyboardStop& reached)> makeLockedField;

  void onCreate() override;

  // Layout and appearance.
  void ChangeCharSize16() { changeCharSize(16); }
  void ChangeCharSize22() { changeCharSize(22); }
  void ChangeCharSize30() { changeCharSize(30); }
  // Lays the board out again for a new canvas or room, keeping what it shows (as a
  // letter-size button does, without a new size).
  void relayoutKeeping();
  void toggleVisiblityForFieldsUnder(bool show);
  void changeFontColor();
  void destory();
  void disableAllApparentKeys();
  keyboardStop* instantiateDisabledField(std::size_t position);
  keyboardStop* instantiateActiveField(std::size_t position);
  keyboardStop* instantiateHelperField(std::size_t position, int shift);

  // Entry, propagation and the solve.
  char32_t MyValidate(char32_t typed, keyboardStop& field);
  void updateOthers(keyboardStop& current);
  void selectNextField(std::int64_t ind);
  void selectPrevField(std::int64_t ind);
  void WaitForInputActivation(keyboardStop& field);
  // Keyboard play: the typing focus moves at once to the first empty hidden field, or to
  // the hidden field `step` places from `from` in reading order (the first or last one
  // when `from` is none of them).
  void focusFirstEmpty();
  void focusNeighbour(const TextField* from, int step);
  void resetPuzzle();
  void testingStuff();

  // The player's own letter entry on a field of letter key `key` (the keyboard reports it;
  // hints and undo do not).
  void entryMade(const std::string& key, std::string before, std::string after);
  // Takes back the last entry or clear (or makes the last undone one again); false if
  // there was none that the board still shows. Hint letters and a solve are never taken
  // back.
  bool undoEntry();
  bool redoEntry();
  const EntryHistory& history() const { return history_; }
  bool solved() const { return solved_; }
  // What every hidden place of the board shows now, as it is kept.
  KeptBoard keptBoard() const;
  // Keeps what the board shows now (when boards are kept) and tells the watchers.
  void storeBoard();
  // A locked copy of a hidden field that shows its right letter, put where the field
  // stands (the hints lock letters with it, and so does a kept board).
  keyboardStop* lockField(std::size_t position, keyboardStop& toCopy);

  // The sound-cue player found on the screen at creation (none: cues are silent).
  settings::fxButton* sounds() const { return fx_.get(); }
  // The live board fields in board order.
  std::vector<keyboardStop*> liveFields() const;

 private:
  staticData& record();
  void changeCharSize(int size);
  void applyLetterSize(int stored);
  void swapColours();
  void layout();
  keyboardStop* copyTemplate(std::string name);
  void place(keyboardStop& field, const PlacedItem& at);
  void addEntryHandlers(keyboardStop& field);
  void solve();
  std::optional<KeptBoard> loadKeptBoard();
  void applyKept(const KeptBoard& kept);
  bool showsWholeQuote() const;
  void clearKeptBoard();
  std::string keptValue();
  void refreshUndoButton();
  bool applyEntry(const LetterEntry& e, bool forward);
  bool applyStep(const EntryStep& step, bool forward);

  ComponentRef<settings::fxButton> fx_;
  LetterSize chosenSize_;
  std::string boardKey_;    // where this chapter's unsolved board is kept
  std::string lastStored_;  // what was last stored there
  std::string keptPrefix_;  // the kept board's text up to its states
  bool restoring_ = false;
  EntryHistory history_;
  bool solved_ = false;  // the stored size's triple; the members hold what is laid out
};

}  // namespace lq::puzzle
