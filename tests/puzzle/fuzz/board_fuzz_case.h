#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace lq::puzzle::fuzz {

// Plays one case read from arbitrary bytes: settings (stored letter size, canvas width,
// letters to hide, key restrictions, clue shift), a quote of arbitrary bytes, then taps,
// key presses, Backspace, resets and size changes on the real puzzle screen, and the same
// quote through the plain entry model. Returns what went wrong, or nothing.
//
// After every step: every field of one letter shows the same text, every non-space
// character has exactly one live field with a well-formed name, and the level is solved
// exactly when a change made every field show its correct letter.
std::string runBoardCase(const std::uint8_t* data, std::size_t size);

}  // namespace lq::puzzle::fuzz
