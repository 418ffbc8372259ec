/*
 * Drives runTool() inside the test process on a temporary store and checks the exit code, both
 * outputs and what is left in the database. run() puts the test's own data folder before the
 * arguments and passes them to runRaw(), which captures the streams in strings. Seeding and
 * inspection go round the tool: they open the same prefs.db through SqlitePrefs for one call, so
 * the tests compare saved state. The codes expected are 0 for success, 1 for a failed operation, 2
 * for a usage error and 3 for a missing key.
 */
#include "tool/tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <sstream>

#include "backends/sqlite/sqlite_prefs.h"
#include "lq_version.h"
#include "store/recording_log.h"
#include "store/store_test_util.h"
#include "store/temp_dir.h"
#include "tool/value_text.h"

namespace lq::tool {
namespace {

using lq::testing::readBytes;
using lq::testing::RecordingLog;
using lq::testing::TempDir;
using lq::testing::writeBytes;

struct ToolRun {
  int code;
  std::string out;
  std::string err;
};

class ToolTest : public ::testing::Test {
 protected:
  // Runs the tool on this test's data folder.
  ToolRun run(std::vector<std::string> args) {
    // The option goes first, so {"prefs", "list"} becomes {"--data-dir", folder, "prefs", "list"}.
    // The tool must therefore accept it ahead of the command.
    args.insert(args.begin(), {"--data-dir", dir_.path().string()});
    return runRaw(args);
  }
  // The default env names no data folder, as NoDataFolderKnownFails relies on, so a run without
  // --data-dir cannot fall back on the folder of whoever runs the tests.
  ToolRun runRaw(const std::vector<std::string>& args, sqlite::DataDirEnv env = {}) {
    std::ostringstream out;
    std::ostringstream err;
    int code = runTool(args, {out, err, std::move(env)});
    return {code, out.str(), err.str()};
  }
  std::filesystem::path file() const { return dir_ / "prefs.db"; }
  // The store as the game would open it.
  std::vector<PrefEntry> stored() {
    RecordingLog log;
    return sqlite::SqlitePrefs(file(), log).entries();
  }
  // Fills the store without using `prefs set`, so a fault in that command does not upset the tests
  // of the others. persistNow() comes last so the entries are saved before the tool opens the same
  // file.
  void seed(const std::vector<PrefEntry>& entries) {
    RecordingLog log;
    sqlite::SqlitePrefs prefs(file(), log);
    for (const auto& e : entries) prefs.set(e.key, e.value);
    prefs.persistNow();
  }
  // An absent key gives nullopt, which keeps it apart from a key that holds an empty text.
  std::optional<PrefValue> storedValue(std::string_view key) {
    RecordingLog log;
    return sqlite::SqlitePrefs(file(), log).find(key);
  }

