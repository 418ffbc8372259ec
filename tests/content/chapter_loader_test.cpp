/*
 * Checks that the loader accepts a sound chapter file column by column and refuses a damaged one
 * with a problem naming file, level, column and reason. Most of it is one table: each case makes
 * the text of a broken file from the sound fixture, either by editing the JSON or by replacing raw
 * text, and states the problem it must yield. The remaining tests cover the list of problems as a
 * whole, harmless differences in encoding, and loading without an expected theme.
 */
#include "content/chapter_loader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/chapter_fixtures.h"

namespace lq::content {
namespace {

using nlohmann::json;
using testing::validChapter;

// Puts one problem on each line for failure messages, so a failed load shows what the loader
// objected to.
std::string listed(const std::vector<Problem>& problems) {
  std::string out;
  for (const Problem& p : problems) out += describe(p) + "\n";
  return out;
}

TEST(ChapterLoader, SoundChapterLoadsEveryColumn) {
  json doc = validChapter("begin");
  // Index 2 is level 3. Its values differ from the fixture's, so a column that was mixed up or
  // skipped would show.
  doc["levels"][2] = {
      {"quotes", "Thy word is a lamp unto my feet, and a light unto my path."},
      {"author", "Psalm 119:105"},
      {"source", "Psalm 119:105 (King James Version)"},
      {"intro", "A light for the next step."},
      {"difficulty", "easy"},
      {"redactNum", 3},
      {"disableApparentKeys", true},
      {"noOfFurtherKeysToDisable", 4},
      {"rewards", 25},
  };
  // Levels 4 to 6 have to follow suit. With the fixture's values redactNum would fall from 3 back
  // to 2, and the further keys would rise from 4 to 5, which counts as more help than the level
  // before; either would refuse the chapter.
  for (int i = 3; i < 6; ++i) {
    doc["levels"][i]["redactNum"] = 3;
    doc["levels"][i]["noOfFurtherKeysToDisable"] = 4;
  }
  const ChapterLoad r = loadChapterText(doc.dump(2), "begin.json", "begin");
  // Ends the test here if nothing was loaded, since the lines below dereference the chapter.
  ASSERT_TRUE(r.ok()) << listed(r.problems);
  EXPECT_TRUE(r.problems.empty());
  ASSERT_EQ(r.chapter->levels.size(), 6u);
  EXPECT_EQ(r.chapter->theme, "begin");
  const Level want{"Thy word is a lamp unto my feet, and a light unto my path.",
                   "Psalm 119:105",
                   "Psalm 119:105 (King James Version)",
                   "A light for the next step.",
                   "easy",
                   3,
                   true,
                   4,
                   25};
  EXPECT_EQ(r.chapter->levels[2], want);

  // The columns are parallel lists with one entry per level, so index 2 is level 3 in each of
  // them.
  const LevelColumns cols = columnsOf(*r.chapter);
  ASSERT_EQ(cols.quotes.size(), 6u);
  EXPECT_EQ(cols.quotes[2], want.quote);
  EXPECT_EQ(cols.rewards[2], 25);
  EXPECT_EQ(cols.noOfFurtherKeysToDisable.size(), 6u);
}

// One broken chapter per case: what is done to a sound file, and the problem it must yield.
struct BrokenCase {
  const char* name;
  // A function rather than a string, so the text is built when the case runs and not when the
  // table is registered.
  std::function<std::string()> text;  // the damaged file
  int level;                          // 0: the file as a whole
  const char* column;
  const char* reason;  // a part of the reason

