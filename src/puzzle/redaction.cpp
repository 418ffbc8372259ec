#include "puzzle/redaction.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/utf8.h"

namespace lq::puzzle {

std::u32string boardText(std::string_view authoredQuote) {
  std::u32string text = utf8::decode(authoredQuote);
  for (char32_t& c : text) c = utf8::toUpper(c);
  return text;
}

namespace {

int hideEvery(std::u32string& text, char32_t letter) {
  int replaced = 0;
  for (char32_t& c : text) {
    if (c != kMasked && keyLetter(c) == letter) {
      c = kMasked;
      ++replaced;
    }
  }
  return replaced;
}

// Position of the first letter still shown at or after `from`, wrapping; there is one
// whenever fewer letters are hidden than the quote has.
std::size_t firstShownLetter(const std::u32string& text, std::size_t from, const LetterSet& keys) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    const std::size_t i = (from + k) % text.size();
    if (keys.contains(text[i])) return i;
  }
  return text.size();
}

}  // namespace

Redaction redact(std::u32string_view corText, int redactNum, Random& random,
                 const LetterSet& keys) {
  Redaction r;
  r.corText = std::u32string(corText);
  r.Redactedtext = r.corText;
  for (char32_t c : r.corText) {
    if (keys.contains(c)) {
      ++r.lengthOfQuote;
      r.allText.insert(c);
    }
  }
  const int distinct = r.allText.size();

  if (redactNum < r.lengthOfQuote && redactNum < distinct) {
    // Random::range takes int; a quote longer than that picks among its first INT_MAX
    // positions, which still reaches letters.
    const int n = static_cast<int>(std::min<std::size_t>(r.Redactedtext.size(), INT_MAX));
    // With a fair source each pick finds a letter with probability at least 1/n, so this
    // many misses in a row only happens with a broken (or scripted) source; then the next
    // shown letter is taken so the board is still built.
    const std::int64_t missLimit = 64 * static_cast<std::int64_t>(n) + 64;
    std::int64_t misses = 0;
    int chosen = 0;
    while (chosen < redactNum) {
      const int pick = random.range(0, n);
      std::size_t at = r.Redactedtext.size();
      if (pick >= 0 && pick < n && keys.contains(r.Redactedtext[static_cast<std::size_t>(pick)])) {
        at = static_cast<std::size_t>(pick);
      } else if (++misses >= missLimit) {
        at = firstShownLetter(r.Redactedtext, pick >= 0 && pick < n ? pick : 0, keys);
        if (at == r.Redactedtext.size()) break;  // nothing left to hide
      } else {
        continue;
      }
      misses = 0;
      const char32_t letter = keyLetter(r.Redactedtext[at]);
      r.hiddenText.insert(letter);
      r.redactednum += hideEvery(r.Redactedtext, letter);
      ++chosen;
    }
  } else {
    for (char32_t& c : r.Redactedtext) {
      if (keys.contains(c)) {
        r.hiddenText.insert(c);
        c = kMasked;
      }
    }
    r.redactednum = r.lengthOfQuote;
  }
  return r;
}

}  // namespace lq::puzzle
