/*
 * Converts between UTF-8 bytes and code points and upper-cases text. One strict reader accepts or
 * rejects the sequence at a byte; the decoding side turns a rejection into U+FFFD and steps one
 * byte, while the validating side stops there. Upper-casing text decodes it, maps each code point
 * and encodes the result again.
 */
#include "platform/utf8.h"

namespace lq::utf8 {

namespace {
// Length of a well-formed sequence starting at s[i], or 0 if there is none.
std::size_t sequenceAt(std::string_view s, std::size_t i, char32_t& out) {
  // The caller must pass i < s.size(), as the first byte is read unchecked.
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    out = b0;
    return 1;
  }
  std::size_t len = 0;
  char32_t cp = 0;
  char32_t min = 0;
  // Starts at C2 because C0 and C1 could only begin overlong forms of ASCII.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  // Checked before the loop, so a sequence cut off by the end of the text is never read past it.
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  // The lead byte alone does not rule these out: E0 80 80 gives 0, below its minimum of 0x800, and
  // F4 90 80 80 gives 0x110000.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  out = cp;
  return len;
}
}  // namespace

std::size_t decodeAt(std::string_view text, std::size_t at, char32_t& out) {
  const std::size_t n = sequenceAt(text, at, out);
  if (n > 0) return n;
  out = kReplacement;
  return 1;
}

std::u32string decode(std::string_view text) {
  std::u32string out;
  // Enough for any input, since each code point uses at least one byte.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    i += decodeAt(text, i, cp);
    out.push_back(cp);
  }
  return out;
}

bool isValid(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    // Asks the strict reader, because after decodeAt a genuine U+FFFD in the text would look the
    // same as a malformed byte.
    const std::size_t n = sequenceAt(text, i, cp);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::optional<std::size_t> firstMalformed(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const std::size_t n = sequenceAt(text, i, cp);
    if (n == 0) return i;
    i += n;
  }
  return std::nullopt;
}

void append(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    // U+00E9 gives 0xC0 | 0x03 = C3, then 0x80 | 0x29 = A9.
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string encode(char32_t cp) {
  std::string s;
  append(s, cp);
  return s;
}

std::string encode(std::u32string_view cps) {
  std::string s;
  s.reserve(cps.size());
  for (char32_t c : cps) append(s, c);
  return s;
}

std::size_t length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    char32_t cp = 0;
    i += decodeAt(text, i, cp);
  }
  return count;
}

// The order of the tests matters: 0x131 has to be caught before the pair rule, which would turn it
// into 0x130.
char32_t toUpper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c < 0x80) return c;
  // Latin-1: à..þ except ÷; ÿ -> Ÿ.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  if (c == 0xB5) return 0x39C;
  // Dotless i and long s upper-case to plain ASCII letters.
  if (c == 0x131) return 'I';
  if (c == 0x17F) return 'S';
  // Latin Extended-A pairs (even upper, odd lower), with the few odd-upper stretches.
  if (c >= 0x100 && c <= 0x137) return (c & 1) ? c - 1 : c;
  // Here the odd code is the capital, so 0x13A becomes 0x139. 0x138 and 0x149 lie between the
  // stretches and stay as they are.
  if (c >= 0x139 && c <= 0x148) return (c & 1) ? c : c - 1;
  if (c >= 0x14A && c <= 0x177) return (c & 1) ? c - 1 : c;
  if (c == 0x17A || c == 0x17C || c == 0x17E) return c - 1;
  // Greek.
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
  // Final sigma shares the capital of the ordinary one; subtracting 32 would give 0x3A2, which is
  // no letter.
  if (c == 0x3C2) return 0x3A3;
  if (c == 0x3AC) return 0x386;
  // The accented vowels sit at other distances from their capitals: 0x3AD - 37 = 0x388, and below
  // 0x3CD - 63 = 0x38E.
  if (c >= 0x3AD && c <= 0x3AF) return c - 37;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 63;
  // Cyrillic.
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

std::string toUpper(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : decode(text)) append(out, toUpper(c));
  return out;
}

}  // namespace lq::utf8
