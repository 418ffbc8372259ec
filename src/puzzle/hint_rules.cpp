/*
 * Decides from plain values whether a hint is given, where the letter hint starts to search and
 * which letters it rolls through. It takes no coins and touches no field; that is left to the
 * caller.
 */
#include "puzzle/hint_rules.h"

#include "puzzle/letters.h"

namespace lq::puzzle {

HintOutcome letterHintOutcome(std::int32_t coins) {
  return coins < kLetterHintCost ? HintOutcome::NotEnoughCoins : HintOutcome::Given;
}

HintOutcome revealHintOutcome(bool anyLetterFilled, std::int32_t coins) {
  if (!anyLetterFilled) return HintOutcome::NothingToCheck;
  return coins < kRevealHintCost ? HintOutcome::NotEnoughCoins : HintOutcome::Given;
}

std::size_t letterHintStart(Random& random, std::size_t fieldCount) {
  // Also keeps fieldCount - 1 from wrapping round when there are no fields.
  if (fieldCount <= 1) return 0;
  return static_cast<std::size_t>(random.range(0, static_cast<int>(fieldCount - 1)));
}

std::u32string rollLetters(char32_t correct) {
  std::u32string out;
  if (!isLetter(correct)) return out;
  // The roll runs through A-Z: an accented vowel stops before its base letter, 'Ñ' after N.
  const char32_t key = keyLetter(correct);
  // The code point of 'Ñ' lies far past 'Z', so it cannot end the loop itself; 'O', which is left
  // out, makes N the last letter.
  const char32_t last = key == kEnye ? U'O' : key;
  for (char32_t c = U'A'; c < last; ++c) out.push_back(c);
  return out;
}

}  // namespace lq::puzzle
