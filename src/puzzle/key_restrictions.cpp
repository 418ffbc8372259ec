#include "puzzle/key_restrictions.h"

namespace lq::puzzle {

std::array<bool, kLetterKeys> KeyStates::filled() {
  std::array<bool, kLetterKeys> a{};
  a.fill(true);
  return a;
}

bool KeyStates::disableKey(char32_t ch) {
  if (!isLetter(ch)) return false;
  bool& on = enabled_[ch - U'A'];
  if (!on) return false;
  on = false;
  --activeBoard;
  return true;
}

void KeyStates::enableAllkey() {
  enabled_.fill(true);
  activeBoard = kLetterKeys;
}

bool KeyStates::isEnabled(char32_t ch) const {
  return isLetter(ch) && enabled_[ch - U'A'];
}

std::string KeyStates::disabledLetters() const {
  std::string out;
  for (char32_t c = U'A'; c <= U'Z'; ++c) {
    if (!isEnabled(c)) out.push_back(static_cast<char>(c));
  }
  return out;
}

void applyKeyRestrictions(std::u32string_view redacted, const LetterSet& hiddenText,
                          LetterSet& apparentText, const staticData& record, KeyPanel& keys) {
  if (!record.disApparentKeys) return;
  for (char32_t c : redacted) {
    if (!isLetter(c)) continue;
    apparentText.insert(c);
    keys.disableKey(c);
  }
  int further = 0;
  for (char32_t c = U'A'; c <= U'Z'; ++c) {
    if (keys.getNumberOfActiveKeys() == hiddenText.size()) break;
    if (further >= record.noOfkeysToDis) break;
    if (hiddenText.contains(c) || apparentText.contains(c)) continue;
    if (keys.disableKey(c)) ++further;
  }
}

}  // namespace lq::puzzle
