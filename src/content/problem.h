#pragma once
#include <string>
#include <vector>

namespace lq::content {

// One thing wrong with the content, named precisely enough to find and fix it.
struct Problem {
  std::string file;    // the chapter file as given, "assets/content/mind.json"
  int level = 0;       // counted from 1 like the game's level numbers; 0: the file as a whole
  std::string column;  // "quotes", "redactNum" ...; empty when the problem is not one column's
  std::string reason;

  friend bool operator==(const Problem&, const Problem&) = default;
};

// "mind.json, level 12, quotes: word "x" has 13 characters ..."
std::string describe(const Problem& p);

// The message the game shows and logs when it refuses to start: one line saying why, then one
// line per problem.
std::string startupMessage(const std::vector<Problem>& problems);

}  // namespace lq::content
