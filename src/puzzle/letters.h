#pragma once
#include <bitset>
#include <string>
#include <string_view>

#include "platform/language.h"

namespace lq::puzzle {

inline constexpr char32_t kEnye = U'\u00D1';  // 'Ñ', a letter and a key of its own

// A letter with a key of its own (after upper-casing): 'A' to 'Z' and 'Ñ'.
constexpr bool isKeyLetter(char32_t c) {
  return (c >= U'A' && c <= U'Z') || c == kEnye;
}

// The key a letter is typed with. The accented vowels Á É Í Ó Ú Ü go through their base
// letter, so one key serves both forms and they link as one letter; any other character
// is its own.
constexpr char32_t keyLetter(char32_t c) {
  switch (c) {
    case U'\u00C1':
      return U'A';
    case U'\u00C9':
      return U'E';
    case U'\u00CD':
      return U'I';
    case U'\u00D3':
      return U'O';
    case U'\u00DA':
    case U'\u00DC':
      return U'U';
    default:
      return c;
  }
}

// The characters the board can hide (after upper-casing): the key letters and the
// accented vowels typed through them.
constexpr bool isLetter(char32_t c) {
  return isKeyLetter(keyLetter(c));
}

// A key letter's place among the keys: 'A'..'Z' are 0..25, 'Ñ' is 26.
constexpr std::size_t keyIndex(char32_t key) {
  return key == kEnye ? 26 : static_cast<std::size_t>(key - U'A');
}

// A set of key letters ('A'..'Z', 'Ñ'). Anything else is never a member; an accented
// vowel stands for its key letter.
class LetterSet {
 public:
  bool contains(char32_t c) const {
    const char32_t k = keyLetter(c);
    return isKeyLetter(k) && bits_.test(keyIndex(k));
  }
  void insert(char32_t c) {
    const char32_t k = keyLetter(c);
    if (isKeyLetter(k)) bits_.set(keyIndex(k));
  }
  int size() const { return static_cast<int>(bits_.count()); }
  bool empty() const { return bits_.none(); }
  // The members in alphabetical order ('Ñ' after 'N'), as UTF-8 text ("EHT").
  std::string letters() const;
  // The members in alphabetical order.
  std::u32string members() const;

  friend bool operator==(const LetterSet&, const LetterSet&) = default;

 private:
  std::bitset<27> bits_;
};

// Every key letter in alphabetical order, 'Ñ' after 'N'.
std::u32string_view allKeyLetters();

// The letters the keyboard of a language has keys for: 'A'..'Z', and 'Ñ' in Spanish.
// The board hides only letters the keyboard can type.
LetterSet keyLetters(Language language);

// What a hidden field whose right letter is `correct` shows when its letter is entered as
// `typed`: its own right form when `typed` is that letter's key (typing A restores an Á
// where Á stands), otherwise `typed` as it is (a wrong letter, or nothing).
std::string shownLetter(char32_t correct, std::string_view typed);

// One letter's text folded to its key letter ("Á" is "A"); other text as it is.
std::string keyText(std::string_view text);

// The clue letter shown under a hidden letter: the code shifted by `shift`, upper-cased,
// with no wrap-around past 'Z' (so 'Z' + 1 is '['). A shift that leaves the code-point
// range shows U+FFFD rather than garbage.
char32_t clueLetter(char32_t correct, int shift);

}  // namespace lq::puzzle
