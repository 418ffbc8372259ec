/*
 * Works out what keys, hidden fields and clues show, handling letters as code points and encoding
 * to UTF-8 where text is returned. Comparisons go through keyLetter, so an accented vowel and its
 * base letter count as one.
 */
#include "puzzle/letters.h"

#include <cstdint>

#include "platform/utf8.h"

namespace lq::puzzle {

namespace {
// The one code point of a text, or nothing when it holds none or more than one.
bool singleLetter(std::string_view text, char32_t& out) {
  if (text.empty()) return false;
  return utf8::decodeAt(text, 0, out) == text.size() && out != utf8::kReplacement;
}
}  // namespace

std::u32string_view allKeyLetters() {
  return U"ABCDEFGHIJKLMN\u00D1OPQRSTUVWXYZ";
}

std::u32string LetterSet::members() const {
  std::u32string out;
  // Walks the alphabet rather than the bits, because keyIndex puts Ñ last, at 26, not after N.
  for (char32_t c : allKeyLetters()) {
    if (contains(c)) out.push_back(c);
  }
  return out;
}

std::string LetterSet::letters() const {
  return utf8::encode(members());
}

LetterSet keyLetters(Language language) {
  LetterSet keys;
  for (char32_t c = U'A'; c <= U'Z'; ++c) keys.insert(c);
  if (language == Language::Spanish) keys.insert(kEnye);
  return keys;
}

std::string shownLetter(char32_t correct, std::string_view typed) {
  char32_t t = 0;
  if (singleLetter(typed, t) && isLetter(correct) && keyLetter(t) == keyLetter(correct)) {
    return utf8::encode(correct);
  }
  return std::string(typed);
}

std::string keyText(std::string_view text) {
  char32_t t = 0;
  if (!singleLetter(text, t) || keyLetter(t) == t) return std::string(text);
  return utf8::encode(keyLetter(t));
}

char32_t clueLetter(char32_t correct, int shift) {
  // Widened to 64 bits so that a large shift cannot overflow; surrogate codes are refused below
  // because UTF-8 cannot encode them.
  const std::int64_t code = static_cast<std::int64_t>(correct) + shift;
  if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return utf8::kReplacement;
  }
  return utf8::toUpper(static_cast<char32_t>(code));
}

}  // namespace lq::puzzle
