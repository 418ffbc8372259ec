/*
 * Tracks which letter keys are enabled and applies a level record's restrictions to a keyboard.
 * KeyStates changes its disabled set and its running count together. The restrictions work through
 * KeyPanel alone, so the model and the on-screen keyboard follow the same rules.
 */
#include "puzzle/key_restrictions.h"

namespace lq::puzzle {

KeyStates::KeyStates(LetterSet keys) : keys_(keys), activeBoard(keys.size()) {}

bool KeyStates::disableKey(char32_t ch) {
  // Without this, a letter disabled twice or one with no key would lower the count wrongly.
  if (!isEnabled(ch)) return false;
  disabled_.insert(ch);
  --activeBoard;
  return true;
}

void KeyStates::enableAllkey() {
  disabled_ = LetterSet{};
  activeBoard = keys_.size();
}

bool KeyStates::isEnabled(char32_t ch) const {
  return keys_.contains(ch) && !disabled_.contains(ch);
}

std::string KeyStates::disabledLetters() const {
  return disabled_.letters();
}

void applyKeyRestrictions(std::u32string_view redacted, const LetterSet& hiddenText,
                          LetterSet& apparentText, const staticData& record, KeyPanel& keys) {
  // The record's noOfkeysToDis has no effect either when this is off.
  if (!record.disApparentKeys) return;
  const LetterSet keySet = keys.keySet();
  for (char32_t c : redacted) {
    if (!keySet.contains(c)) continue;
    apparentText.insert(c);
    keys.disableKey(keyLetter(c));
  }
  int further = 0;
  for (char32_t c : keySet.members()) {
    // With 26 keys, 8 letters shown, 6 hidden and a limit of 20, the first pass leaves 18 keys and
    // this stops after 12 more.
    if (keys.getNumberOfActiveKeys() == hiddenText.size()) break;
    if (further >= record.noOfkeysToDis) break;
    if (hiddenText.contains(c) || apparentText.contains(c)) continue;
    if (keys.disableKey(c)) ++further;
  }
}

}  // namespace lq::puzzle
