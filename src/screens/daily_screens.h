#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "daily/calendar_day.h"
#include "platform/object.h"
#include "platform/runtime.h"
#include "platform/screens.h"
#include "screens/daily_quotes.h"
#include "screens/theme.h"

// The daily quote's screens and its parts on the hub and the puzzle screen.
namespace lq::screens {

namespace names {
// Plays the chosen day's quote (today's unless the calendar chose one).
inline constexpr std::string_view kDaily = "daily";
// The month view of the daily quotes; it is the daily quote's chapter screen too, so the
// puzzle screen's ways back lead there.
inline constexpr std::string_view kCalendar = "dailyChapter";
inline constexpr std::string_view kStatistics = "statistics";
inline constexpr std::string_view kDailyEntry = "DailyEntry";
inline constexpr std::string_view kDailyLine = "DailyLine";
}  // namespace names

using DailyQuotes = std::shared_ptr<const std::vector<DailyQuote>>;

// Fills the level record with day `day`'s quote at its weekday's difficulty and loads the
// puzzle screen; its reward is the day's, unless the day was solved before. False (and an
// error line) when the content has no quote.
bool launchDaily(Runtime& rt, const std::vector<DailyQuote>& quotes, const daily::Date& day);

// The player's local date, or a fixed day when the clock gives none.
daily::Date localToday(Runtime& rt);

void buildCalendarScreen(ScreenObject& root);
void buildStatisticsScreen(ScreenObject& root);

// The reminder's text, telling of the daily streak when there is one.
std::string withStreak(Runtime& rt, const std::string& text);

void addDailyScreens(ScreenList& list, const content::Content& content);
// The hub's way to today's quote: one tap plays it.
void addDailyEntry(ScreenObject& root, const Palette& p);
// On the puzzle screen of a daily quote: its time, history and completed panel lines.
void addDailyPlay(ScreenObject& root);

}  // namespace lq::screens
