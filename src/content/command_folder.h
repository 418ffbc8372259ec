#pragma once
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/language.h"

namespace lq::content {

// The words of a "content NAME [--language CODE] [DIR]" command of the tool, or
// {NAME, "--help"}. Sets `dir` to DIR, or to the shipped content folder's book of the
// language (bookDir) when none is given, and `language` to CODE's language, else to the
// language DIR's folder is named for (bookLanguage); returns nothing. Otherwise prints the
// usage or the reason and returns the exit status to stop with: 0 for --help, 2 for a usage
// error (odd words, an unknown CODE, a DIR that is no folder, no shipped folder found).
std::optional<int> commandFolder(const std::vector<std::string>& args, std::string_view name,
                                 std::string_view usage, std::ostream& out, std::ostream& err,
                                 std::filesystem::path& dir, Language& language);

// The same for a command that does not need the language.
std::optional<int> commandFolder(const std::vector<std::string>& args, std::string_view name,
                                 std::string_view usage, std::ostream& out, std::ostream& err,
                                 std::filesystem::path& dir);

}  // namespace lq::content
