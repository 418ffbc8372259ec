#pragma once
#include <optional>

#include "daily/calendar_day.h"

namespace lq::daily {

// The day whose quote the daily launch plays next (a `Runtime::shared` object): the hub
// leaves it empty for today, the calendar names a past day.
struct DailyChoice {
  std::optional<Date> day;
};

// The level record's theme of a daily quote: no chapter key, so its solve marks no level.
inline constexpr const char* kDailyTheme = "daily";

}  // namespace lq::daily
