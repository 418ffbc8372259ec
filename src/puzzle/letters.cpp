#include "puzzle/letters.h"

#include <cstdint>

#include "platform/utf8.h"

namespace lq::puzzle {

std::string LetterSet::letters() const {
  std::string out;
  for (char c = 'A'; c <= 'Z'; ++c) {
    if (bits_.test(static_cast<std::size_t>(c - 'A'))) out.push_back(c);
  }
  return out;
}

char32_t clueLetter(char32_t correct, int shift) {
  const std::int64_t code = static_cast<std::int64_t>(correct) + shift;
  if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return utf8::kReplacement;
  }
  return utf8::toUpper(static_cast<char32_t>(code));
}

}  // namespace lq::puzzle
