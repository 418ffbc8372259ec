#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/text_label.h"
#include "platform/types.h"
#include "puzzle/board_fit.h"
#include "puzzle/board_layout.h"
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

  // The board's state.
  std::string quote;  // upper-cased, UTF-8
  std::string sourceString;
  int redactednum = 0;
  int sizeOfChar = 22;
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

  // While `isHintOn`, propagation hands every field it reaches to this maker, which
  // returns the locked field that takes its place (the hints set it).
  std::function<keyboardStop*(keyboardStop& reached)> makeLockedField;

  void onCreate() override;

  // Layout and appearance.
  void ChangeCharSize16() { changeCharSize(16); }
  void ChangeCharSize22() { changeCharSize(22); }
  void ChangeCharSize30() { changeCharSize(30); }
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
  void resetPuzzle();
  void testingStuff();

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

  ComponentRef<settings::fxButton> fx_;
  LetterSize chosenSize_;  // the stored size's triple; the members hold what is laid out
};

}  // namespace lq::puzzle
