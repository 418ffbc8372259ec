#pragma once
#include <cstdint>
#include <optional>

#include "daily/calendar_day.h"
#include "daily/daily_history.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/runtime.h"

// The daily quote's values in the store.
namespace lq::daily {

// The history under "dailyDays"; an entry that cannot be read is named in one error line
// and kept as it stands.
History loadHistory(const Prefs& prefs, Log& log);
void saveHistory(Prefs& prefs, const History& h);
// The same, naming a damaged history once per run however many screens read it.
History loadHistory(Runtime& rt);

// The latest date seen (yyyymmdd, 0 for none). A stored value that is no date is named in
// an error line and counts as never written.
std::int32_t readSeen(const Prefs& prefs, Log& log);
// The latest date seen, brought up to `today` (and stored) when today is later. A stored
// value that is no date is named in an error line and counts as never written.
std::int32_t noteSeen(Prefs& prefs, Log& log, std::optional<Date> today);

// Makes "dailyBoard" the kept board of day `day` before its quote is played: the board kept
// there for another day is put aside in "dailyBoards", and `day`'s own comes back from it,
// so starting one day never loses another day's letters. Boards of solved days and all but
// the latest kMaxAsideBoards are dropped.
inline constexpr std::size_t kMaxAsideBoards = 31;
void bringDailyBoard(Prefs& prefs, const History& h, const Date& day);

}  // namespace lq::daily
