#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace lq::content {

// "lumenquill-tool content lint [DIR]": loads the chapter files of DIR (by default the
// shipped content folder) and runs the editorial rules of lint_rules.h over them, minus the
// reviewed exceptions of DIR's lint-exceptions.txt. Prints one line per finding: the check,
// the chapter, the level and the reason. `args` are the words after "content": {"lint"} or
// {"lint", DIR}. Returns 0 with no findings, 1 with findings or content that does not load
// (its problems printed), 2 on a usage error.
int lintCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace lq::content
