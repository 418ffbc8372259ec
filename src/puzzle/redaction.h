#pragma once
#include <string>
#include <string_view>

#include "platform/random.h"
#include "puzzle/letters.h"

namespace lq::puzzle {

inline constexpr char32_t kMasked = U'*';

// The quote as the board holds it: one code point per character (malformed UTF-8 shows as
// one U+FFFD per bad byte), upper-cased where Unicode defines it.
std::u32string boardText(std::string_view authoredQuote);

// Which letters of a quote are hidden.
struct Redaction {
  std::u32string corText;       // the correct characters, spaces included
  std::u32string Redactedtext;  // corText with every hidden letter replaced by '*'
  LetterSet allText;            // the different (key) letters of the quote
  LetterSet hiddenText;         // the (key) letters chosen to be hidden
  int lengthOfQuote = 0;        // number of letter positions
  int redactednum = 0;          // number of hidden positions
};

// Hides `redactNum` different letters, every occurrence of each. Letters are chosen by
// picking positions uniformly, so a frequent letter is more likely to go. When the
// count reaches the number of letters (or of different letters), every letter is hidden;
// zero or less hides nothing. A letter is its key letter: hiding A hides every Á with it.
// Only letters the keyboard has keys for (`keys`) count; others stay shown like marks.
Redaction redact(std::u32string_view corText, int redactNum, Random& random,
                 const LetterSet& keys = keyLetters(Language::English));

}  // namespace lq::puzzle
