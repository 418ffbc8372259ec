/*
 * Reads and writes the stored history and applies the streak rule to it. readHistory gives days
 * sorted and without duplicates, which find, at and streaks rely on, and writeHistory turns them
 * back into text. recordSolve and recordProgress change only the History passed in, so the caller
 * has to load it before and save it after. Whether a solve counts is decided once, in recordSolve,
 * and stored as the day's state; streaks just reads that state.
 */
#include "daily/daily_history.h"
#include "platform/tr.h"

#include <algorithm>
#include <charconv>

namespace lq::daily {

namespace {

bool readInt(std::string_view s, std::int32_t& out) {
  // Nine digits at most always fit an int32. A minus sign would parse, hence the check for out >=
  // 0 below.
  if (s.empty() || s.size() > 9) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && out >= 0;
}

std::optional<DayRecord> readEntry(std::string_view e) {
  const std::size_t a = e.find(':');
  if (a == std::string_view::npos) return std::nullopt;
  const std::size_t b = e.find(':', a + 1);
  // The state is exactly one character: in "20261223:s:84" the colons are at 8 and 10.
  if (b == std::string_view::npos || b != a + 2) return std::nullopt;
  DayRecord r;
  if (!readInt(e.substr(0, a), r.day) || !fromKey(r.day)) return std::nullopt;
  const char s = e[a + 1];
  if (s != 'p' && s != 's' && s != 'l') return std::nullopt;
  // The enumerators' values are the stored letters, so changing one changes the format.
  r.state = static_cast<DayState>(s);
  if (!readInt(e.substr(b + 1), r.seconds)) return std::nullopt;
  return r;
}

}  // namespace

const DayRecord* History::find(std::int32_t day) const {
  const auto it = std::lower_bound(days.begin(), days.end(), day,
                                   [](const DayRecord& r, std::int32_t d) { return r.day < d; });
  return it != days.end() && it->day == day ? &*it : nullptr;
}

// The reference points into days and is good only until the next insertion.
DayRecord& History::at(std::int32_t day) {
  auto it = std::lower_bound(days.begin(), days.end(), day,
                             [](const DayRecord& r, std::int32_t d) { return r.day < d; });
  if (it == days.end() || it->day != day) it = days.insert(it, DayRecord{day, DayState::Open, 0});
  return *it;
}

HistoryRead readHistory(std::string_view text) {
  HistoryRead out;
  std::size_t i = 0;
  bool ordered = true;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    std::size_t end = text.find(' ', i);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view e = text.substr(i, end - i);
    i = end;
    const std::optional<DayRecord> r = readEntry(e);
    if (!r || r->state == DayState::Open) {
      out.history.unreadable.emplace_back(e);
      continue;
    }
    // Catches equal days as well as earlier ones, so the sort below runs only when the text needs
    // it.
    if (!out.history.days.empty() && out.history.days.back().day >= r->day) ordered = false;
    out.history.days.push_back(*r);
  }
  if (!ordered) {
    // Out of order or twice: the first entry of a day stands, in day order.
    std::stable_sort(out.history.days.begin(), out.history.days.end(),
                     [](const DayRecord& a, const DayRecord& b) { return a.day < b.day; });
    auto last = std::unique(out.history.days.begin(), out.history.days.end(),
                            [](const DayRecord& a, const DayRecord& b) { return a.day == b.day; });
    out.history.days.erase(last, out.history.days.end());
  }
  if (!out.history.unreadable.empty()) {
    out.problem = std::to_string(out.history.unreadable.size()) +
                  " entries could not be read and are kept as they are (first: \"" +
                  out.history.unreadable.front().substr(0, 40) + "\")";
  }
  return out;
}

std::string writeHistory(const History& h) {
  std::string out;
  out.reserve(h.days.size() * 16);
  for (const DayRecord& r : h.days) {
    // An open entry has no stored form that readEntry accepts; leaving it out loses nothing.
    if (r.state == DayState::Open) continue;
    if (!out.empty()) out.push_back(' ');
    out += std::to_string(r.day);
    out.push_back(':');
    out.push_back(static_cast<char>(r.state));
    out.push_back(':');
    out += std::to_string(r.seconds);
  }
  // Unreadable entries go after the days, wherever they stood in the text.
  for (const std::string& u : h.unreadable) {
    if (!out.empty()) out.push_back(' ');
    out += u;
  }
  return out;
}

namespace {

bool farAhead(std::int32_t seen, const Date& today) {
  const std::optional<Date> s = fromKey(seen);
  // A seen value of 0 is no date and counts as far ahead, so today replaces it.
  return !s || dayNumber(*s) > dayNumber(today) + kForgetAhead;
}

}  // namespace

std::int32_t seenAfter(std::int32_t seen, const Date& today) {
  const std::int32_t key = toKey(today);
  // Keys compare in date order. With today 20261223, a seen 20261230 is kept, but 20261231 is
  // eight days ahead and gives way to today.
  return key > seen || farAhead(seen, today) ? key : seen;
}

SolveResult recordSolve(History& h, const Date& day, const Date& today, std::int32_t seen,
                        std::int32_t seconds) {
  DayRecord& r = h.at(toKey(day));
  // A solved day keeps its first time and state, and the empty result tells the caller that no
  // reward is due.
  if (isSolved(r.state)) return {};
  const bool ownDay = day == today && (toKey(today) >= seen || farAhead(seen, today));
  r.state = ownDay ? DayState::Solved : DayState::SolvedLate;
  r.seconds = std::max<std::int32_t>(seconds, 0);
  return {true, ownDay};
}

void recordProgress(History& h, const Date& day, std::int32_t seconds) {
  DayRecord& r = h.at(toKey(day));
  // Playing a solved day again must not turn it back into a started one.
  if (isSolved(r.state)) return;
  r.state = DayState::Started;
  // The stored time never goes down, even if a caller passes a smaller one.
  r.seconds = std::max<std::int32_t>(seconds, r.seconds);
}

Streaks streaks(const History& h, const Date& today) {
  Streaks s;
  std::int32_t run = 0;
  std::int32_t previous = 0;  // day number of the run's last day
  std::int32_t lastCounted = 0;
  bool any = false;
  for (const DayRecord& r : h.days) {
    // Late days are passed over, so they leave a gap that ends the run.
    if (r.state != DayState::Solved) continue;
    const std::int32_t n = dayNumber(*fromKey(r.day));
    // Day numbers, not keys, make 31 December and 1 January neighbours.
    run = any && n == previous + 1 ? run + 1 : 1;
    previous = lastCounted = n;
    any = true;
    s.best = std::max(s.best, run);
  }
  // Here run belongs to the latest counted day. With days 20, 21 and 23 solved, best is 2; current
  // is 1 on the 24th and 0 from the 25th.
  if (any && lastCounted >= dayNumber(today) - 1) s.current = run;
  return s;
}

std::string reminderText(const Streaks& s, const std::string& plain) {
  if (s.current <= 0) return plain;
  const std::string days = s.current == 1 ? "1 day" : std::to_string(s.current) + " days";
  return trf("Your daily streak is {}. Today's quote is waiting!", days);
}

}  // namespace lq::daily
