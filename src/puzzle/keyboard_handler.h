#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "platform/button.h"
#include "platform/component.h"
#include "platform/input.h"
#include "platform/text_field.h"
#include "platform/types.h"
#include "puzzle/key_restrictions.h"
#include "settings/component_ref.h"

namespace lq::puzzle {

class instantiateInputField;

// The puzzle screen's keyboard with Backspace: A-Z, and Ñ in Spanish (`language`). A
// letter key writes into the field that has focus; keys can be disabled (key restrictions,
// hints) and then show the disabled colour and cannot be pressed. Desktop key presses go
// through the same keys.
class keyboardHandler : public ComponentOf<keyboardHandler>, public KeyPanel {
 public:
  // Authored colour sets: light and dark, five states each.
  Color defaultColor, defaultHigh, defaultPressed, defaultSelected, defaultDisabled;
  Color darkModeColor, darkModeHigh, darkModePressed, darkModeSelected, darkModeDisabled;
  // The set in use.
  Color defa, defaHigh, defaPressed, defaSelected, defaDisabled;

  // Authored keys.
  Button *A = nullptr, *B = nullptr, *C = nullptr, *D = nullptr, *E = nullptr, *F = nullptr,
         *G = nullptr, *H = nullptr, *I = nullptr, *J = nullptr, *K = nullptr, *L = nullptr,
         *M = nullptr, *N = nullptr, *O = nullptr, *P = nullptr, *Q = nullptr, *R = nullptr,
         *S = nullptr, *T = nullptr, *U = nullptr, *V = nullptr, *W = nullptr, *X = nullptr,
         *Y = nullptr, *Z = nullptr;
  Button* NTilde = nullptr;  // 'Ñ', on a Spanish keyboard
  // Authored: whose letters the keys are.
  Language language = Language::English;
  Button* Backspace = nullptr;
  // The puzzle board, for Backspace. The member carries the board's class name, so the
  // type is named with its namespace inside this class.
  puzzle::instantiateInputField* instantiateInputField = nullptr;

  // The letter keys, 'A'..'Z' then 'Ñ' (keyIndex order), filled at creation.
  std::vector<Button*> hold;
  // The field key presses go to: the last board field that gained focus.
  ComponentRef<TextField> selected;

  void onCreate() override;

  void put(std::string_view letter);
  // Empties the selected field ("delete" on the Backspace key).
  void Delete();
  void selectPrevField();
  bool disableKey(char32_t ch) override;
  void enableAllkey();
  int getNumberOfActiveKeys() const override { return keys_.getNumberOfActiveKeys(); }
  bool isKeyEnabled(char32_t ch) const { return keys_.isEnabled(ch); }
  LetterSet keySet() const override { return keys_.keySet(); }
  void changeColor();

  // The key of a letter ('A'..'Z', 'Ñ' on a Spanish keyboard; an accented vowel's is its
  // base letter's), or nullptr.
  Button* keyOf(char32_t letter) const;

 private:
  void onKeyEvent(const KeyEvent& e);
  // Writes the player's entry into the field and tells the board of it.
  void enter(TextField& field, std::string text);
  bool keyboardPlay() const;
  void applyColors();
  // The keys' enabled states with `activeBoard`, the number of enabled letter keys: kept
  // in one KeyStates, which the plain model of the board shares, so that both count keys
  // by the same rules; getNumberOfActiveKeys() reads it.
  KeyStates keys_;
};

}  // namespace lq::puzzle
