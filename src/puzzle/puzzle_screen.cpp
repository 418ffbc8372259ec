/*
 * Builds the puzzle screen's object tree and wires its parts together. The keyboard is created
 * before the board, then each is given a plain pointer to the other; the field template gets the
 * board as well. The size, reset and clue controls reach the board through callbacks tied to its
 * lifetime. The language in the look decides how many keys there are, and keyGrid where they
 * stand.
 */
#include "puzzle/puzzle_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/animator.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/text_label.h"
#include "platform/toggle.h"
#include "platform/utf8.h"
#include "puzzle/board.h"
#include "puzzle/keyboard_handler.h"
#include "puzzle/keyboard_stop.h"
#include "puzzle/letters.h"
#include "puzzle/on_select.h"
#include "puzzle/puzzle_arrangement.h"
#include "puzzle/show_fields_under.h"
#include "settings/audio_objects.h"

namespace lq::puzzle {

std::string names::keyName(char32_t letter) {
  return "Key_" + utf8::encode(letter);
}

namespace {

TextLabel& addLabel(ScreenObject& parent, const char* name, Rect rect, float size) {
  ScreenObject& o = parent.addChild(name);
  o.rect = rect;
  return o.addComponent<TextLabel>("", size);
}

}  // namespace

keyboardHandler& addKeyboard(ScreenObject& root, const PuzzleScreenLook& look) {
  ScreenObject& pad = root.addChild(names::kKeyboard);
  auto& kb = pad.addComponent<keyboardHandler>();
  const ColorBlock& l = look.lightKeys;
  const ColorBlock& d = look.darkKeys;
  kb.defaultColor = l.normal, kb.defaultHigh = l.highlighted, kb.defaultPressed = l.pressed;
  kb.defaultSelected = l.selected, kb.defaultDisabled = l.disabled;
  kb.darkModeColor = d.normal, kb.darkModeHigh = d.highlighted, kb.darkModePressed = d.pressed;
  kb.darkModeSelected = d.selected, kb.darkModeDisabled = d.disabled;

  kb.language = look.language;
  // The language's letters in alphabetical order (Ñ after N), seven to a row: on the
  // narrowest phone every key is still a thumb wide (with its share of the gaps), which
  // ten to a row cannot be.
  const std::u32string letters = keyLetters(look.language).members();
  // English has 26 letters, so the grid gets (26 + 7) / 7 = 4 rows and the erase key spans the
  // last two columns, 130 wide. Spanish has 27, which leaves it one column, 62 wide.
  const KeyGrid grid = keyGrid(letters.size());
  // The key rects are centred on the grid's middle, so the pad is just an anchor point and needs
  // no size.
  pad.rect = {0, kKeyboardY, 0, 0};
  // Filled by keyIndex, not by place on the grid: in Spanish Ñ is laid out at position 14 but
  // stored at 26. Entries without a key stay null, so NTilde is null on an English keyboard.
  std::array<Button*, kLetterKeys> keys{};
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const char32_t letter = letters[i];
    Button& key = addTextButton(pad, names::keyName(letter), grid.letters[i], utf8::encode(letter));
    key.owner().getComponent<Image>()->sprite = "key";
    key.colors = l;
    keys[keyIndex(letter)] = &key;
  }
  kb.A = keys[0], kb.B = keys[1], kb.C = keys[2], kb.D = keys[3], kb.E = keys[4];
  kb.F = keys[5], kb.G = keys[6], kb.H = keys[7], kb.I = keys[8], kb.J = keys[9];
  kb.K = keys[10], kb.L = keys[11], kb.M = keys[12], kb.N = keys[13], kb.O = keys[14];
  kb.P = keys[15], kb.Q = keys[16], kb.R = keys[17], kb.S = keys[18], kb.T = keys[19];
  kb.U = keys[20], kb.V = keys[21], kb.W = keys[22], kb.X = keys[23], kb.Y = keys[24];
  kb.Z = keys[25], kb.NTilde = keys[26];
  kb.Backspace = &addTextButton(pad, names::kBackspace, grid.erase, "<");
  return kb;
}

