#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "content/lint_rules.h"

// The reviewed exceptions to the content lint: findings a person has read and decided to
// keep, each with the reason. One per line, "CHECK CHAPTER LEVEL: REASON"; blank lines and
// lines starting with '#' are notes.
namespace lq::content::lint {

// The list's file name inside the content folder.
inline constexpr std::string_view kExceptionFile = "lint-exceptions.txt";

struct Exception {
  std::string check;
  std::string chapter;
  int level = 0;
  std::string reason;
  int line = 0;  // in the file, from 1
};

struct ExceptionList {
  std::vector<Exception> entries;
  std::vector<std::string> problems;  // "line 3: ..." for lines that are not an exception
};

ExceptionList parseExceptions(std::string_view text);

// The findings no exception excuses, then one "unused-exception" finding for each
// exception that excuses nothing, so the list cannot outlive the content it was written for.
std::vector<Finding> applyExceptions(const std::vector<Finding>& findings,
                                     const std::vector<Exception>& exceptions);

}  // namespace lq::content::lint
