#pragma once
#include <cstddef>

#include "platform/component.h"
#include "platform/object.h"
#include "puzzle/board.h"
#include "puzzle/keyboard_stop.h"
#include "settings/component_ref.h"

namespace lq::puzzle {

// The theme's shapes of the reveal hint's verdict: a ring for right, a bar for wrong.
inline constexpr std::string_view kRevealRightSprite = "revealRight";
inline constexpr std::string_view kRevealWrongSprite = "revealWrong";

// The board's two coin-paid hints, on the board's own object:
//  - the letter hint (getHints, 30 coins) rolls an empty field's letter up from 'A' to the
//    right one in every field of that letter, then locks them and disables its key;
//  - the reveal hint (getOpHints, 60 coins) locks every correctly filled field, shows the
//    wrong letters for a moment and then empties them.
// A locked field is a non-editable copy of a hidden field that shows its correct letter;
// the board's propagation makes them through this component while a hint is settling.
class boardHints : public ComponentOf<boardHints> {
 public:
  // Authored.
  instantiateInputField* board = nullptr;  // the board on the same object when not set
  ScreenObject* notEnoughCoins = nullptr;
  ScreenObject* revealHintAdvice = nullptr;
  float transitionTime = 0.25f;  // between two letters of the roll

  void onCreate() override;

  void getHints();
  void getOpHints();
  // A hint was paid for: a letter hint, or a check of the letters shown.
  Signal<> onLetterHint;
  Signal<> onRevealHint;
  // A locked copy of `toCopy` for the quote position, put where `toCopy` stands.
  keyboardStop* instantiateDisabledField(std::size_t position, keyboardStop& toCopy);

 private:
  Sequence doCaratoine(FieldRef field);
  Sequence highlightForOpHint();
  void showCoins();
  static void show(ScreenObject* panel);

  ComponentRef<instantiateInputField> board_;
};

}  // namespace lq::puzzle