Button& addTextButton(ScreenObject& parent, const std::string& name, Rect rect,
                      const std::string& label, float textSize) {
  ScreenObject& o = parent.addChild(name);
  o.rect = rect;
  o.addComponent<Image>("button");
  auto& b = o.addComponent<Button>();
  // The text lies on a child of the same size, centred on the button, so the image and the button
  // share the parent object.
  ScreenObject& text = o.addChild(name + "Label");
  text.rect = {0, 0, rect.width, rect.height};
  text.addComponent<TextLabel>(label, textSize);
  return b;
}

void buildPuzzleScreen(ScreenObject& root, const PuzzleScreenLook& look) {
  ScreenObject& background = root.addChild(names::kBackground);
  background.rect = {0, 0, kCanvasWidth, kCanvasHeight};
  // The backdrop covers the whole canvas, so it must not take taps itself.
  background.addComponent<Image>("backdrop").raycastTarget = false;

  settings::addEffectsPlayer(root);
  settings::addEffectsButton(root, {205, 395, 50, 50});
  keyboardHandler& keyboard = addKeyboard(root, look);

  ScreenObject& boardObject = root.addChild(names::kBoard);
  auto& board = boardObject.addComponent<instantiateInputField>();
  // Both directions are needed: Backspace works through the board, while a field gaining focus
  // reaches the keyboard's selected field through board.keyboard.
  keyboard.instantiateInputField = &board;
  board.keyboard = &keyboard;
  board.shiftby = look.shiftby;
  board.OriginalPlane = &background;

  ScreenObject& canvas = root.addChild(names::kCanvas);
  canvas.rect = {0, 60, look.canvasWidth, look.canvasHeight};
  board.canvas = &canvas;

  ScreenObject& quote = root.addChild(names::kQuote);
  board.parent = &quote;
  ScreenObject& field = quote.addChild(names::kTemplate);
  // The x is two units beyond half the canvas width: a width of 460 gives -232. The width of 23
  // equals LetterSize's default field width.
  field.rect = {-look.canvasWidth / 2 - 2, 330, 23, 32};
  field.addComponent<Image>("field");
  // keyboardStop is the TextField that onSelect looks up on its own object in onCreate, so it goes
  // on first. The Animator is looked up when focus arrives and can follow.
  field.addComponent<keyboardStop>();
  field.addComponent<onSelect>().board = &board;
  field.addComponent<Animator>();
  board.inputField = &field;

  board.source = &addLabel(root, names::kSource, {0, -180, 440, 40}, 18);
  board.coinsText = &addLabel(root, names::kCoins, {140, 395, 80, 40}, 20);

  ScreenObject& panel = root.addChild(names::kCompletedPanel);
  panel.rect = {0, 120, 440, 420};
  panel.addComponent<Image>("panel");
  // The panel starts hidden, yet its labels are built now so that the board's pointers to them are
  // set from the start.
  panel.setShown(false);
  board.completedPanel = &panel;
  board.hintRewardText = &addLabel(panel, names::kHintReward, {0, -150, 300, 40}, 24);
  board.quoteFinishText = &addLabel(panel, names::kQuoteFinish, {0, 30, 400, 280}, 20);

  // The callbacks below copy this raw pointer, so each is registered under the board's own
  // lifetime.
  instantiateInputField* b = &board;
  addTextButton(root, names::kSize16, {-210, 395, 40, 40}, "A").onClick.add(board.lifetime(), [b] {
    b->ChangeCharSize16();
  });
  addTextButton(root, names::kSize22, {-165, 395, 40, 40}, "A").onClick.add(board.lifetime(), [b] {
    b->ChangeCharSize22();
  });
  addTextButton(root, names::kSize30, {-120, 395, 40, 40}, "A").onClick.add(board.lifetime(), [b] {
    b->ChangeCharSize30();
  });
  addTextButton(root, names::kReset, {40, 395, 70, 40}, "reset").onClick.add(board.lifetime(), [b] {
    b->resetPuzzle();
  });

  ScreenObject& clue = root.addChild(names::kClueSwitch);
  clue.rect = {-50, 395, 60, 40};
  clue.addComponent<Image>("pill");
  auto& toggle = clue.addComponent<Toggle>();
  toggle.onValueChanged.add(board.lifetime(),
                            [b](bool on) { b->toggleVisiblityForFieldsUnder(on); });
  clue.addComponent<showFieldsUnder>();
}

}  // namespace lq::puzzle
