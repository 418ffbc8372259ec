#pragma once
#include "platform/component.h"
#include "platform/object.h"
#include "puzzle/hints.h"

// The hint buttons and their two notices, added to a puzzle screen made by
// buildPuzzleScreen. The authored game screen styles them; tests and tools use them as
// they are.
namespace lq::puzzle {

namespace names {
inline constexpr const char* kLetterHint = "LetterHint";
inline constexpr const char* kRevealHint = "RevealHint";
inline constexpr const char* kNotEnoughCoins = "NotEnoughCoins";
inline constexpr const char* kRevealHintAdvice = "RevealHintAdvice";
}  // namespace names

// A notice that the player may tap away, and that closes by itself after `seconds` on
// screen: a notice left open would stay over the board, and over the completed panel too.
class ClosesByItself : public ComponentOf<ClosesByItself> {
 public:
  explicit ClosesByItself(float seconds = 2.5f) : seconds(seconds) {}
  float seconds;
  void update(float dt) override;
  void close();

 private:
  float shownFor_ = 0;
};

boardHints& addHintControls(ScreenObject& root, float transitionTime = 0.25f);

}  // namespace lq::puzzle