  TempDir dir_;
};

// The seeded 35 shows that the 200 comes from the reset. beginlock must keep its seeded value,
// while mindlock, absent before, must be written as "locked".
TEST_F(ToolTest, FullResetSetsCoinsAndTrialsAndKeepsBeginLock) {
  seed({{"coins", std::int32_t{35}}, {"beginlock", std::string("unlocked")}});
  ToolRun reset = run({"reset", "full"});
  EXPECT_EQ(reset.code, 0) << reset.err;
  EXPECT_EQ(reset.err, "");
  EXPECT_EQ(run({"prefs", "get", "coins"}).out, "200\n");
  EXPECT_EQ(run({"prefs", "get", "trials"}).out, "1000\n");
  EXPECT_EQ(run({"prefs", "get", "beginlock"}).out, "unlocked\n");
  EXPECT_EQ(run({"prefs", "get", "mindlock"}).out, "locked\n");
}

// Standard output stays empty for a missing key, so a script that reads it cannot take the message
// for a value.
TEST_F(ToolTest, GetOfAMissingKeyExitsThreeAndNamesIt) {
  ToolRun r = run({"prefs", "get", "coins"});
  EXPECT_EQ(r.code, 3);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("\"coins\""), std::string::npos) << r.err;
}

// One `prefs set` call and its outcome. A nullopt in stored means the call must leave "k" absent.
// An empty errPart is found at position 0 of any text, so the rows that succeed make no claim
// about warnings.
struct SetCase {
  const char* name;
  std::vector<std::string> args;
  int code;
  std::optional<PrefValue> stored;  // what "k" holds afterwards
  const char* errPart;
};

class ToolSetTest : public ToolTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(ToolSetTest, StoresOrRefuses) {
  const auto& c = GetParam();
  std::vector<std::string> args = {"prefs", "set"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  ToolRun r = run(args);
  EXPECT_EQ(r.code, c.code) << r.err;
  EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
  auto got = storedValue("k");
  ASSERT_EQ(got.has_value(), c.stored.has_value());
  if (got) {
    // The kinds must agree before std::get<float> below, which throws on another kind. Floats are
    // then compared by their bits because -0.0f == 0.0f is true, and FloatNegativeZero has to
    // notice a lost sign.
    ASSERT_EQ(got->index(), c.stored->index());
    if (const auto* f = std::get_if<float>(&*got)) {
      EXPECT_EQ(std::bit_cast<std::uint32_t>(*f),
                std::bit_cast<std::uint32_t>(std::get<float>(*c.stored)));
    } else {
      EXPECT_EQ(*got, *c.stored);
    }
  }
}

// The int rows sit on the edge of the range: -2147483648 is the smallest 32-bit value, and
// 2147483648 is one above the largest. 1e39 is a valid number but exceeds the largest 32-bit
// float, about 3.4e38. "-5" and "-0" start with a dash and must still be read as values, not
// options. The bytes ff and fe occur nowhere in valid UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Values, ToolSetTest,
    ::testing::Values(
        SetCase{"Int", {"k", "35", "--int"}, 0, std::int32_t{35}, ""},
        SetCase{"NegativeIntIsNoOption", {"k", "-5", "--int"}, 0, std::int32_t{-5}, ""},
        SetCase{"IntMin", {"k", "-2147483648", "--int"}, 0, INT32_MIN, ""},
        SetCase{"IntTooBig", {"k", "2147483648", "--int"}, 2, std::nullopt, "not a whole number"},
        SetCase{"IntWithJunk", {"k", "12abc", "--int"}, 2, std::nullopt, "\"12abc\""},
        SetCase{"IntFraction", {"k", "1.5", "--int"}, 2, std::nullopt, "not a whole number"},
        SetCase{"Float", {"k", "0.1", "--float"}, 0, 0.1f, ""},
        SetCase{"FloatNegativeZero", {"k", "-0", "--float"}, 0, -0.0f, ""},
        SetCase{"FloatTooBig", {"k", "1e39", "--float"}, 2, std::nullopt, "32-bit float"},
        SetCase{"FloatNotANumber", {"k", "lots", "--float"}, 2, std::nullopt, "\"lots\""},
        SetCase{"Text", {"k", "dawn", "--text"}, 0, std::string("dawn"), ""},
        SetCase{"TextEmpty", {"k", "", "--text"}, 0, std::string(), ""},
        SetCase{"TextNotUtf8", {"k", "\xff\xfe", "--text"}, 2, std::nullopt, "UTF-8"},
        SetCase{"KindMissing", {"k", "5"}, 2, std::nullopt, "--int, --float or --text"},
        SetCase{"TwoKinds", {"k", "5", "--int", "--text"}, 2, std::nullopt, "only one"},
        SetCase{"ValueMissing", {"k", "--int"}, 2, std::nullopt, "KEY and VALUE"},
        SetCase{"EmptyKey", {"", "1", "--int"}, 2, std::nullopt, "empty"}),
    [](const auto& info) { return std::string(info.param.name); });

// An unknown key or an unexpected kind is stored all the same, with exit code 0 and only a
// warning. The last call replaces the text just stored under "coins" by an int and must be silent.
TEST_F(ToolTest, SetWarnsAboutKeysAndKindsTheGameWouldNotRead) {
  ToolRun unknown = run({"prefs", "set", "coinz", "5", "--int"});
  EXPECT_EQ(unknown.code, 0);
  EXPECT_NE(unknown.err.find("warning: \"coinz\" is not a key the game reads"), std::string::npos);
  ToolRun mismatch = run({"prefs", "set", "coins", "5", "--text"});
  EXPECT_EQ(mismatch.code, 0);
  EXPECT_NE(mismatch.err.find("reads \"coins\" as int"), std::string::npos) << mismatch.err;
  ToolRun fine = run({"prefs", "set", "coins", "5", "--int"});
  EXPECT_EQ(fine.err, "");
}

// Nine significant digits are enough to identify any finite 32-bit float, so 1.1f prints as
// 1.10000002 and parses back to the same bits.
TEST_F(ToolTest, FloatPrintedByGetReadsBackBitForBit) {
  ASSERT_EQ(run({"prefs", "set", "generalPops", "1.1", "--float"}).code, 0);
  ToolRun got = run({"prefs", "get", "generalPops"});
  EXPECT_EQ(got.out, "1.10000002\n");
  // Drops the newline that get adds, so that only the number goes back in as VALUE.
  std::string printed = got.out.substr(0, got.out.size() - 1);
  ASSERT_EQ(run({"prefs", "set", "generalPops", printed, "--float"}).code, 0);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(*storedValue("generalPops"))),
            std::bit_cast<std::uint32_t>(1.1f));
}

