#pragma once
#include <string>

#include "platform/button.h"
#include "platform/language.h"
#include "platform/object.h"
#include "platform/selectable.h"
#include "platform/types.h"

// A complete puzzle screen: keyboard, board, author line, coin balance, completed panel,
// letter-size buttons, clue-row switch, reset button and the sound objects. The authored
// game screen styles it; tests and tools use it as it is.
namespace lq::puzzle {

namespace names {
inline constexpr const char* kBoard = "Board";
inline constexpr const char* kKeyboard = "Keyboard";
inline constexpr const char* kBackspace = "Backspace";
inline constexpr const char* kCanvas = "BoardCanvas";
inline constexpr const char* kQuote = "Quote";
inline constexpr const char* kTemplate = "InputField";
inline constexpr const char* kSource = "Source";
inline constexpr const char* kCoins = "Coins";
inline constexpr const char* kCompletedPanel = "CompletedPanel";
inline constexpr const char* kHintReward = "HintReward";
inline constexpr const char* kQuoteFinish = "QuoteFinish";
inline constexpr const char* kReset = "Reset";
inline constexpr const char* kSize16 = "Size16";
inline constexpr const char* kSize22 = "Size22";
inline constexpr const char* kSize30 = "Size30";
inline constexpr const char* kClueSwitch = "ClueSwitch";
inline constexpr const char* kBackground = "Background";
// "Key_A" .. "Key_Z", "Key_Ñ".
std::string keyName(char32_t letter);
}  // namespace names

struct PuzzleScreenLook {
  // The canvas the rows are fitted to.
  float canvasWidth = 460;
  float canvasHeight = 560;
  int shiftby = 1;
  // Whose keyboard: the Spanish one has Ñ.
  Language language = Language::English;
  ColorBlock lightKeys{};
  ColorBlock darkKeys{{0.25f, 0.26f, 0.3f, 1},
                      {0.3f, 0.31f, 0.36f, 1},
                      {0.18f, 0.18f, 0.2f, 1},
                      {0.3f, 0.31f, 0.36f, 1},
                      {0.2f, 0.2f, 0.22f, 0.4f},
                      1,
                      0.1f};
};

void buildPuzzleScreen(ScreenObject& root, const PuzzleScreenLook& look = {});

class keyboardHandler;
// The keyboard of `look.language` with Backspace under `root` (named names::kKeyboard), as
// the puzzle screen has it; screens with their own fields use it too.
keyboardHandler& addKeyboard(ScreenObject& root, const PuzzleScreenLook& look = {});

// A plain button with a centred label child named `<name>Label`, as the puzzle screen's
// controls are made.
Button& addTextButton(ScreenObject& parent, const std::string& name, Rect rect,
                      const std::string& label, float textSize = 18);

}  // namespace lq::puzzle
