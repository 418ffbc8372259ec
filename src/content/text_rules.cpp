/*
 * Checks decoded level text and returns the reasons to refuse it, so an empty list means the text
 * passed. characterProblems puts a code point under the first kind of fault that matches it;
 * lineProblems looks at spacing and length, and quoteProblems adds length, word and letter rules
 * on top of it. quoteProblems does not look for bad characters, so a caller that wants both checks
 * has to run both. Nothing is kept between calls.
 */
#include "content/text_rules.h"

#include <fmt/format.h>

#include <bitset>

#include "platform/utf8.h"

namespace lq::content {

namespace {

bool inRange(char32_t c, char32_t lo, char32_t hi) {
  return c >= lo && c <= hi;
}

bool isControl(char32_t c) {
  return c < 0x20 || inRange(c, 0x7F, 0x9F);
}

bool isCombiningMark(char32_t c) {
  return inRange(c, 0x0300, 0x036F) || inRange(c, 0x0483, 0x0489) || inRange(c, 0x1AB0, 0x1AFF) ||
         inRange(c, 0x1DC0, 0x1DFF) || inRange(c, 0x20D0, 0x20FF) || inRange(c, 0xFE20, 0xFE2F);
}

// Characters that NFC replaces by another one (singleton decompositions). Only the ones near
// the drawn set matter: anything else is refused as not drawable anyway.
bool nfcReplaces(char32_t c) {
  return c == 0x0340 || c == 0x0341 || c == 0x0343 || c == 0x0374 || c == 0x037E || c == 0x0387 ||
         c == 0x1FEE || c == 0x1FEF || c == 0x1FFD || c == 0x2126 || c == 0x212A || c == 0x212B ||
         inRange(c, 0x1F71, 0x1F7D) || inRange(c, 0xF900, 0xFAFF) || inRange(c, 0x2F800, 0x2FA1F);
}

bool isDrawn(char32_t c) {
  if (inRange(c, 0x20, 0x7E)) return true;
  if (inRange(c, 0xA1, 0xFF)) return c != 0xAD;  // a soft hyphen would vanish on the board
  if (inRange(c, 0x0100, 0x017F)) return true;
  // NFC replaces U+0387; the other three are gaps in the Greek block with no character assigned.
  if (inRange(c, 0x0386, 0x03CE)) return c != 0x0387 && c != 0x038B && c != 0x038D && c != 0x03A2;
  if (inRange(c, 0x0400, 0x045F)) return true;
  switch (c) {
    case 0x2013:  // en dash
    case 0x2014:  // em dash
    case 0x2018:
    case 0x2019:
    case 0x201C:
    case 0x201D:
    case 0x2026:  // ellipsis
      return true;
    default:
      return false;
  }
}

std::string codePoint(char32_t c) {
  return fmt::format("U+{:04X}", static_cast<unsigned>(c));
}

}  // namespace

std::vector<std::string> characterProblems(std::u32string_view text) {
  // KindCount is no fault, it sizes the bitset; a new kind must go before it.
  enum Kind { Malformed, Control, NoBreakSpace, Combining, NotNfc, NotDrawn, KindCount };
  std::bitset<KindCount> seen;
  std::vector<std::string> out;
  // Keeps the first reason of a kind and drops later ones, so a text full of tabs yields one line.
  auto once = [&](Kind k, std::string reason) {
    if (seen[k]) return;
    seen[k] = true;
    out.push_back(std::move(reason));
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    // Positions are counted from 1 in code points, not in bytes of the file.
    const std::size_t at = i + 1;
    // The order of the tests picks the message. isDrawn would refuse these characters too, so it
    // comes last and the earlier branches can say what to do about them.
    if (c == utf8::kReplacement) {
      once(Malformed, fmt::format("{} at character {}", kMalformedUtf8, at));
    } else if (isControl(c)) {
      once(Control, fmt::format("control character {} (a tab or line break?) at character {}",
                                codePoint(c), at));
    } else if (c == 0xA0) {
      once(NoBreakSpace,
           fmt::format("no-break space at character {}: use a plain space, words are split at "
                       "plain spaces",
                       at));
    } else if (isCombiningMark(c)) {
      once(Combining, fmt::format("combining mark {} at character {}: text must be NFC, use the "
                                  "precomposed letter",
                                  codePoint(c), at));
    } else if (nfcReplaces(c)) {
      once(NotNfc, fmt::format("{} at character {} is not NFC: use the character NFC maps it to",
                               codePoint(c), at));
    } else if (!isDrawn(c)) {
      once(NotDrawn, fmt::format("character {} at character {} is not one the game can show",
                                 codePoint(c), at));
    }
  }
  return out;
}

std::vector<std::string> lineProblems(std::u32string_view text, std::size_t maxChars) {
  std::vector<std::string> out;
  if (text.empty()) {
    // Returning here matters: front() and back() below must not be called on an empty view.
    out.push_back("is empty");
    return out;
  }
  if (text.front() == U' ') out.push_back("starts with a space");
  if (text.back() == U' ') out.push_back("ends with a space");
  // Finds the first pair only. A text that begins with two spaces gets this reason as well as the
  // one for its leading space.
  const std::size_t doubled = text.find(U"  ");
  if (doubled != std::u32string_view::npos) {
    out.push_back(fmt::format("two spaces in a row at character {}", doubled + 1));
  }
  if (text.size() > maxChars) {
    out.push_back(fmt::format("has {} characters, at most {}", text.size(), maxChars));
  }
  return out;
}

std::vector<std::string> quoteProblems(std::u32string_view quote) {
  std::vector<std::string> out;
  if (quote.empty()) {
    out.push_back("is empty");
    return out;
  }
  // With npos as the limit lineProblems never reports the length, which is left to the quote's own
  // bounds below.
  for (std::string& r : lineProblems(quote, std::u32string_view::npos)) out.push_back(std::move(r));
  if (quote.size() < kQuoteMinChars) {
    out.push_back(
        fmt::format("has {} characters, a quote needs at least {}", quote.size(), kQuoteMinChars));
  } else if (quote.size() > kQuoteMaxChars) {
    out.push_back(
        fmt::format("has {} characters, at most {} fit the board", quote.size(), kQuoteMaxChars));
  }
  std::size_t start = 0;
  // Splits at each space. For "ab cd" the words end at 2 and 5, then start becomes 6, past the
  // size of 5, and the loop stops. A doubled or trailing space only gives an empty word, which
  // passes.
  while (start <= quote.size()) {
    std::size_t end = quote.find(U' ', start);
    if (end == std::u32string_view::npos) end = quote.size();
    const std::u32string_view word = quote.substr(start, end - start);
    if (word.size() > kWordMaxChars) {
      out.push_back(
          fmt::format("word \"{}\" has {} characters, the word-reveal board holds {} in a row",
                      utf8::encode(word), word.size(), kWordMaxChars));
    }
    start = end + 1;
  }
  // A quote of digits and punctuation alone would leave nothing to guess.
  if (distinctLetters(quote) == 0) out.push_back("has no letter A-Z to hide");
  return out;
}

// Uses one bit per letter, so repeats and case do not add up: "Hello, Ho" gives H, E, L and O,
// which is 4. What is not A-Z after upper-casing is ignored.
int distinctLetters(std::u32string_view quote) {
  std::bitset<26> letters;
  for (char32_t c : quote) {
    const char32_t u = utf8::toUpper(c);
    if (u >= U'A' && u <= U'Z') letters.set(u - U'A');
  }
  return static_cast<int>(letters.count());
}

}  // namespace lq::content
