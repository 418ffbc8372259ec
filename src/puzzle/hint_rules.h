#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/random.h"

// What the two hints cost and when they are refused, apart from the board.
namespace lq::puzzle {

inline constexpr std::int32_t kLetterHintCost = 30;
inline constexpr std::int32_t kRevealHintCost = 60;
// The reveal hint shows confirmed and wrong letters this long before it empties the wrong.
inline constexpr float kRevealHighlightSeconds = 1.5f;

enum class HintOutcome { Given, NotEnoughCoins, NothingToCheck };

HintOutcome letterHintOutcome(std::int32_t coins);
// Nothing filled is told first, and costs nothing whatever the balance.
HintOutcome revealHintOutcome(bool anyLetterFilled, std::int32_t coins);

// Where the letter hint starts looking for an empty field: uniform in 0 .. n-2 (0 for a
// board of one field or none).
std::size_t letterHintStart(Random& random, std::size_t fieldCount);

// The letters the roll passes through before it settles on `correct`: 'A' up to, not
// including, the correct letter's key ("ABC" for 'D', "ABCD" for 'É', 'A'..'N' for 'Ñ',
// nothing for 'A', 'Á' or anything that is no letter).
std::u32string rollLetters(char32_t correct);

}  // namespace lq::puzzle
