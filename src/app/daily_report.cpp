/*
 * Turns a day key into a date, looks up that day's quote and difficulty, and writes both as JSON;
 * a key that is no date, or a day without a quote, gives "{}".
 */
#include "app/daily_report.h"

#include <nlohmann/json.hpp>

#include "daily/daily_rule.h"
#include "screens/daily_quotes.h"

namespace lq::app {

std::string dailyReport(const content::Content& content, std::int32_t dayKey) {
  const std::optional<daily::Date> day = daily::fromKey(dayKey);
  if (!day) return "{}";
  const std::vector<screens::DailyQuote> quotes = screens::dailyQuotes(content);
  const screens::DailyQuote* q = screens::dailyQuoteOf(quotes, *day);
  if (!q) return "{}";
  const daily::DayLevel level = daily::dayLevel(*day);
  nlohmann::json j;
  j["day"] = dayKey;
  j["number"] = daily::dayIndexNumber(*day);
  j["count"] = quotes.size();
  j["quote"] = q->quote;
  j["author"] = q->author;
  j["redactNum"] = level.redactNum;
  j["noOfkeysToDis"] = level.noOfkeysToDis;
  j["disApparentKeys"] = level.disApparentKeys;
  // Without an indent dump() stays on one line, escaping newlines inside the quote; keys come out
  // sorted, whatever order they were set in.
  return j.dump();
}

}  // namespace lq::app
