#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "content/chapter.h"

namespace lq::app {

// What the puzzle screen makes of one quote: the state description (as the test hooks
// see it) of the board laid out for `quote` (any bytes) with `redactNum` letters hidden,
// the game's random source seeded with `seed`, positions in canvas pixels. Every build
// must give the same text for the same arguments: the cross-build test compares them.
std::string boardReport(const content::Content& content, std::string_view quote, int redactNum,
                        std::uint32_t seed);

}  // namespace lq::app
