/*
 * Reads the exception list line by line and subtracts it from the lint findings. A line that is
 * not a note ends up as either an entry or a problem, and a bad line does not stop the lines after
 * it. Entries then match findings by check, chapter and level, and those that match nothing become
 * findings themselves.
 */
#include "content/lint_exceptions.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace lq::content::lint {

namespace {

// Returns a view into the argument, which must outlive it. '\r' is cut at the end because getline
// leaves it there in a file with CRLF line ends.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

bool excuses(const Exception& e, const Finding& f) {
  return e.check == f.check && e.chapter == f.chapter && e.level == f.level;
}

}  // namespace

ExceptionList parseExceptions(std::string_view text) {
  ExceptionList out;
  std::istringstream in{std::string(text)};
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    const std::string_view line = trimmed(raw);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t colon = line.find(':');
    Exception e;
    e.line = number;
    // Without a colon this takes the whole line; the check below rejects it before `colon + 1` is
    // used.
    std::istringstream head{std::string(line.substr(0, colon))};
    std::string levelText, extra;
    head >> e.check >> e.chapter >> levelText;
    const auto [end, ec] =
        std::from_chars(levelText.data(), levelText.data() + levelText.size(), e.level);
    // The number must fill the whole word: "3" passes, while "3a", "0" and a missing level fail.
    const bool levelOk =
        ec == std::errc{} && end == levelText.data() + levelText.size() && e.level > 0;
    if (colon == std::string_view::npos || !levelOk || (head >> extra)) {
      out.problems.push_back(
          fmt::format("line {}: not \"CHECK CHAPTER LEVEL: REASON\": {}", number, line));
      continue;
    }
    e.reason = std::string(trimmed(line.substr(colon + 1)));
    if (e.reason.empty()) {
      out.problems.push_back(fmt::format("line {}: the exception gives no reason", number));
      continue;
    }
    out.entries.push_back(std::move(e));
  }
  return out;
}

std::vector<Finding> applyExceptions(const std::vector<Finding>& findings,
                                     const std::vector<Exception>& exceptions) {
  std::vector<Finding> out;
  std::vector<bool> used(exceptions.size(), false);
  for (const Finding& f : findings) {
    bool excused = false;
    // There is no early exit, so duplicate entries for one finding are all marked used.
    for (std::size_t i = 0; i < exceptions.size(); ++i) {
      if (excuses(exceptions[i], f)) {
        used[i] = true;
        excused = true;
      }
    }
    if (!excused) out.push_back(f);
  }
  // These are added after the filtering, so no exception can excuse an unused-exception finding.
  for (std::size_t i = 0; i < exceptions.size(); ++i) {
    if (used[i]) continue;
    const Exception& e = exceptions[i];
    out.push_back({"unused-exception", e.chapter, e.level,
                   fmt::format("line {} excuses a {} finding that the content no longer has",
                               e.line, e.check)});
  }
  return out;
}

}  // namespace lq::content::lint
