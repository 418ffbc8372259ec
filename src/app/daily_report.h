#pragma once
#include <cstdint>
#include <string>

#include "content/chapter.h"

namespace lq::app {

// The daily quote of day `dayKey` (yyyymmdd) as one line of JSON: its number, quote,
// author and difficulty. Every build must give the same text for the same day: the
// cross-build test compares them.
std::string dailyReport(const content::Content& content, std::int32_t dayKey);

}  // namespace lq::app
