/*
 * Checks one book of chapters from the command line and reports through the exit status.
 * commandFolder turns the words into a folder, or into a status to stop with; loadContentFolder
 * then loads and checks that folder as a whole. Its problems go to `out`, one line each, ahead of
 * a summary line with the counts.
 */
#include "content/check_command.h"

#include <fmt/format.h>

#include <filesystem>

#include "content/command_folder.h"
#include "content/content_folder.h"

namespace lq::content {

namespace {

constexpr const char* kUsage =
    "usage: lumenquill-tool content check [--language CODE] [DIR]\n"
    "  Checks every chapter file of DIR (default: the game's assets/content folder, or the\n"
    "  book of the language CODE in it, assets/content/es for \"es\"):\n"
    "  UTF-8 and NFC text, every column on every level, word and quote lengths, and\n"
    "  sensible numbers. Exit status 0 when sound, 1 on problems, 2 on a usage error.\n";

// The values are the exit statuses kUsage promises, so they are spelled out.
enum class Exit { Sound = 0, Problems = 1, Usage = 2 };

int code(Exit e) {
  return static_cast<int>(e);
}

}  // namespace

int checkCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::filesystem::path dir;
  // Tests for a value, not for nonzero: --help stops with 0.
  if (const auto stop = commandFolder(args, "check", kUsage, out, err, dir)) return *stop;

  const ContentLoad result = loadContentFolder(dir);
  for (const Problem& p : result.problems) out << describe(p) << '\n';
  if (result.ok()) {
    out << fmt::format("content check: {}: {} chapters, {} levels, no problems\n", dir.string(),
                       result.content->chapters.size(), result.content->levelCount());
    return code(Exit::Sound);
  }
  out << fmt::format("content check: {}: {} problem{}\n", dir.string(), result.problems.size(),
                     result.problems.size() == 1 ? "" : "s");
  return code(Exit::Problems);
}

}  // namespace lq::content