// The seed is deliberately out of order and the output must be sorted by key. Newlines and quotes
// inside a text are escaped, which keeps each entry on one line with tabs between its three
// columns.
TEST_F(ToolTest, ListShowsEveryKeySortedWithKindsAndQuotedTexts) {
  seed({{"savedScene", std::string("two\nlines \"q\"")},
        {"coins", std::int32_t{200}},
        {"generalPops", 0.1f}});
  ToolRun r = run({"prefs", "list"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out,
            "\"coins\"\tint\t200\n"
            "\"generalPops\"\tfloat\t0.100000001\n"
            "\"savedScene\"\ttext\t\"two\\nlines \\\"q\\\"\"\n");
}

// Deleting all keys empties the database but leaves its file in place.
TEST_F(ToolTest, DeleteAllEmptiesTheStore) {
  seed({{"coins", std::int32_t{200}}, {"hints", std::int32_t{1}}});
  EXPECT_EQ(run({"prefs", "delete-all"}).code, 0);
  EXPECT_TRUE(stored().empty());
  EXPECT_TRUE(std::filesystem::exists(file()));
}

// Compares position by position, so both lists must come in the same order. The kind is checked
// before the value, which keeps std::get<float> from throwing. Floats are compared by bits: ==
// would take -0.0f for 0.0f and would call a NaN different from itself.
bool sameEntries(const std::vector<PrefEntry>& a, const std::vector<PrefEntry>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].key != b[i].key || a[i].value.index() != b[i].value.index()) return false;
    if (const auto* f = std::get_if<float>(&a[i].value)) {
      if (std::bit_cast<std::uint32_t>(*f) !=
          std::bit_cast<std::uint32_t>(std::get<float>(b[i].value))) {
        return false;
      }
    } else if (!(a[i].value == b[i].value)) {
      return false;
    }
  }
  return true;
}

TEST_F(ToolTest, ExportThenImportPutsBackExactlyWhatWasThere) {
  // Values that a trip through text easily loses: the smallest int, negative zero, the largest
  // float, infinity, for which JSON has no number, and texts with quotes, a newline and multi-byte
  // characters. The "nul" text is built with its length of 3, since a plain literal would end
  // after the "a".
  const std::vector<PrefEntry> original = {
      {"coins", INT32_MIN},
      {"dawnStage", -0.0f},
      {"generalPops", 0.1f},
      {"big", std::numeric_limits<float>::max()},
      {"inf", std::numeric_limits<float>::infinity()},
      {"nul", std::string("a\0b", 3)},
      {"quote", std::string("\"Be\" \xE2\x80\x94 \xC3\xB1\n")},
      {"empty", std::string()},
  };
  seed(original);
  // The reference is what the store itself returns, not the list above, whose order need not be
  // the order of entries().
  const auto before = stored();
  const auto exportFile = dir_ / "export.json";
  ToolRun ex = run({"prefs", "export", exportFile.string()});
  ASSERT_EQ(ex.code, 0) << ex.err;
  ASSERT_EQ(run({"prefs", "delete-all"}).code, 0);
  // Import without --merge replaces the whole store. If "stray" survived there would be 9 entries
  // against 8 and the comparison would fail.
  ASSERT_EQ(run({"prefs", "set", "stray", "1", "--int"}).code, 0);
  ToolRun im = run({"prefs", "import", exportFile.string()});
  ASSERT_EQ(im.code, 0) << im.err;
  EXPECT_EQ(im.out, "imported 8 keys\n");
  EXPECT_TRUE(sameEntries(stored(), before)) << readBytes(exportFile);
}

