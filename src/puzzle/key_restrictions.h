#pragma once
#include <array>
#include <string>
#include <string_view>

#include "puzzle/letters.h"
#include "puzzle/level_record.h"

namespace lq::puzzle {

// What disabling keys needs of a keyboard: the on-screen keyboard implements it, and so
// does the plain model below.
class KeyPanel {
 public:
  virtual ~KeyPanel() = default;
  // Disables the key of a letter ('A'..'Z', 'Ñ' where the keyboard has it; an accented
  // vowel names its base letter's key) if it is enabled; true if it disabled one.
  virtual bool disableKey(char32_t ch) = 0;
  virtual int getNumberOfActiveKeys() const = 0;
  // The letters it has keys for.
  virtual LetterSet keySet() const { return keyLetters(Language::English); }
};

// The most letter keys a keyboard has: 'A'..'Z' and 'Ñ'.
inline constexpr int kLetterKeys = 27;

// The enabled state of a keyboard's letter keys (the language's key letters).
class KeyStates : public KeyPanel {
 public:
  explicit KeyStates(LetterSet keys = keyLetters(Language::English));
  bool disableKey(char32_t ch) override;
  int getNumberOfActiveKeys() const override { return activeBoard; }
  LetterSet keySet() const override { return keys_; }
  void enableAllkey();
  bool isEnabled(char32_t ch) const;
  // The disabled letters in alphabetical order ("ABCHIS").
  std::string disabledLetters() const;

 private:
  LetterSet keys_;
  LetterSet disabled_;
  int activeBoard = 0;  // enabled letter keys
};

// The level record's key restrictions, applied at every layout and after a reset. When
// the record asks for it, the keys of the letters the board shows are disabled (and
// remembered in `apparentText`, which only grows), then up to `noOfkeysToDis` keys of
// letters absent from the quote, in alphabetical order ('Ñ' after 'N'), stopping early once only
// the hidden letters' keys are left. Hidden letters' keys are never touched.
void applyKeyRestrictions(std::u32string_view redacted, const LetterSet& hiddenText,
                          LetterSet& apparentText, const staticData& record, KeyPanel& keys);

}  // namespace lq::puzzle
