/*
 * Runs the content check over a folder of chapter files and turns the result into printed lines
 * and an exit status. The folder comes from the arguments, its files are loaded in sorted order,
 * and each level goes through verifyLevel with the shared library. Load problems and level faults
 * pass through one report function, whose count decides between status 0 and 1.
 */
#include "scripture/verify_command.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "content/chapter_loader.h"
#include "content/command_folder.h"
#include "content/problem.h"
#include "scripture/verify.h"

namespace lq::scripture {

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: lumenquill-tool content verify [--language CODE] [DIR]\n"
    "  Compares every quote of DIR's chapter files (default: the game's assets/content\n"
    "  folder, or the book of the language CODE in it, assets/content/es for \"es\") with\n"
    "  the verse its source names, in the translation it names, using the texts Debian\n"
    "  packages (bible-kjv, sword-text-web, sword-text-sparv). Exit status 0 when every quote\n"
    "  matches, 1 when one does not, 2 on a usage error or a text that cannot be read.\n";

enum class Exit { Sound = 0, Problems = 1, Usage = 2 };

int code(Exit e) {
  return static_cast<int>(e);
}

// Looks only at the folder itself, not at subfolders. The error_code forms keep a missing folder
// from throwing: the list comes back empty, which verifyCommand reports as a problem. Directory
// order is unspecified, so sorting keeps the report in the same order from run to run.
std::vector<fs::path> chapterFiles(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() == ".json") files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int verifyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  Library& library) {
  fs::path dir;
  // A value here means the command is already answered, and it becomes the exit status; otherwise
  // dir names the folder to check.
  if (const auto stop = content::commandFolder(args, "verify", kUsage, out, err, dir)) {
    return *stop;
  }

  const std::vector<fs::path> files = chapterFiles(dir);
  std::size_t problems = 0, levels = 0;
  auto report = [&](const content::Problem& p) {
    out << content::describe(p) << '\n';
    ++problems;
  };
  if (files.empty()) report({dir.string(), 0, {}, "holds no chapter files"});
  for (const fs::path& file : files) {
    // A file that fails the content check cannot be trusted to say what it quotes.
    const content::ChapterLoad load = content::loadChapterFile(file);
    for (const content::Problem& p : load.problems) report(p);
    if (!load.chapter) continue;
    for (std::size_t i = 0; i < load.chapter->levels.size(); ++i) {
      const LevelVerdict verdict = verifyLevel(load.chapter->levels[i], library);
      // One unreadable text ends the whole run with status 2 and no summary line. Problems printed
      // before it stay on out.
      if (!verdict.unavailable.empty()) {
        err << "content verify: " << verdict.unavailable << '\n';
        return code(Exit::Usage);
      }
      for (const LevelFault& f : verdict.faults) {
        // Levels are numbered from 1 in the report, so index 0 prints as level 1.
        report({file.string(), static_cast<int>(i) + 1, f.column, f.reason});
      }
      // Counts levels with faults too, but the number is printed only when there were no problems.
      ++levels;
    }
  }
  if (problems == 0) {
    out << fmt::format("content verify: {}: {} levels, every quote matches its source\n",
                       dir.string(), levels);
    return code(Exit::Sound);
  }
  out << fmt::format("content verify: {}: {} problem{}\n", dir.string(), problems,
                     problems == 1 ? "" : "s");
  return code(Exit::Problems);
}

}  // namespace lq::scripture
