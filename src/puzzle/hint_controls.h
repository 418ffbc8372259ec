#pragma once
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

boardHints& addHintControls(ScreenObject& root, float transitionTime = 0.25f);

}  // namespace lq::puzzle
