/*
 * Flattens the shipped chapters into one list of distinct quotes and picks a day's entry by its
 * index there, so the list's order and length decide which quote a day gets.
 */
#include "screens/daily_quotes.h"

#include <unordered_set>

#include "daily/daily_rule.h"
#include "progress/chapters.h"

namespace lq::screens {

std::vector<DailyQuote> dailyQuotes(const content::Content& content) {
  std::vector<DailyQuote> out;
  std::unordered_set<std::string> seen;
  for (const Chapter& c : kChapters) {
    const content::Chapter* chapter = content.find(c.key);
    if (!chapter) continue;
    for (const content::Level& level : chapter->levels) {
      if (level.quote.empty() || !seen.insert(level.quote).second) continue;
      out.push_back({std::string(c.key), level.quote, level.author});
    }
  }
  return out;
}

const DailyQuote* dailyQuoteOf(const std::vector<DailyQuote>& quotes, const daily::Date& d) {
  const std::optional<std::size_t> i = daily::quoteOfDay(d, quotes.size());
  // Points into `quotes`, so it holds only while that vector lives unchanged.
  return i ? &quotes[*i] : nullptr;
}

}  // namespace lq::screens
