/*
 * Turns play statistics into stored text and back, and into the rows of the statistics screen.
 * Solve times are grouped by mode and by the quote's length band, which bandOf decides both when a
 * solve is added and when the share card picks its letter size. Reading is forgiving: a damaged
 * entry is skipped or counts as 0, and the rest is still used. The unsolved boards' times are a
 * separate list, edited as text by boardTime and withBoardTime.
 */
#include "daily/statistics.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "daily/daily_play.h"
#include "platform/tr.h"
#include "progress/pref_keys.h"

namespace lq::daily {

namespace {

// The whole of `s` must be one number that fits T and is not negative. "12x" fails because parsing
// stops before the end, and an overflow fails through `ec`. `out` can already be changed when this
// returns false, so callers use it only on success.
template <class T>
bool readNumber(std::string_view s, T& out) {
  if (s.empty()) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && out >= 0;
}

// Empty pieces are kept, so "a::b" gives three and an empty text gives one; callers skip empties
// themselves. The pieces are views into `s`, which must outlive them.
std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (true) {
    const std::size_t j = s.find(sep, i);
    out.push_back(s.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i));
    if (j == std::string_view::npos) return out;
    i = j + 1;
  }
}

// Added in 64 bits so the sum itself cannot overflow, then held at the 32-bit maximum. Only the
// upper end is limited.
std::int32_t saturatingAdd(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

std::string averageText(const TimeStat& t) {
  if (t.count == 0) return "-";
  return clockText(static_cast<std::int32_t>(t.total / t.count));
}

std::string bestText(const TimeStat& t) {
  return t.count == 0 ? "-" : clockText(t.best);
}

}  // namespace

