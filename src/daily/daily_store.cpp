#include "daily/daily_store.h"

#include <string>

#include "platform/platform.h"
#include "progress/pref_keys.h"

namespace lq::daily {

History loadHistory(const Prefs& prefs, Log& log) {
  HistoryRead read = readHistory(prefs.getText(keys::kDailyDays));
  if (!read.problem.empty()) log.error("daily history: " + read.problem);
  return std::move(read.history);
}

namespace {

// The unreadable entries last named in this run.
struct NamedHistory {
  std::string text;
};

}  // namespace

History loadHistory(Runtime& rt) {
  Platform& p = rt.platform();
  const std::string text = p.prefs.getText(keys::kDailyDays);
  HistoryRead read = readHistory(text);
  auto& named = rt.shared<NamedHistory>();
  std::string damaged;
  for (const std::string& u : read.history.unreadable) damaged += u + ' ';
  if (!read.problem.empty() && named.text != damaged) {
    p.log.error("daily history: " + read.problem);
    named.text = std::move(damaged);
  }
  return std::move(read.history);
}

void saveHistory(Prefs& prefs, const History& h) {
  prefs.setText(keys::kDailyDays, writeHistory(h));
}

std::int32_t readSeen(const Prefs& prefs, Log& log) {
  const std::int32_t seen = prefs.getInt(keys::kDailySeenDay, 0);
  if (seen == 0 || fromKey(seen)) return seen;
  log.error("daily: the latest date seen (" + std::to_string(seen) +
            ") is no date; it counts as never written");
  return 0;
}

std::int32_t noteSeen(Prefs& prefs, Log& log, std::optional<Date> today) {
  std::int32_t seen = readSeen(prefs, log);
  if (seen == 0 && prefs.getInt(keys::kDailySeenDay, 0) != 0) prefs.setInt(keys::kDailySeenDay, 0);
  if (today && seenAfter(seen, *today) != seen) {
    seen = seenAfter(seen, *today);
    prefs.setInt(keys::kDailySeenDay, seen);
  }
  return seen;
}

}  // namespace lq::daily