// With --merge the file only adds or overwrites: "hints" is not in it and keeps its 7, while
// "coins" is added with 5.
TEST_F(ToolTest, ImportMergeKeepsKeysTheFileDoesNotName) {
  seed({{"hints", std::int32_t{7}}});
  writeBytes(dir_ / "in.json", R"({"format":"lumenquill-prefs","version":1,"entries":[)"
                               R"({"key":"coins","kind":"int","value":5}]})");
  ASSERT_EQ(run({"prefs", "import", (dir_ / "in.json").string(), "--merge"}).code, 0);
  EXPECT_EQ(storedValue("hints"), PrefValue(std::int32_t{7}));
  EXPECT_EQ(storedValue("coins"), PrefValue(std::int32_t{5}));
}

struct BadImport {
  const char* name;
  std::string text;
  const char* errPart;
};

class ToolBadImportTest : public ToolTest, public ::testing::WithParamInterface<BadImport> {};

// Wraps entries in a valid header, so that a case built with it can fail only on the entries
// themselves.
std::string doc(const std::string& entries) {
  return R"({"format":"lumenquill-prefs","version":1,"entries":[)" + entries + "]}";
}

// An import must check the whole file before it writes anything. GoodThenBad shows why: its first
// entry would set coins to 1, its second has no value, and the store must still hold 35
// afterwards. A bad file is a failed operation and not a usage error, hence code 1.
TEST_P(ToolBadImportTest, ChangesNothingAndSaysWhy) {
  seed({{"coins", std::int32_t{35}}, {"mindlevel", std::string(50, '1')}});
  const auto before = stored();
  const auto in = dir_ / "bad.json";
  writeBytes(in, GetParam().text);
  ToolRun r = run({"prefs", "import", in.string()});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find(GetParam().errPart), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("the store is unchanged"), std::string::npos) << r.err;
  EXPECT_TRUE(sameEntries(stored(), before));
}

// Entries are counted from 1 in the messages. 3000000000 is valid JSON but above the int limit of
// 2147483647, and 1e300 fits a double but not a 32-bit float. BadUtf8 splices its byte in from an
// ordinary literal, because a raw literal would keep the escape as four plain characters.
INSTANTIATE_TEST_SUITE_P(
    Files, ToolBadImportTest,
    ::testing::Values(
        BadImport{"NotJson", "{\"format\": ", "not valid JSON"},
        BadImport{"Empty", "", "not valid JSON"},
        BadImport{"BadUtf8",
                  doc(R"({"key":"k","kind":"text","value":")"
                      "\xff"
                      R"("})"),
                  "not valid JSON"},
        BadImport{"NotAnObject", "[1, 2]", "must hold a JSON object"},
        BadImport{"OtherFormat", R"({"format":"other","version":1,"entries":[]})",
                  "not a store export"},
        BadImport{"OtherVersion", R"({"format":"lumenquill-prefs","version":2,"entries":[]})",
                  "\"version\" must be 1"},
        BadImport{"IntOutOfRange", doc(R"({"key":"coins","kind":"int","value":3000000000})"),
                  "entry 1 (\"coins\"): kind \"int\" needs a whole number"},
        BadImport{"IntFraction", doc(R"({"key":"coins","kind":"int","value":2.5})"),
                  "needs a whole number"},
        BadImport{"FloatTooBig", doc(R"({"key":"g","kind":"float","value":1e300})"),
                  "32-bit float"},
        BadImport{"TextNotString", doc(R"({"key":"s","kind":"text","value":5})"), "needs a string"},
        BadImport{"UnknownKind", doc(R"({"key":"s","kind":"bool","value":true})"), "kind must be"},
        BadImport{"MissingKey", doc(R"({"kind":"int","value":1})"), "\"key\" must be"},
        BadImport{"NulInKey", doc(R"({"key":"a\u0000b","kind":"int","value":1})"), "NUL"},
        BadImport{"UnknownField", doc(R"({"key":"k","kind":"int","value":1,"extra":0})"),
                  "unknown field \"extra\""},
        BadImport{"DuplicateKey",
                  doc(R"({"key":"k","kind":"int","value":1},{"key":"k","kind":"int","value":2})"),
                  "already given in entry 1"},
        BadImport{"GoodThenBad",
                  doc(R"({"key":"coins","kind":"int","value":1},{"key":"x","kind":"int"})"),
                  "entry 2 (\"x\")"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolTest, ImportOfAMissingFileFails) {
  ToolRun r = run({"prefs", "import", (dir_ / "none.json").string()});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("cannot read"), std::string::npos) << r.err;
}

