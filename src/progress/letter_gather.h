#pragma once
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

// The board's letter pitch for a letter size: 16 -> 20, 22 -> 22, 30 -> 30, else 0.
float pitchForSize(int sizeOfChar);

// Which letters of a row start a word, from their horizontal positions in reading order:
// a letter whose distance to the one before it is off the pitch. The first letter is
// never marked (it has no letter before it).
std::vector<bool> wordStarts(const std::vector<float>& x, float pitch);

// The packed horizontal targets of a row: letters of a word 20 apart, words 40 apart, and
// the row's middle letter (index letters / 2) at 0, or at 40 when it starts a word.
std::vector<float> packRow(const std::vector<bool>& starts);

// The height a row settles at: 250, 220, 190, ...
float rowTarget(int row);

// One step of the letter size towards 22: never past it, so a size between two whole
// steps lands on 22 rather than swinging round it.
float sizeStep(float size);

// One step of a letter sliding towards its target (4 units and the frame time, never
// past the target).
float slideStep(float current, float target, float frameTime);
// A letter this close to its target has arrived.
bool slideArrived(float current, float target);

// One step of a row moving towards its target height `target`. The row is done once it
// has reached or passed its target, or lies within 5 under it (where it used to stall).
struct RowStep {
  float height;  // the stored height after the step
  float shown;   // where the row is drawn
  bool done;
};
RowStep rowStep(float height, float target, float frameTime);

}  // namespace lq::progress::gather
