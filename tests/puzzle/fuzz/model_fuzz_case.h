#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace lq::puzzle::fuzz {

// Plays one case read from arbitrary bytes on the pure puzzle model only, with no screen,
// so that a fuzzer reaches many thousands of cases a second: a quote of up to 255 arbitrary
// bytes is
// redacted with random picks taken from the bytes, laid out at a stored letter size (or at
// raw row metrics) on a canvas of any width, its fields are named, and letters, other
// characters, erases, taps and resets are played on the plain entry model. Returns what
// went wrong, or nothing.
//
// Checked: the redaction hides whole letters and counts them; the layout gives every
// non-space character one field in reading order, one clue field per hidden field, rows
// that fit and letters of a word one pitch apart; every name reads back its letter and
// position; the key restrictions never touch a hidden letter's key; after every step
// linked fields agree, shown fields keep their letter, and the level is solved exactly
// when a change made every field right; typing the right letters always solves it.
std::string runModelCase(const std::uint8_t* data, std::size_t size);

}  // namespace lq::puzzle::fuzz