// On some systems a folder can be opened like a file and then yields no text, which would be
// reported as bad JSON. The message must name the real cause, so the word JSON may not appear in
// it.
TEST_F(ToolTest, ImportFromAFolderSaysItIsAFolder) {
  seed({{"coins", std::int32_t{35}}});
  std::filesystem::create_directory(dir_ / "exports");
  ToolRun r = run({"prefs", "import", (dir_ / "exports").string()});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("exports: it is a folder"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("JSON"), std::string::npos) << r.err;
  EXPECT_EQ(storedValue("coins"), PrefValue(std::int32_t{35}));
}

// The export is written beside FILE and renamed onto it, so a link standing there is
// replaced and what it pointed to is never written through; the help says so.
TEST_F(ToolTest, ExportOntoASymbolicLinkReplacesTheLink) {
  seed({{"coins", std::int32_t{35}}});
  writeBytes(dir_ / "target.json", "kept");
  std::filesystem::create_symlink(dir_ / "target.json", dir_ / "link.json");
  ASSERT_EQ(run({"prefs", "export", (dir_ / "link.json").string()}).code, 0);
  EXPECT_FALSE(std::filesystem::is_symlink(dir_ / "link.json"));
  EXPECT_NE(readBytes(dir_ / "link.json").find("\"coins\""), std::string::npos);
  EXPECT_EQ(readBytes(dir_ / "target.json"), "kept");
  const ToolRun help = run({"prefs", "export", "--help"});
  EXPECT_NE(help.out.find("a symbolic link at FILE is replaced by the file"), std::string::npos)
      << help.out;
}

// The level texts hold one character per level, 50 for mind and 18 for dawn. add25mind leaves 26
// ones and 24 zeros, and add10dawn 11 ones and 7 zeros, so each opens one more than its name says.
// Resetting a single chapter clears its levels but keeps its lock; `reset levels` also puts
// mindlock back to "locked".
TEST_F(ToolTest, ChapterResetsAndShortcuts) {
  seed({{"mindlevel", std::string(50, '1')}, {"mindlock", std::string("unlocked")}});
  EXPECT_EQ(run({"reset", "mind"}).code, 0);
  EXPECT_EQ(storedValue("mindlevel"), PrefValue(std::string(50, '0')));
  EXPECT_EQ(storedValue("mindlock"), PrefValue(std::string("unlocked")));
  EXPECT_EQ(run({"dev", "add25mind"}).code, 0);
  EXPECT_EQ(storedValue("mindlevel"), PrefValue(std::string(26, '1') + std::string(24, '0')));
  EXPECT_EQ(run({"reset", "chapter", "mind"}).code, 0);
  EXPECT_EQ(storedValue("mindlevel"), PrefValue(std::string(50, '0')));
  EXPECT_EQ(run({"dev", "add10dawn"}).code, 0);
  EXPECT_EQ(storedValue("dawnlevel"), PrefValue(std::string(11, '1') + std::string(7, '0')));
  EXPECT_EQ(run({"reset", "levels"}).code, 0);
  EXPECT_EQ(storedValue("dawnlevel"), PrefValue(std::string(18, '0')));
  EXPECT_EQ(storedValue("mindlock"), PrefValue(std::string("locked")));
}

