/*
 * Keeps the daily quote's values in the preference store: the history of days, the latest date
 * seen and the unfinished boards. One board is current and tagged with its day, while the others
 * wait as "yyyymmdd=board" lines. bringDailyBoard swaps between the two, so it has to run before a
 * day's board is read.
 */
#include "daily/daily_store.h"

#include <charconv>
#include <map>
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
  // Shared across the runtime, so another screen that reads the same damaged entries stays quiet,
  // while different damage is logged again.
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
  // readSeen turned a nonzero value into 0, so it was no date; storing the 0 keeps later reads
  // from logging it again.
  if (seen == 0 && prefs.getInt(keys::kDailySeenDay, 0) != 0) prefs.setInt(keys::kDailySeenDay, 0);
  if (today && seenAfter(seen, *today) != seen) {
    seen = seenAfter(seen, *today);
    prefs.setInt(keys::kDailySeenDay, seen);
  }
  return seen;
}

void bringDailyBoard(Prefs& prefs, const History& h, const Date& day) {
  const std::int32_t want = toKey(day);
  const std::int32_t kept = prefs.getInt(keys::kDailyBoardDay, 0);
  if (kept == want) return;
  // yyyymmdd -> board, in day order.
  std::map<std::int32_t, std::string> aside;
  const std::string stored = prefs.getText(keys::kDailyBoards);
  std::size_t i = 0;
  while (i < stored.size()) {
    std::size_t end = stored.find('\n', i);
    if (end == std::string::npos) end = stored.size();
    const std::string line = stored.substr(i, end - i);
    i = end + 1;
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::int32_t d = 0;
    const auto [p, ec] = std::from_chars(line.data(), line.data() + eq, d);
    // The digits must run right up to the '=' and form a date, or the line is dropped.
    if (ec != std::errc() || p != line.data() + eq || !fromKey(d)) continue;
    aside[d] = line.substr(eq + 1);
  }
  const std::string current = prefs.getText(keys::kDailyBoard);
  if (!current.empty() && fromKey(kept)) aside[kept] = current;
  std::string mine;
  // Taken out before the pruning below, so the wanted day's board comes back even if that day is
  // solved or among the earliest.
  if (auto it = aside.find(want); it != aside.end()) {
    mine = std::move(it->second);
    aside.erase(it);
  }
  // Solved days go first and so use up none of the kMaxAsideBoards places; after that the earliest
  // days go, since the map is sorted by yyyymmdd.
  for (auto it = aside.begin(); it != aside.end();) {
    const DayRecord* r = h.find(it->first);
    it = r && isSolved(r->state) ? aside.erase(it) : std::next(it);
  }
  while (aside.size() > kMaxAsideBoards) aside.erase(aside.begin());
  std::string out;
  for (const auto& [d, board] : aside) {
    if (board.empty() || board.find('\n') != std::string::npos) continue;
    out += std::to_string(d) + "=" + board + "\n";
  }
  if (out != stored) prefs.setText(keys::kDailyBoards, out);
  if (mine != current) prefs.setText(keys::kDailyBoard, mine);
  prefs.setInt(keys::kDailyBoardDay, want);
}

}  // namespace lq::daily
