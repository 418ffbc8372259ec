/*
 * Cuts a quote into words of at most twelve characters, masks their letters and computes where
 * characters stand. Positions count single spaces, so they index the quote after its spaces are
 * normalised, not the raw text.
 */
#include "puzzle/word_layout.h"

#include <algorithm>

namespace lq::puzzle::wordmode {

std::vector<Word> quoteWords(std::u32string_view quote) {
  std::vector<Word> words;
  std::size_t position = 0;  // in the quote with single spaces
  std::size_t i = 0;
  while (i < quote.size()) {
    if (quote[i] == U' ') {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < quote.size() && quote[end] != U' ') ++end;
    if (!words.empty()) ++position;  // the one space before this word
    for (std::size_t piece = i; piece < end; piece += kRowCharacters) {
      const std::size_t n = std::min(kRowCharacters, end - piece);
      words.push_back({std::u32string(quote.substr(piece, n)), position});
      // Pieces of one long word follow without a gap: 14 characters from 0 give pieces at 0 and
      // 12, and the next word starts at 15.
      position += n;
    }
    i = end;
  }
  return words;
}

std::u32string maskWord(std::u32string_view word, Random& random) {
  std::u32string masked(word);
  if (masked.empty()) return masked;
  const int last = static_cast<int>(masked.size()) - 1;
  for (int pick = 0; pick < 10; ++pick) {
    // Picks may repeat or land on a hidden place, so fewer than ten letters can go, even none.
    const int at = std::clamp(random.range(0, last), 0, last);
    char32_t& c = masked[static_cast<std::size_t>(at)];
    if (c >= U'A' && c <= U'Z') c = U'*';
  }
  return masked;
}

bool hasHidden(std::u32string_view masked) {
  return masked.find(U'*') != std::u32string_view::npos;
}

std::vector<std::vector<SmallPlace>> layoutSmallQuote(const std::vector<Word>& words) {
  std::vector<std::vector<SmallPlace>> out;
  out.reserve(words.size());
  float x = 0, y = 0;
  for (const Word& w : words) {
    // After a five-letter word x is 175 + 40 = 215: a six-letter word ends at 390 and stays, a
    // seven-letter one would reach 425 and wraps.
    const float last = kSmallPitch * static_cast<float>(w.text.size() - 1);
    // Starting again on a new row is what placing one character at a time would come to.
    if (x != 0 && x + last > kSmallRowLimit) {
      x = 0;
      y -= kSmallRowPitch;
    }
    std::vector<SmallPlace>& places = out.emplace_back();
    places.reserve(w.text.size());
    for (std::size_t i = 0; i < w.text.size(); ++i) {
      places.push_back({x, y});
      x += kSmallPitch;
    }
    if (x != 0) x += kWordGap;
  }
  return out;
}

std::vector<float> largeOffsets(std::size_t count, float width, float pitch) {
  std::vector<float> out;
  if (count == 0) return out;
  // Ten fields in a width of 440 get a step of 44 instead of 50, and the first stands at -198.
  const float step = count > 1 ? std::min(pitch, width / static_cast<float>(count)) : pitch;
  const float first = -step * static_cast<float>(count - 1) / 2;
  for (std::size_t i = 0; i < count; ++i) out.push_back(first + step * static_cast<float>(i));
  return out;
}

}  // namespace lq::puzzle::wordmode
