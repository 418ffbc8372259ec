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
  // Disables the key of a letter 'A'..'Z' if it is enabled; true if it disabled one.
  virtual bool disableKey(char32_t ch) = 0;
  virtual int getNumberOfActiveKeys() const = 0;
};

inline constexpr int kLetterKeys = 26;

// The enabled state of the 26 letter keys.
class KeyStates : public KeyPanel {
 public:
  bool disableKey(char32_t ch) override;
  int getNumberOfActiveKeys() const override { return activeBoard; }
  void enableAllkey();
  bool isEnabled(char32_t ch) const;
  // The disabled letters in alphabetical order ("ABCHIS").
  std::string disabledLetters() const;

 private:
  std::array<bool, kLetterKeys> enabled_ = filled();
  int activeBoard = kLetterKeys;  // enabled letter keys
  static std::array<bool, kLetterKeys> filled();
};

// The level record's key restrictions, applied at every layout and after a reset. When
// the record asks for it, the keys of the letters the board shows are disabled (and
// remembered in `apparentText`, which only grows), then up to `noOfkeysToDis` keys of
// letters absent from the quote, in alphabetical order, stopping early once only the
// hidden letters' keys are left. Hidden letters' keys are never touched.
void applyKeyRestrictions(std::u32string_view redacted, const LetterSet& hiddenText,
                          LetterSet& apparentText, const staticData& record, KeyPanel& keys);

}  // namespace lq::puzzle