// The help of every reset and shortcut lists exactly what the command leaves in a new
// store: no key more, none less, each with its value.
TEST_F(ToolTest, TheHelpOfEveryFixedWriteSaysExactlyWhatItWrites) {
  // The commands whose writes do not depend on a value given by the user. A new command of this
  // sort has to be added here to be covered.
  const std::vector<std::vector<std::string>> commands = {
      {"reset", "full"},    {"reset", "levels"},  {"reset", "dawn"},
      {"reset", "mind"},    {"reset", "resolve"}, {"reset", "spirit"},
      {"reset", "bonds"},   {"reset", "signs"},   {"reset", "chapter", "mind"},
      {"dev", "add10dawn"}, {"dev", "add10mind"}, {"dev", "add25mind"},
      {"dev", "add50mind"}};
  for (const auto& command : commands) {
    std::string name;
    for (const auto& w : command) name += (name.empty() ? "" : " ") + w;
    auto withHelp = command;
    withHelp.push_back("--help");
    const ToolRun help = run(withHelp);
    ASSERT_EQ(help.code, 0) << name << ": " << help.err;
    std::vector<std::string> said;
    // The list of writes must be the last part of the help, since everything after the "It writes"
    // line is taken as an entry. Without that phrase find() returns npos and substr() throws.
    std::istringstream lines(help.out.substr(help.out.find("It writes")));
    std::string line;
    // Skips the introducing line. Each line after it loses its indent of two characters; an empty
    // line there would make substr(2) throw.
    std::getline(lines, line);
    while (std::getline(lines, line)) said.push_back(line.substr(2));
    // Both lists are sorted, so the help may name the keys in whatever order reads best.
    std::sort(said.begin(), said.end());

    // Each command starts without a store, or keys left by the one before would count as written
    // by this one.
    std::filesystem::remove(file());
    ASSERT_EQ(run(command).code, 0) << name;
    std::vector<std::string> written;
    for (const auto& e : stored()) {
      // Rebuilds the form used in the help, such as "darkMode = 0 (int)".
      written.push_back(e.key + " = " + listedText(e.value) + " (" +
                        std::string(kindName(kindOf(e.value))) + ")");
    }
    std::sort(written.begin(), written.end());
    EXPECT_EQ(said, written) << name;
    // Two empty lists would be equal, so a command that neither says nor writes anything has to
    // fail here.
    EXPECT_FALSE(said.empty()) << name;
  }
}

struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  int code;
  const char* part;  // in the output (code 0) or in the errors
};

class ToolUsageTest : public ToolTest, public ::testing::WithParamInterface<UsageCase> {};

// Nothing is seeded, so prefs.db can exist afterwards only if the tool created it. A command line
// that is answered with help or refused must be settled before the store is opened.
TEST_P(ToolUsageTest, AnswersWithTheRightCodeAndText) {
  ToolRun r = run(GetParam().args);
  EXPECT_EQ(r.code, GetParam().code) << r.err;
  const std::string& text = GetParam().code == 0 ? r.out : r.err;
  EXPECT_NE(text.find(GetParam().part), std::string::npos) << text;
  EXPECT_FALSE(std::filesystem::exists(file())) << "help and usage errors touch no store";
}

// VersionBeforeACommand expects --version to win: the list after it is not run, or it would open a
// store. LQ_VERSION is joined to the literals beside it and so must itself be a string literal.
// The rows for incomplete commands check that the error offers the words that would fit.
INSTANTIATE_TEST_SUITE_P(
    Lines, ToolUsageTest,
    ::testing::Values(
        UsageCase{"Help", {"--help"}, 0, "prefs set KEY VALUE --int|--float|--text"},
        UsageCase{"HelpListsExitCodes", {"--help"}, 0, "3 key not found"},
        UsageCase{"GroupHelp", {"reset", "--help"}, 0, "reset CHAPTER"},
        UsageCase{"CommandHelp", {"prefs", "import", "--help"}, 0, "prefs import FILE"},
        UsageCase{
            "ResetHelpListsItsWrites", {"reset", "levels", "--help"}, 0, "darkMode = 0 (int)"},
        UsageCase{"ChapterHelpWithoutAChapter",
                  {"reset", "CHAPTER", "--help"},
                  0,
                  "Name what it works on"},
        UsageCase{"Version", {"--version"}, 0, "lumenquill-tool " LQ_VERSION "\n"},
        UsageCase{"VersionBeforeACommand", {"--version", "prefs", "list"}, 0, LQ_VERSION},
        UsageCase{"NoCommand", {}, 2, "no command given"},
        UsageCase{"UnknownGroup", {"prefz"}, 2, "unknown command \"prefz\""},
        UsageCase{"GroupAlone", {"prefs"}, 2, "list, get, set, delete-all, export, import"},
        UsageCase{"UnknownSubcommand", {"dev", "add99mind"}, 2, "add10dawn"},
        UsageCase{"ChapterWithoutReset", {"reset", "iqra"}, 2, "no chapter reset for \"iqra\""},
        UsageCase{"ResetExtraWord", {"reset", "full", "now"}, 2, "takes no arguments"},
        UsageCase{"GetWithoutKey", {"prefs", "get"}, 2, "exactly one KEY"}),
    [](const auto& info) { return std::string(info.param.name); });

