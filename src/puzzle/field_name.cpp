#include "puzzle/field_name.h"

#include "platform/utf8.h"
#include "puzzle/letters.h"

namespace lq::puzzle {

namespace {
// Byte length of the first `count` code points; names are always encoded by us, so a
// code point starts at every byte that is not a continuation byte.
std::size_t prefixBytes(std::string_view s, int count) {
  std::size_t i = 0;
  for (int k = 0; k < count && i < s.size(); ++k) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}
}  // namespace

std::string fieldName(char32_t masked, char32_t correct, std::size_t position) {
  std::string name;
  utf8::append(name, masked);
  utf8::append(name, correct);
  name += std::to_string(position);
  return name;
}

std::string hyphenName(std::string_view displacedName) {
  std::string name(displacedName);
  name += '-';
  return name;
}

std::string letterKey(std::string_view name) {
  const std::size_t first = prefixBytes(name, 1);
  std::string key(name.substr(0, first));
  const char32_t correct = correctCharacter(name);
  const char32_t folded = keyLetter(correct);
  if (folded == correct || prefixBytes(name, 2) == first) {
    key += name.substr(first, prefixBytes(name, 2) - first);
  } else {
    utf8::append(key, folded);
  }
  return key;
}

char32_t correctCharacter(std::string_view name) {
  const std::size_t first = prefixBytes(name, 1);
  const std::size_t second = prefixBytes(name, 2);
  if (second == first) return utf8::kReplacement;
  // The solve check asks this of every field after every change: no decoding of the
  // whole name, no allocation.
  char32_t cp = 0;
  const std::string_view piece = name.substr(first, second - first);
  return utf8::decodeAt(piece, 0, cp) == piece.size() ? cp : utf8::kReplacement;
}

std::optional<std::int64_t> positionNumber(std::string_view name) {
  const std::string_view digits = name.substr(prefixBytes(name, 2));
  std::int64_t value = 0;
  std::size_t used = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') break;
    if (value > (INT64_MAX - 9) / 10) return std::nullopt;
    value = value * 10 + (c - '0');
    ++used;
  }
  if (used == 0) return std::nullopt;
  return value;
}

}  // namespace lq::puzzle
