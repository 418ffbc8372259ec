/*
 * Turns one command line into a printed lint report and an exit status. The folder and language
 * are settled first, then the chapters are loaded, the exception list is read, the rules run and
 * excused findings are dropped. Content with load problems ends the run before the rules or the
 * exception list are touched. The load problems, the findings and the closing summary line all go
 * to `out`.
 */
#include "content/lint_command.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/command_folder.h"
#include "content/content_folder.h"
#include "content/lint_exceptions.h"
#include "content/lint_rules.h"

namespace lq::content {

namespace {

constexpr const char* kUsage =
    "usage: lumenquill-tool content lint [--language CODE] [DIR]\n"
    "  Reads every chapter of DIR (default: the game's assets/content folder, or the book of\n"
    "  the language CODE in it, assets/content/es for \"es\") in the order\n"
    "  the game opens them and names each level that breaks an editorial rule: quotes end a\n"
    "  sentence, neighbouring verses play in order, no two quotes alike, intros that keep the\n"
    "  answer back, keyboard help that steps down gently, chapters that start no easier than\n"
    "  the one before. DIR/lint-exceptions.txt lists the findings kept on purpose, each with\n"
    "  its reason. A book's language (CODE, else the one DIR is named for: \"es\") says which\n"
    "  words are function words. Exit status 0 when clean, 1 on findings, 2 on a usage error.\n";

enum class Exit { Clean = 0, Findings = 1, Usage = 2 };

int code(Exit e) {
  return static_cast<int>(e);
}

// The exception list of the folder; none when the file is absent.
lint::ExceptionList readExceptions(const std::filesystem::path& dir) {
  const std::filesystem::path file = dir / lint::kExceptionFile;
  std::error_code ec;
  // The error_code overload does not throw; a failed query returns false and so counts as an
  // absent file.
  if (!std::filesystem::exists(file, ec)) return {};
  std::ifstream in(file, std::ios::binary);
  // A file that exists but cannot be opened is reported as a problem. Treated as absent, it would
  // bring back the excused findings with no hint why.
  if (!in) return {{}, {"cannot be read"}};
  std::ostringstream text;
  text << in.rdbuf();
  return lint::parseExceptions(text.str());
}

}  // namespace

int lintCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::filesystem::path dir;
  Language language = Language::English;
  // A value here is a finished exit status, passed on unchanged; otherwise `dir` and `language`
  // are used below.
  if (const auto stop = commandFolder(args, "lint", kUsage, out, err, dir, language)) {
    return *stop;
  }

  const ContentLoad load = loadContentFolder(dir);
  if (!load.ok()) {
    for (const Problem& p : load.problems) out << describe(p) << '\n';
    out << fmt::format("content lint: {}: the content does not load ({} problem{})\n", dir.string(),
                       load.problems.size(), load.problems.size() == 1 ? "" : "s");
    return code(Exit::Findings);
  }
  const lint::ExceptionList exceptions = readExceptions(dir);
  for (const std::string& p : exceptions.problems) {
    out << fmt::format("{}: {}\n", (dir / lint::kExceptionFile).string(), p);
  }
  const std::vector<lint::Finding> findings = lint::applyExceptions(
      lint::lintChapters(load.content->chapters, language), exceptions.entries);
  for (const lint::Finding& f : findings) out << describe(f) << '\n';

  // Problems in the exception list weigh as much as findings: 0 findings and 1 malformed line give
  // a total of 1 and exit status 1.
  const std::size_t total = findings.size() + exceptions.problems.size();
  if (total == 0) {
    // At a total of 0 there is no unused-exception finding, so each entry counted here excused at
    // least one finding.
    out << fmt::format("content lint: {}: {} levels, no findings ({} kept by exception)\n",
                       dir.string(), load.content->levelCount(), exceptions.entries.size());
    return code(Exit::Clean);
  }
  out << fmt::format("content lint: {}: {} finding{}\n", dir.string(), total,
                     total == 1 ? "" : "s");
  return code(Exit::Findings);
}

}  // namespace lq::content
