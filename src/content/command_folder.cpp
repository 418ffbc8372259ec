/*
 * Turns the words of a content command into the folder to work on and its language. The checks run
 * in a fixed order: the command's name, a lone help flag, the optional --language pair, then at
 * most one DIR. An empty result means `dir` is set and the caller goes on; a value means the text
 * is already printed and the value is the exit status.
 */
#include "content/command_folder.h"

#include <fmt/format.h>

#include <system_error>

#include "content/content_folder.h"

namespace lq::content {

std::optional<int> commandFolder(const std::vector<std::string>& args, std::string_view name,
                                 std::string_view usage, std::ostream& out, std::ostream& err,
                                 std::filesystem::path& dir, Language& language) {
  constexpr int kHelp = 0, kUsage = 2;
  if (args.empty() || args[0] != name) {
    err << usage;
    return kUsage;
  }
  if (args.size() == 2 && (args[1] == "--help" || args[1] == "-h")) {
    out << usage;
    return kHelp;
  }
  std::vector<std::string> rest(args.begin() + 1, args.end());
  std::optional<Language> chosen;
  if (!rest.empty() && rest[0] == "--language") {
    if (rest.size() < 2) {
      err << usage;
      return kUsage;
    }
    chosen = languageFromCode(rest[1]);
    // The round trip through languageCode accepts only the exact spelling of a code, even if
    // languageFromCode is more lenient.
    if (!chosen || languageCode(*chosen) != rest[1]) {
      err << fmt::format("content {}: \"{}\" is not the code of a language the game speaks\n", name,
                         rest[1]);
      return kUsage;
    }
    rest.erase(rest.begin(), rest.begin() + 2);
  }
  // With the pair removed, {"check", "--language", "es", "book"} leaves just {"book"}.
  if (rest.size() > 1) {
    err << usage;
    return kUsage;
  }
  if (rest.size() == 1) {
    dir = rest[0];
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
      err << fmt::format("content {}: {} is not a folder\n", name, dir.string());
      return kUsage;
    }
    // A DIR is used as given, without bookDir; --language only overrides the language its name
    // suggests.
    language = chosen.value_or(bookLanguage(dir));
    return std::nullopt;
  }
  if (const auto found = findContentDir()) {
    language = chosen.value_or(Language::English);
    dir = bookDir(*found, language);
    return std::nullopt;
  }
  err << fmt::format(
      "content {}: cannot find the content folder beside the program or in its source tree; "
      "give DIR\n",
      name);
  return kUsage;
}

std::optional<int> commandFolder(const std::vector<std::string>& args, std::string_view name,
                                 std::string_view usage, std::ostream& out, std::ostream& err,
                                 std::filesystem::path& dir) {
  Language ignored = Language::English;
  return commandFolder(args, name, usage, out, err, dir, ignored);
}

}  // namespace lq::content
