#pragma once
#include <cstdint>
#include <optional>
#include <vector>

// Plain rules of the closing figure of a solved quote: the board's letters gathered into
// packed rows, words apart, rows stacked.
namespace lq::progress::gather {

inline constexpr float kSettledSize = 22;
inline constexpr float kNormalIncrement = 20;  // from one letter to the next in a word
inline constexpr float kSpaceIncrement = 40;   // from a word's last letter to the next word
inline constexpr float kFirstRowHeight = 250;
inline constexpr float kRowStep = 30;
// A neighbour further off the board pitch than this starts a new word.
inline constexpr float kPitchTolerance = 3;
// The letters rest on the card a moment, then every letter and every row moves at once,
// so the longest quote is as quickly settled as the shortest.
inline constexpr float kGatherDelay = 0.3f;
inline constexpr float kGatherSeconds = 0.9f;

// The board's letter pitch for a letter size: 16 -> 20, 22 -> 22, 30 -> 30, else 0.
float pitchForSize(int sizeOfChar);

// Which letters of a row start a word, from their horizontal positions in reading order:
// a letter whose distance to the one before it is off the pitch. The first letter is
// never marked (it has no letter before it).
std::vector<bool> wordStarts(const std::vector<float>& x, float pitch);

// The same from the letters' places in the quote (spaces counted), which the board's
// field names carry: a letter starts a word when a space stands between it and the letter
// before it. Only where either place is unknown does the distance rule decide.
std::vector<bool> wordStarts(const std::vector<std::optional<std::int64_t>>& places,
                             const std::vector<float>& x, float pitch);

// The packed horizontal targets of a row: letters of a word 20 apart, words 40 apart, the
// row centred on 0 (its first and last letters equally far from it).
std::vector<float> packRow(const std::vector<bool>& starts);

// The height a row settles at: 250, 220, 190, ...
float rowTarget(int row);

// One step of the letter size towards 22: never past it, so a size between two whole
// steps lands on 22 rather than swinging round it.
float sizeStep(float size);

// How far the letters and rows have come `elapsed` seconds after the set-up: 0 during the
// delay, then easing in and out to 1.
float gatherProgress(float elapsed);
// The point `progress` of the way from `from` to `to`.
float between(float from, float to, float progress);

}  // namespace lq::progress::gather
