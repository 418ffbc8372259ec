/*
 * Turns taps on the on-screen keys and desktop key events into text in the selected field. A
 * desktop letter presses the on-screen button, whose click handler calls put; put and Delete both
 * end in enter, which writes the text and reports a change to the board. The enabled state lives
 * in keys_ and the buttons in hold, and disableKey and enableAllkey keep the two in step. onCreate
 * has to run first, as it fills both and connects the handlers.
 */
#include "puzzle/keyboard_handler.h"

#include "platform/image.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/platform.h"
#include "platform/runtime.h"
#include "platform/text_label.h"
#include "platform/utf8.h"
#include "progress/pref_keys.h"
#include "puzzle/board.h"
#include "puzzle/field_name.h"

namespace lq::puzzle {

void keyboardHandler::onCreate() {
  // The stored setting is read once, here; a later switch goes through changeColor.
  if (platform().prefs.getInt(keys::kDarkMode, 0) == 1) {
    defa = darkModeColor;
    defaHigh = darkModeHigh;
    defaPressed = darkModePressed;
    defaSelected = darkModeSelected;
    defaDisabled = darkModeDisabled;
  } else {
    defa = defaultColor;
    defaHigh = defaultHigh;
    defaPressed = defaultPressed;
    defaSelected = defaultSelected;
    defaDisabled = defaultDisabled;
  }
  const LetterSet keySet = keyLetters(language);
  keys_ = KeyStates(keySet);
  // The order must be that of keyIndex, with NTilde last, because buttons are looked up in hold by
  // that index.
  hold = {A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, NTilde};
  // A key the language has no letter for is never pressed.
  for (char32_t c : allKeyLetters()) {
    if (!keySet.contains(c)) hold[keyIndex(c)] = nullptr;
  }
  applyColors();

  for (char32_t c : allKeyLetters()) {
    Button* key = hold[keyIndex(c)];
    if (!key) continue;
    const std::string letter = utf8::encode(c);
    // The handler keeps its own copy of the letter, since the loop's string is gone by the time of
    // a tap.
    key->onClick.add(lifetime(), [this, letter] { put(letter); });
  }
  if (Backspace) {
    Backspace->onClick.add(lifetime(), [this] {
      // Both calls work on the selected field, so emptying comes first: after a move, the previous
      // field would lose its letter instead.
      Delete();
      selectPrevField();
    });
  }
  // A desktop keyboard presses the same keys, so disabled keys stay disabled.
  runtime().onKey().add(lifetime(), [this](const KeyEvent& e) { onKeyEvent(e); });
}

// Counts as on when nothing is stored. It governs only the focus moves made by desktop keys;
// letters still press their buttons when it is off.
bool keyboardHandler::keyboardPlay() const {
  return platform().prefs.getInt(keys::kKeyboardPlay, 1) != 0;
}

void keyboardHandler::onKeyEvent(const KeyEvent& e) {
  puzzle::instantiateInputField* board = instantiateInputField;
  switch (e.key) {
    case KeyEvent::Key::Letter:
      if (Button* key = keyOf(e.letter)) {
        // With nothing to type into, the letter goes to the first empty hidden field.
        TextField* field = runtime().focus().selected();
        // The key must be enabled too, or a letter that cannot be typed would still move the
        // focus.
        if ((!field || !field->editable()) && board && key->interactable() && keyboardPlay()) {
          board->focusFirstEmpty();
        }
        key->press();
      }
      break;
    case KeyEvent::Key::Backspace:
      // Pressing the button, not calling Delete, keeps the step to the previous field that its
      // handler makes.
      if (Backspace) Backspace->press();
      break;
    case KeyEvent::Key::Left:
    case KeyEvent::Key::Up:
    case KeyEvent::Key::Right:
    case KeyEvent::Key::Down:
      if (board && keyboardPlay()) {
        const bool back = e.key == KeyEvent::Key::Left || e.key == KeyEvent::Key::Up;
        board->focusNeighbour(selected.get(), back ? -1 : 1);
      }
      break;
    case KeyEvent::Key::Undo:
      if (board) board->undoEntry();
      break;
    case KeyEvent::Key::Redo:
      if (board) board->redoEntry();
      break;
    default:
      break;
  }
}

Button* keyboardHandler::keyOf(char32_t letter) const {
  const char32_t key = keyLetter(letter);
  // The size test keeps a lookup made before hold is filled from reading past its end. An accented
  // vowel finds its base letter's button, so 'É' gives E; a letter the language lacks gives null.
  if (!isKeyLetter(key) || hold.size() != kLetterKeys) return nullptr;
  return hold[keyIndex(key)];
}

void keyboardHandler::applyColors() {
  // Multiplier and fade time are authored once, on key A.
  const ColorBlock authored = A ? A->colors : ColorBlock{};
  const ColorBlock set{defa,
                       defaHigh,
                       defaPressed,
                       defaSelected,
                       defaDisabled,
                       authored.multiplier,
                       authored.fadeDuration};
  auto give = [&](Button* key) {
    if (!key) return;
    key->colors = set;
    if (auto* img = key->owner().getComponent<Image>()) img->color = kWhite;
  };
  for (Button* key : hold) give(key);
  give(Backspace);
}

void keyboardHandler::put(std::string_view letter) {
  TextField* field = selected.get();
  // Locked fields are not editable, so a key leaves them as they are.
  if (!field || !field->editable()) return;
  enter(*field, std::string(letter));
}

void keyboardHandler::Delete() {
  TextField* field = selected.get();
  if (!field || !field->editable()) return;
  enter(*field, "");
}

void keyboardHandler::enter(TextField& field, std::string text) {
  // The old text and the letter key are copied before the write, while the field is sure to hold
  // them.
  const std::string before = field.text();
  const std::string key(letterKey(field.owner().name()));
  // The board may be solved (and the field gone) once the text is set.
  field.setText(text);
  // Comparing the texts keeps presses that change nothing, such as Backspace on an empty field,
  // from being reported as entries.
  if (instantiateInputField && before != field.text()) {
    instantiateInputField->entryMade(key, before, field.text());
  }
  if (field.alive()) field.activateForTyping();
}

void keyboardHandler::selectPrevField() {
  TextField* field = selected.get();
  // The selection is looked up again, because the Delete before this may have solved or changed
  // the board.
  if (!field || !field->editable() || !instantiateInputField) return;
  if (const auto position = positionNumber(field->owner().name())) {
    instantiateInputField->selectPrevField(*position);
  }
}

bool keyboardHandler::disableKey(char32_t ch) {
  // keys_ decides, so a key already disabled or not in the language returns false and its button
  // is left alone. A letter with no button placed on the screen still counts as disabled.
  if (!keys_.disableKey(ch)) return false;
  if (Button* key = keyOf(ch)) key->setInteractable(false);
  return true;
}

void keyboardHandler::enableAllkey() {
  keys_.enableAllkey();
  for (Button* key : hold) {
    if (!key) continue;
    key->setInteractable(true);
    if (auto* label = key->owner().getComponentInChildren<TextLabel>()) label->color = kWhite;
  }
}

void keyboardHandler::changeColor() {
  // The current mode is told from defa itself, so defaultColor and darkModeColor must differ; if
  // they were equal, this branch would be taken at every call and the dark set would stay. The
  // stored setting is not written here.
  if (defa == defaultColor) {
    defa = darkModeColor;
    defaPressed = darkModePressed;
    defaDisabled = darkModeDisabled;
  } else {
    defa = defaultColor;
    defaPressed = defaultPressed;
    defaDisabled = defaultDisabled;
  }
  // The buttons hold copies of the colours, so the new set has to be handed out again.
  applyColors();
}

}  // namespace lq::puzzle
