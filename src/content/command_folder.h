#pragma once
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace lq::content {

// The words of a "content NAME [DIR]" command of the tool: {NAME} or {NAME, DIR}, or
// {NAME, "--help"}. Sets `dir` to DIR, or to the shipped content folder when none is given,
// and returns nothing; otherwise prints the usage or the reason and returns the exit status
// to stop with: 0 for --help, 2 for a usage error (odd words, a DIR that is no folder, no
// shipped folder found).
std::optional<int> commandFolder(const std::vector<std::string>& args, std::string_view name,
                                 std::string_view usage, std::ostream& out, std::ostream& err,
                                 std::filesystem::path& dir);

}  // namespace lq::content
