/*
 * Turns content problems into text: startupMessage heads the list with a count and adds describe's
 * line for each.
 */
#include "content/problem.h"

#include <fmt/format.h>

namespace lq::content {

std::string describe(const Problem& p) {
  std::string out = p.file;
  // Level 0 and an empty column drop their part, so a problem of the whole file reads "mind.json:
  // reason".
  if (p.level > 0) out += fmt::format(", level {}", p.level);
  if (!p.column.empty()) out += fmt::format(", {}", p.column);
  out += ": ";
  out += p.reason;
  return out;
}

std::string startupMessage(const std::vector<Problem>& problems) {
  std::string out = fmt::format(
      "Lumenquill cannot start: its level content has {} problem{}. Reinstall the game or fix "
      "these files:",
      problems.size(), problems.size() == 1 ? "" : "s");
  for (const Problem& p : problems) {
    out += "\n  ";
    out += describe(p);
  }
  return out;
}

}  // namespace lq::content
