#pragma once
#include <optional>
#include <string>
#include <vector>

#include "content/chapter.h"
#include "daily/calendar_day.h"

namespace lq::screens {

struct DailyQuote {
  std::string theme;
  std::string quote;
  std::string author;
};

// The whole shipped content as the daily rule counts it: the chapter table's order, each
// chapter's levels in order, a quote met again in a later chapter (the dawn chapter
// repeats begin and rise) counted once.
std::vector<DailyQuote> dailyQuotes(const content::Content& content);

// The quote of day `d`; nothing for an empty content.
const DailyQuote* dailyQuoteOf(const std::vector<DailyQuote>& quotes, const daily::Date& d);

}  // namespace lq::screens
