#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "scripture/translation.h"

namespace lq::scripture {

// "lumenquill-tool content verify [DIR]": compares every level of every chapter file of DIR
// (by default the shipped content folder) with its source in `library` and prints one line
// per level that does not match. `args` are the words after "content": {"verify"} or
// {"verify", DIR}. Returns 0 when every quote matches, 1 when some do not or a file does not
// load, 2 on a usage error or when a text the content names cannot be read.
int verifyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  Library& library);

}  // namespace lq::scripture