  // gtest finds this by its argument type and prints the case by name. Without it, the parameter
  // would be shown as raw bytes.
  friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

// For damage that is still well-formed JSON. The result is written out from the edited object, so
// it cannot hold a key twice or bytes that are not UTF-8.
std::string edited(const std::function<void(json&)>& edit) {
  json doc = validChapter("begin");
  edit(doc);
  return doc.dump(2);
}

// Replaces the first occurrence of `what` in the sound file's text.
std::string replaced(const std::string& what, const std::string& with) {
  std::string text = validChapter("begin").dump(2);
  const std::size_t at = text.find(what);
  if (at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}

// Takes the level number as the messages give it, counting from 1, and returns a reference so that
// the caller can change the level in place.
json& level(json& doc, int number) {
  return doc["levels"][number - 1];
}

// Fifteen pieces of ten characters reach 150 and end the loop, and "end" makes 153, the number the
// message must give.
std::string longQuote() {
  std::string s;
  while (s.size() < 150) s += "abcdefghi ";
  return s + "end";
}

class BrokenChapter : public ::testing::TestWithParam<BrokenCase> {};

// Looks for one problem with the exact level and column and a reason that contains the expected
// words. Further problems are allowed, because one change can break more than one rule, but each
// must name the file.
TEST_P(BrokenChapter, IsRefusedNamingLevelColumnAndReason) {
  const BrokenCase& c = GetParam();
  const ChapterLoad r = loadChapterText(c.text(), "begin.json", "begin");
  EXPECT_FALSE(r.ok());
  EXPECT_FALSE(r.chapter.has_value());
  bool found = false;
  for (const Problem& p : r.problems) {
    EXPECT_EQ(p.file, "begin.json");
    if (p.level == c.level && p.column == c.column &&
        p.reason.find(c.reason) != std::string::npos) {
      found = true;
    }
  }
  EXPECT_TRUE(found) << "wanted level " << c.level << ", " << c.column << ": " << c.reason
                     << "\ngot:\n"
                     << listed(r.problems);
}

// A level of 0 means the problem belongs to the file, not to a level. In the first case the broken
// byte follows "Every step of level ", which is 20 characters, so the position given is 21,
// counted from 1. The huge redactNum does not fit a signed 64-bit integer and must be refused as
// out of range instead of turning negative.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenChapter,
    ::testing::Values(
        // Text
        BrokenCase{"BadUtf8InQuote",
                   [] { return replaced("level 2 starts", "level \xC3\x28 starts"); }, 2, "quotes",
                   "malformed UTF-8 at character 21"},
        BrokenCase{"BadUtf8InKey", [] { return replaced("\"intro\"", "\"in\xFFtro\""); }, 0, "",
                   "malformed UTF-8 at line 8"},
        BrokenCase{"OverlongEncoding", [] { return replaced("Test 3", "Test \xC0\xAF"); }, 3,
                   "author", "malformed UTF-8"},
        BrokenCase{"CombiningMark",
                   [] { return edited([](json& d) { level(d, 1)["author"] = "Jose\u0301"; }); }, 1,
                   "author", "combining mark U+0301"},
        BrokenCase{"LineBreakInQuote",
                   [] {
                     // The line break is escaped when the file is written, so the JSON is valid
                     // and the control character is met only in the decoded quote.
                     return edited(
                         [](json& d) { level(d, 2)["quotes"] = "Two lines\nin a quote."; });
                   },
                   2, "quotes", "control character U+000A"},
        BrokenCase{"EmptyQuote", [] { return edited([](json& d) { level(d, 6)["quotes"] = ""; }); },
                   6, "quotes", "is empty"},
        BrokenCase{"LongWord",
                   [] {
                     // The full stop counts as part of the word: 13 letters and the stop make the
                     // 14 characters in the message.
                     return edited([](json& d) {
                       level(d, 4)["quotes"] = "Lean not unto thine own understanding.";
                     });
                   },
                   4, "quotes", "word \"understanding.\" has 14 characters"},
        BrokenCase{"QuoteTooLong",
                   [] { return edited([](json& d) { level(d, 2)["quotes"] = longQuote(); }); }, 2,
                   "quotes", "has 153 characters, at most 140"},
        BrokenCase{"EmptyIntro", [] { return edited([](json& d) { level(d, 3)["intro"] = ""; }); },
                   3, "intro", "is empty"},
        BrokenCase{"QuoteIsNotText",
                   [] { return edited([](json& d) { level(d, 1)["quotes"] = 7; }); }, 1, "quotes",
                   "must be text"},
        // Columns
        BrokenCase{"MissingColumn",
                   [] { return edited([](json& d) { level(d, 3).erase("intro"); }); }, 3, "intro",
                   "is missing"},
        BrokenCase{"MisspelledColumn",
                   [] {
                     // The quote is copied to the wrong key before the right one is erased, in
                     // that order so that there is still something to copy. The wanted problem has
                     // no column, as "quote" is not one.
                     return edited([](json& d) {
                       level(d, 5)["quote"] = level(d, 5)["quotes"];
                       level(d, 5).erase("quotes");
                     });
                   },
                   5, "", "unknown column \"quote\""},
        BrokenCase{"ColumnTwice",
                   [] {
                     // Changes the raw text, because a JSON object in memory keeps one value per
                     // key. The first match is in level 1.
                     return replaced("\"intro\": \"A level",
                                     "\"intro\": \"Old.\", \"intro\": \"A level");
                   },
                   1, "intro", "appears twice in one object"},
        BrokenCase{"TopLevelKeyTwice",
                   [] { return replaced("\"format\": 1,", "\"format\": 1, \"format\": 1,"); }, 0,
                   "format", "appears twice"},
        BrokenCase{"LevelIsNotAnObject",
                   [] { return edited([](json& d) { level(d, 2) = "a level"; }); }, 2, "",
                   "must be an object"},
        BrokenCase{"TooFewLevels", [] { return edited([](json& d) { d["levels"].erase(5); }); }, 0,
                   "levels", "holds 5 levels, the chapter \"begin\" has 6"},
        // Numbers
        BrokenCase{"RedactNumZero",
                   [] { return edited([](json& d) { level(d, 1)["redactNum"] = 0; }); }, 1,
                   "redactNum", "is 0, must be 1 to 26"},
        BrokenCase{"RedactNumAsText",
                   [] { return edited([](json& d) { level(d, 1)["redactNum"] = "2"; }); }, 1,
                   "redactNum", "must be a whole number"},
        BrokenCase{"RedactNumFraction",
                   [] { return edited([](json& d) { level(d, 1)["redactNum"] = 2.5; }); }, 1,
                   "redactNum", "must be a whole number"},
        BrokenCase{
            "RedactNumHuge",
            [] { return replaced("\"redactNum\": 2", "\"redactNum\": 18446744073709551615"); }, 1,
            "redactNum", "must be 1 to 26"},
        BrokenCase{"RedactNumAboveLetters",
                   [] {
                     // 20 is within 1 to 26, so the range check passes and the count of letters
                     // has to catch it. "Every step of level 1 starts here." has e, v, r, y, s, t,
                     // p, o, f, l, a and h, which makes 12. All six levels are raised so that the
                     // number does not fall from one to the next.
                     return edited([](json& d) {
                       for (int i = 1; i <= 6; ++i) level(d, i)["redactNum"] = 20;
                     });
                   },
                   1, "redactNum", "the quote has only 12 different letters"},
        BrokenCase{
            "TooManyFurtherKeys",
            [] { return edited([](json& d) { level(d, 1)["noOfFurtherKeysToDisable"] = 27; }); }, 1,
            "noOfFurtherKeysToDisable", "is 27, must be 0 to 26"},
        BrokenCase{"FurtherKeysWithoutApparentKeys",
                   [] {
                     // Changed on all six levels so that the keyboard help stays even, while each
                     // level keeps its 5 further keys, which now do nothing.
                     return edited([](json& d) {
                       for (int i = 1; i <= 6; ++i) level(d, i)["disableApparentKeys"] = false;
                     });
                   },
                   1, "noOfFurtherKeysToDisable", "no effect while disableApparentKeys is false"},
        BrokenCase{
            "FlagAsText",
            [] { return edited([](json& d) { level(d, 4)["disableApparentKeys"] = "yes"; }); }, 4,
            "disableApparentKeys", "must be true or false"},
        BrokenCase{"NegativeReward",
                   [] { return edited([](json& d) { level(d, 2)["rewards"] = -5; }); }, 2,
                   "rewards", "is -5, must be 0 to 1000"},
        BrokenCase{"UnknownDifficulty",
                   [] { return edited([](json& d) { level(d, 2)["difficulty"] = "easyish"; }); }, 2,
                   "difficulty", "must be \"easy\""},
        // Difficulty rises through a chapter
        BrokenCase{"DifficultyFalls",
                   [] {
                     // Levels 5 and 6 are put back to hard, so the step from level 3 to level 4 is
                     // the one place where difficulty falls.
                     return edited([](json& d) {
                       level(d, 3)["difficulty"] = "hard";
                       level(d, 4)["difficulty"] = "medium";
                       level(d, 5)["difficulty"] = "hard";
                       level(d, 6)["difficulty"] = "hard";
                     });
                   },
                   4, "difficulty", "\"medium\" after \"hard\" at level 3"},
        BrokenCase{"RedactNumFalls",
                   [] {
                     // The levels read 1, 3, 2, 3, 3, 3, so level 3 is the single one below its
                     // predecessor.
                     return edited([](json& d) {
                       level(d, 1)["redactNum"] = 1;
                       level(d, 2)["redactNum"] = 3;
                       level(d, 3)["redactNum"] = 2;
                       for (int i = 4; i <= 6; ++i) level(d, i)["redactNum"] = 3;
                     });
                   },
                   3, "redactNum", "below the 3 of level 2"},
        BrokenCase{"KeyboardHelpRises",
                   [] {
                     // Level 2 now disables no keys and level 3 disables 5 again, which is more
                     // help later in the chapter. The further keys go to 0 as well, since leaving
                     // 5 there would break the rule about keys without effect.
                     return edited([](json& d) {
                       level(d, 2)["disableApparentKeys"] = false;
                       level(d, 2)["noOfFurtherKeysToDisable"] = 0;
                     });
                   },
                   3, "noOfFurtherKeysToDisable", "helps more than on level 2"},
        BrokenCase{
            "SameQuoteTwice",
            [] { return edited([](json& d) { level(d, 5)["quotes"] = level(d, 1)["quotes"]; }); },
            5, "quotes", "same quote as level 1"},
        // The file as a whole
        BrokenCase{"NotJson", [] { return validChapter("begin").dump(2).substr(0, 300); }, 0, "",
                   "is not JSON: line"},
        BrokenCase{"TrailingComma", [] { return replaced("section 1\"\n", "section 1\",\n"); }, 0,
                   "", "is not JSON"},
        BrokenCase{"EmptyFile", [] { return std::string("\n"); }, 0, "", "is empty"},
        BrokenCase{"TopLevelArray", [] { return std::string("[1, 2, 3]"); }, 0, "",
                   "must hold one JSON object"},
        BrokenCase{"UnknownTopLevelKey",
                   [] { return edited([](json& d) { d["levles"] = json::array(); }); }, 0, "",
                   "unknown key \"levles\""},
        BrokenCase{"FormatTwo", [] { return edited([](json& d) { d["format"] = 2; }); }, 0,
                   "format", "must be 1"},
        BrokenCase{"MissingFormat", [] { return edited([](json& d) { d.erase("format"); }); }, 0,
                   "format", "is missing"},
        BrokenCase{"ThemeOfAnotherFile", [] { return validChapter("rise").dump(); }, 0, "theme",
                   "is \"rise\", but the file is named for \"begin\""},
        BrokenCase{"ThemeNoChapter", [] { return edited([](json& d) { d["theme"] = "dusk"; }); }, 0,
                   "theme", "\"dusk\" is not a chapter key"},
        BrokenCase{"LevelsNotAList",
                   [] { return edited([](json& d) { d["levels"] = json::object(); }); }, 0,
                   "levels", "must be a list"},
        BrokenCase{"TooLarge", [] { return std::string(kMaxChapterFileBytes + 1, ' '); }, 0, "",
                   "bytes, a chapter file may have at most"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChapterLoader, ReportsEveryProblemOfAFileNotJustTheFirst) {
  // Two independent faults on levels 2 and 6. The loader has to go on after the first, and the
  // problems are expected in level order.
  const std::string text = edited([](json& d) {
    level(d, 2)["rewards"] = -1;
    level(d, 6).erase("author");
  });
  const ChapterLoad r = loadChapterText(text, "begin.json", "begin");
  ASSERT_EQ(r.problems.size(), 2u) << listed(r.problems);
  // The full wording is compared here, which fixes the form: file, level, column, then the reason
  // after a colon.
  EXPECT_EQ(describe(r.problems[0]), "begin.json, level 2, rewards: is -1, must be 0 to 1000");
  EXPECT_EQ(describe(r.problems[1]), "begin.json, level 6, author: is missing");
}

TEST(ChapterLoader, StopsListingAfterAHundredProblems) {
  json doc = validChapter("begin");
  // 5000 empty levels lack their columns, so there are far more than a hundred problems to report.
  for (int i = 0; i < 5000; ++i) doc["levels"].push_back(json::object());
  const ChapterLoad r = loadChapterText(doc.dump(), "begin.json", "begin");
  // The closing notice is itself one of the hundred, which leaves 99 real problems before it.
  ASSERT_EQ(r.problems.size(), 100u);
  EXPECT_EQ(r.problems.back().reason, "too many problems, the rest are not listed");
}

TEST(ChapterLoader, ByteOrderMarkAndWindowsLineEndsAreHarmless) {
  std::string text = validChapter("begin").dump(2);
  // Inserting "\r" pushes the line feed to at + 1, so the search goes on from at + 2. Starting any
  // earlier would find the same line feed again and never finish.
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) {
    text.insert(at, "\r");
  }
  // The three bytes in front are the UTF-8 byte order mark, which some Windows editors write.
  const ChapterLoad r = loadChapterText("\xEF\xBB\xBF" + text, "begin.json", "begin");
  EXPECT_TRUE(r.ok()) << listed(r.problems);
}

TEST(ChapterLoader, WithoutExpectedThemeAnyChapterKeyIsAccepted) {
  // With no theme passed in, the name x.json is not held against the chapter's own theme, dawn.
  EXPECT_TRUE(loadChapterText(validChapter("dawn").dump(), "x.json").ok());
}

}  // namespace
}  // namespace lq::content
