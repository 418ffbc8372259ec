#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace lq::content {

// "lumenquill-tool content check [DIR]": checks every chapter file of DIR (by default the
// shipped content folder, see findContentDir) and prints one line per problem.
// `args` are the words after "content": {"check"} or {"check", DIR}; {"check", "--help"}
// prints the usage. Returns 0 when the content is sound, 1 when it has problems, 2 on a usage
// error (unknown words, a DIR that is no folder, no content folder found).
int checkCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace lq::content