// Counts UTF-8 lead bytes, so an accented letter of two bytes counts once and "Be kind" counts 6.
// Moving the limits would leave times already stored under the old bands, since only the band's
// number is kept.
Band bandOf(std::string_view quote) {
  std::size_t n = 0;
  for (char c : quote) {
    // UTF-8 continuation bytes and spaces are not characters of their own.
    if (c != ' ' && (static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n < 50 ? Band::Short : n < 100 ? Band::Medium : Band::Long;
}

// The names are only marked for translation here; a caller translates them with the same "quote
// length" context, or the lookup misses.
std::string_view bandName(Band b) {
  switch (b) {
    case Band::Short:
      return NC_("quote length", "Short");
    case Band::Medium:
      return NC_("quote length", "Medium");
    case Band::Long:
      return NC_("quote length", "Long");
  }
  return "";
}

void PlayStats::addSolve(Mode m, std::string_view quote, std::int32_t seconds) {
  TimeStat& t = (m == Mode::Main ? main : daily)[static_cast<std::size_t>(bandOf(quote))];
  seconds = std::max<std::int32_t>(seconds, 0);
  // With no solve yet `best` is 0, which would win every comparison, so the first solve sets it
  // outright. Solves of 60 and 42 seconds give count 2, total 102 and best 42.
  t.best = t.count == 0 ? seconds : std::min(t.best, seconds);
  t.count = saturatingAdd(t.count, 1);
  t.total += seconds;
}

// From "" to "A" counts as typed, from "A" to "B" as typed and corrected, and from "A" to "" as
// corrected only.
void PlayStats::addEntry(std::string_view before, std::string_view after) {
  if (after.empty() && before.empty()) return;
  if (!after.empty()) lettersTyped = saturatingAdd(lettersTyped, 1);
  if (!before.empty() && before != after) lettersCorrected = saturatingAdd(lettersCorrected, 1);
}

TimesRead readTimes(std::string_view text) {
  TimesRead out;
  int bad = 0;
  for (std::string_view e : split(text, ' ')) {
    if (e.empty()) continue;
    const std::vector<std::string_view> f = split(e, ':');
    TimeStat t;
    std::size_t band = 0;
    // The size checks come first because the later ones index into the pieces. "m0:3:180:42" is
    // three main solves of short quotes, 180 seconds in all, best 42. "m3:..." is refused, as
    // bands run from 0 to 2, and so is a zero count with times beside it.
    const bool ok = f.size() == 4 && f[0].size() == 2 && (f[0][0] == 'm' || f[0][0] == 'd') &&
                    f[0][1] >= '0' && f[0][1] < '0' + static_cast<int>(kBands) &&
                    readNumber(f[1], t.count) && readNumber(f[2], t.total) &&
                    readNumber(f[3], t.best) && (t.count > 0 || (t.total == 0 && t.best == 0));
    if (!ok) {
      ++bad;
      continue;
    }
    // If a mode and band appear twice, the later entry replaces the earlier one.
    band = static_cast<std::size_t>(f[0][1] - '0');
    (f[0][0] == 'm' ? out.main : out.daily)[band] = t;
  }
  if (bad > 0) out.problem = std::to_string(bad) + " solve time entries could not be read";
  return out;
}

std::string writeTimes(const PlayStats& s) {
  std::string out;
  auto put = [&out](char mode, const std::array<TimeStat, kBands>& bands) {
    for (std::size_t i = 0; i < kBands; ++i) {
      const TimeStat& t = bands[i];
      // Bands without a solve are left out; readTimes gives them back as zeros.
      if (t.count == 0) continue;
      if (!out.empty()) out.push_back(' ');
      out += std::string(1, mode) + std::to_string(i) + ":" + std::to_string(t.count) + ":" +
             std::to_string(t.total) + ":" + std::to_string(t.best);
    }
  };
  put('m', s.main);
  put('d', s.daily);
  return out;
}

PlayStats loadStats(const Prefs& prefs, Log& log) {
  PlayStats s;
  const TimesRead times = readTimes(prefs.getText(keys::kStatTimes));
  if (!times.problem.empty()) log.error("statistics: " + times.problem + "; they count as none");
  s.main = times.main;
  s.daily = times.daily;
  // A negative counter is logged and read as 0, but the stored value stays until the next
  // saveStats.
  auto count = [&](std::string_view key) {
    const std::int32_t v = prefs.getInt(key, 0);
    if (v >= 0) return v;
    log.error("statistics: \"" + std::string(key) + "\" is " + std::to_string(v) +
              "; it counts as 0");
    return 0;
  };
  s.lettersTyped = count(keys::kStatLettersTyped);
  s.lettersCorrected = count(keys::kStatLettersCorrected);
  s.letterHints = count(keys::kStatLetterHints);
  s.checkHints = count(keys::kStatCheckHints);
  return s;
}

void saveStats(Prefs& prefs, const PlayStats& s) {
  prefs.setText(keys::kStatTimes, writeTimes(s));
  prefs.setInt(keys::kStatLettersTyped, s.lettersTyped);
  prefs.setInt(keys::kStatLettersCorrected, s.lettersCorrected);
  prefs.setInt(keys::kStatLetterHints, s.letterHints);
  prefs.setInt(keys::kStatCheckHints, s.checkHints);
}

// With "a:3:95" stored, theme "a" at level 3 gives 95 and at level 4 gives 0. A theme must hold no
// space or colon, since those separate entries and fields.
std::int32_t boardTime(std::string_view stored, std::string_view theme, std::int32_t level) {
  for (std::string_view e : split(stored, ' ')) {
    const std::vector<std::string_view> f = split(e, ':');
    std::int32_t l = 0, s = 0;
    if (f.size() == 3 && f[0] == theme && readNumber(f[1], l) && l == level &&
        readNumber(f[2], s)) {
      return s;
    }
  }
  return 0;
}

// Entries of other themes, and those without exactly three fields, are carried over as they stand.
// The new time goes at the end, so the order of entries can change.
std::string withBoardTime(std::string_view stored, std::string_view theme, std::int32_t level,
                          std::int32_t seconds) {
  std::string out;
  for (std::string_view e : split(stored, ' ')) {
    const std::vector<std::string_view> f = split(e, ':');
    // One board per chapter, as the kept boards: another level's time goes too.
    if (e.empty() || (f.size() == 3 && f[0] == theme)) continue;
    if (!out.empty()) out.push_back(' ');
    out += e;
  }
  if (seconds > 0) {
    if (!out.empty()) out.push_back(' ');
    out += std::string(theme) + ":" + std::to_string(level) + ":" + std::to_string(seconds);
  }
  return out;
}

std::vector<StatSection> statisticsSections(const PlayStats& s,
                                            const std::vector<ChapterCount>& chapters,
                                            const History& h, const Date& today) {
  std::vector<StatSection> out;
  StatSection solved{tr("Quotes solved"), {}};
  int all = 0, allLength = 0;
  std::array<int, 3> path{}, pathLength{};
  for (const ChapterCount& c : chapters) {
    all += c.completed;
    allLength += c.length;
    // `path` is used as an index unchecked, so it must be 0, 1 or 2.
    path[static_cast<std::size_t>(c.path)] += c.completed;
    pathLength[static_cast<std::size_t>(c.path)] += c.length;
  }
  auto ofTotal = [](int n, int of) { return std::to_string(n) + "/" + std::to_string(of); };
  solved.rows.push_back({tr("All"), ofTotal(all, allLength)});
  // In the order of the `path` numbers, so each name meets its own totals; N_ only marks the texts
  // and tr translates them below.
  const std::array<const char*, 3> paths = {N_("Dawn Path"), N_("Journey"), N_("Deen")};
  for (std::size_t i = 0; i < paths.size(); ++i) {
    solved.rows.push_back({tr(paths[i]), ofTotal(path[i], pathLength[i])});
  }
  out.push_back(std::move(solved));

  StatSection perChapter{tr("Chapters"), {}};
  for (const ChapterCount& c : chapters)
    perChapter.rows.push_back({c.title, ofTotal(c.completed, c.length)});
  out.push_back(std::move(perChapter));

  int dailySolved = 0;
  for (const DayRecord& r : h.days) dailySolved += isSolved(r.state) ? 1 : 0;
  const Streaks streak = streaks(h, today);
  out.push_back({tr("Daily quote"),
                 {{tr("Solved"), std::to_string(dailySolved)},
                  {tr("Streak"), std::to_string(streak.current)},
                  {tr("Best streak"), std::to_string(streak.best)}}});

  StatSection times{tr("Times: average, best"), {}};
  for (std::size_t i = 0; i < kBands; ++i) {
    const std::string band = trc("quote length", bandName(static_cast<Band>(i)));
    times.rows.push_back(
        {trf("{} quotes", band), averageText(s.main[i]) + ", " + bestText(s.main[i])});
  }
  for (std::size_t i = 0; i < kBands; ++i) {
    const std::string band = trc("quote length", bandName(static_cast<Band>(i)));
    times.rows.push_back(
        {trf("Daily, {}", band), averageText(s.daily[i]) + ", " + bestText(s.daily[i])});
  }
  out.push_back(std::move(times));

  out.push_back({tr("Hints and letters"),
                 {{tr("Letter hints"), std::to_string(s.letterHints)},
                  {tr("Checks"), std::to_string(s.checkHints)},
                  {tr("Letters typed"), std::to_string(s.lettersTyped)},
                  {tr("Letters corrected"), std::to_string(s.lettersCorrected)}}});
  return out;
}

}  // namespace lq::daily