// --data-dir is the last word, with nothing after it to take as its folder. runRaw() is needed
// because run() would add a folder of its own.
TEST_F(ToolTest, DataDirWithoutAFolderIsAUsageError) {
  ToolRun r = runRaw({"prefs", "list", "--data-dir"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("--data-dir needs a folder"), std::string::npos);
}

// Here the command line is well formed and only the environment names no folder, so the code is 1
// and not 2. The message must point to the option that helps.
TEST_F(ToolTest, NoDataFolderKnownFails) {
  ToolRun r = runRaw({"prefs", "list"}, sqlite::DataDirEnv{});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("--data-dir"), std::string::npos) << r.err;
}

// A folder from the environment gets a "lumenquill" folder below it, unlike one given by
// --data-dir, which holds prefs.db directly. The second path is there to show that the first is
// preferred.
TEST_F(ToolTest, XdgDataHomeIsUsedWithoutDataDir) {
  ToolRun r = runRaw({"prefs", "set", "coins", "4", "--int"},
                     sqlite::DataDirEnv{dir_.path().string(), "/nonexistent"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(dir_ / "lumenquill/prefs.db"));
}

// Once the damaged file is moved, the tool goes on with an empty store, so the result is 3 for a
// missing key and not 1. The old bytes must survive unchanged in exactly one file.
TEST_F(ToolTest, DamagedStoreIsMovedAsideAndSaid) {
  writeBytes(file(), "this is no store\n");
  ToolRun r = run({"prefs", "get", "coins"});
  EXPECT_EQ(r.code, 3);
  EXPECT_NE(r.err.find("moved it aside to"), std::string::npos) << r.err;
  int moved = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir_.path())) {
    if (e.path().filename().string().starts_with("prefs.db.damaged-")) {
      ++moved;
      EXPECT_EQ(readBytes(e.path()), "this is no store\n");
    }
  }
  EXPECT_EQ(moved, 1);
}

TEST_F(ToolTest, AWriteThatCannotBeSavedFails) {
  // A file where the data folder should be: nothing can be created under it, root or not.
  writeBytes(dir_ / "blocker", "");
  // A reset that cannot reach the disk must not pass for done: the errors have to give both the
  // cause and the consequence.
  ToolRun r = runRaw({"--data-dir", (dir_ / "blocker/data").string(), "reset", "full"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("not a folder"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("was not saved"), std::string::npos) << r.err;
}

TEST_F(ToolTest, OutputThatCannotBeWrittenFails) {
  seed({{"coins", std::int32_t{1}}});
  std::ostringstream out;
  std::ostringstream err;
  // With badbit set each insertion fails silently, as on a full disk or a closed pipe. The tool
  // can notice only by checking the stream after it has written.
  out.setstate(std::ios::badbit);
  int code = runTool({"--data-dir", dir_.path().string(), "prefs", "list"}, {out, err, {}});
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.str().find("cannot write to standard output"), std::string::npos);
}

}  // namespace
}  // namespace lq::tool

namespace lq::tool {
namespace {

// The path is relative, so the tests must run from the folder that holds assets/content. Problems
// found are the command's result and go to standard output, together with exit code 1.
TEST_F(ToolTest, ContentCheckPassesOnTheShippedChaptersAndNamesProblemsElsewhere) {
  const auto shipped = run({"content", "check", "assets/content"});
  EXPECT_EQ(shipped.code, 0) << shipped.err;
  EXPECT_NE(shipped.out.find("no problems"), std::string::npos) << shipped.out;
  const auto empty = run({"content", "check", dir_.path().string()});
  EXPECT_EQ(empty.code, 1);
  EXPECT_NE(empty.out.find("mind.json: is missing"), std::string::npos) << empty.out;
}

}  // namespace
}  // namespace lq::tool
