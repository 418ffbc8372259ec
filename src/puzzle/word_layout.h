#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"

// The plain rules of the word-by-word mode: the quote's words, their masking and where the
// small quote puts each character. No widgets here.
namespace lq::puzzle::wordmode {

// A row of the small quote holds twelve characters.
inline constexpr std::size_t kRowCharacters = 12;
inline constexpr float kSmallPitch = 35;
inline constexpr float kSmallRowPitch = 40;
inline constexpr float kSmallRowLimit = 400;
inline constexpr float kWordGap = 40;

struct Word {
  std::u32string text;
  std::size_t position = 0;  // of its first character in the quote, spaces counted
};

// The quote's words. Runs of spaces count as one space and spaces at either end are
// dropped, so no word is empty. A word longer than a row is split into pieces of twelve
// characters, each a word of its own: the small quote then lays it over consecutive rows
// and the large word shows one piece at a time.
std::vector<Word> quoteWords(std::u32string_view quote);

// Hides letters of a word: ten picks of a place from the first up to the one before the
// last (the only place of a one-character word); a pick on a letter A-Z hides it.
std::u32string maskWord(std::u32string_view word, Random& random);

bool hasHidden(std::u32string_view masked);

struct SmallPlace {
  float x = 0;
  float y = 0;
};

// Where every character of every word goes, from the small template's place: 35 apart,
// a word that would pass 400 starts a new row 40 lower, 40 more between words. Words must
// be at most a row long (quoteWords sees to that).
std::vector<std::vector<SmallPlace>> layoutSmallQuote(const std::vector<Word>& words);

// The x offsets of a large word of `count` fields, centred on the large template: 50
// apart, closer when the word would be wider than `width`.
std::vector<float> largeOffsets(std::size_t count, float width, float pitch = 50);

}  // namespace lq::puzzle::wordmode
