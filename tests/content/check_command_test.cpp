/*
 * Runs checkCommand with different argument lists and judges it by its exit code and by what it
 * writes to its output and error streams. Exit code 0 means sound content or a call for help, 1
 * means content with problems, and 2 means arguments it refuses. Problems and help are expected on
 * the output stream, refusals on the error stream with the output left empty. The tests go through
 * run, which gives each call streams of its own.
 */
#include "content/check_command.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <sstream>

#include "content/chapter_fixtures.h"
#include "content/chapter_table.h"

namespace lq::content {
namespace {

using testing::TempDir;
using testing::validChapter;
using testing::writeFile;

struct CommandRun {
  int code;
  std::string out;
  std::string err;
};

CommandRun run(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = checkCommand(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(ContentCheck, ShippedContentIsSound) {
  const CommandRun r = run({"check", LQ_ASSETS_CONTENT_DIR});
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  // The counts are written out here rather than taken from the chapter table, so adding or
  // removing a shipped level means changing this text too.
  EXPECT_NE(r.out.find("13 chapters, 636 levels, no problems"), std::string::npos) << r.out;
  EXPECT_EQ(r.err, "");
}

TEST(ContentCheck, WithoutDirChecksTheShippedFolder) {
  const CommandRun r = run({"check"});
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("no problems"), std::string::npos) << r.out;
}

TEST(ContentCheck, ListsEachProblemAndFails) {
  TempDir dir;
  writeFile(dir.path() / "begin.json", "[");
  nlohmann::json rise = validChapter("rise");
  // Levels are counted from 1 in messages, so index 1 here is reported as level 2.
  rise["levels"][1]["intro"] = "";
  writeFile(dir.path() / "rise.json", rise.dump());
  const CommandRun r = run({"check", dir.path().string()});
  EXPECT_EQ(r.code, 1);
  const std::string d = dir.path().string();
  EXPECT_NE(r.out.find(d + "/begin.json: is not JSON"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(d + "/rise.json, level 2, intro: is empty\n"), std::string::npos) << r.out;
  // Every other chapter the game ships is missing.
  for (std::string_view key : shippedChapters()) {
    // The two files written above exist, so they must be reported for their own contents and not
    // as missing.
    if (key == "begin" || key == "rise") continue;
    EXPECT_NE(r.out.find(d + "/" + std::string(key) + ".json: is missing\n"), std::string::npos)
        << r.out;
  }
  // One problem for begin, one for rise and one for each remaining chapter add up to the number of
  // shipped chapters; a second problem from either written file would break the sum.
  EXPECT_NE(
      r.out.find(fmt::format("content check: {}: {} problems\n", d, shippedChapters().size())),
      std::string::npos)
      << r.out;
}

struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  int code;
  const char* err;  // part of the error output

  // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
  // struct's raw bytes.
  friend void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }
};

class ContentCheckUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(ContentCheckUsage, RefusesWithExitTwo) {
  const UsageCase& c = GetParam();
  const CommandRun r = run(c.args);
  EXPECT_EQ(r.code, c.code);
  EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, ContentCheckUsage,
    ::testing::Values(
        UsageCase{"NoWords", {}, 2, "usage: lumenquill-tool content check [--language CODE] [DIR]"},
        UsageCase{"UnknownWord", {"verify"}, 2, "usage:"},
        UsageCase{"TwoFolders", {"check", "a", "b"}, 2, "usage:"},
        UsageCase{"NoSuchFolder",
                  {"check", "/nonexistent/lq"},
                  2,
                  "content check: /nonexistent/lq is not a folder"},
        UsageCase{"LanguageWithoutCode", {"check", "--language"}, 2, "usage:"},
        // Codes as the store keeps them, not the variants a locale may give.
        UsageCase{"UnknownLanguage",
                  {"check", "--language", "fr"},
                  2,
                  "\"fr\" is not the code of a language the game speaks"},
        UsageCase{
            "LocaleNotCode", {"check", "--language", "es_ES"}, 2, "\"es_ES\" is not the code"},
        UsageCase{"LanguageAndTwoFolders", {"check", "--language", "es", "a", "b"}, 2, "usage:"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContentCheck, HelpGoesToStandardOutput) {
  const CommandRun r = run({"check", "--help"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("usage: lumenquill-tool content check [--language CODE] [DIR]"),
            std::string::npos);
  EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace lq::content
