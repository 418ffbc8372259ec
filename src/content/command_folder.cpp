#include "content/command_folder.h"

#include <fmt/format.h>

#include <system_error>

#include "content/content_folder.h"

namespace lq::content {

std::optional<int> commandFolder(const std::vector<std::string>& args, std::string_view name,
                                 std::string_view usage, std::ostream& out, std::ostream& err,
                                 std::filesystem::path& dir) {
  constexpr int kHelp = 0, kUsage = 2;
  if (args.empty() || args[0] != name || args.size() > 2) {
    err << usage;
    return kUsage;
  }
  if (args.size() == 2 && (args[1] == "--help" || args[1] == "-h")) {
    out << usage;
    return kHelp;
  }
  if (args.size() == 2) {
    dir = args[1];
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
      err << fmt::format("content {}: {} is not a folder\n", name, dir.string());
      return kUsage;
    }
    return std::nullopt;
  }
  if (const auto found = findContentDir()) {
    dir = *found;
    return std::nullopt;
  }
  err << fmt::format(
      "content {}: cannot find the content folder beside the program or in its source tree; "
      "give DIR\n",
      name);
  return kUsage;
}

}  // namespace lq::content
