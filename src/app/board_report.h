#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "content/chapter.h"
#include "platform/language.h"

namespace lq::app {

// What the puzzle screen makes of one quote: the state description (as the test hooks
// see it) of the board laid out for `quote` (any bytes) with `redactNum` letters hidden,
// the game's random source seeded with `seed`, positions in canvas pixels. Every build
// must give the same text for the same arguments: the cross-build test compares them. The
// quote is played as `language`'s (its letters and keyboard).
std::string boardReport(const content::Content& content, std::string_view quote, int redactNum,
                        std::uint32_t seed, Language language = Language::English);

}  // namespace lq::app
