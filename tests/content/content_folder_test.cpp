/*
 * Loads chapter folders and in-memory chapter texts and compares the resulting content, or the
 * list of problems, with what the chapter table calls for. The ContentFolder tests start from a
 * sound temporary folder and then alter it, so the problems found can be matched exactly. The
 * ShippedContent tests only read: they hold the real content to rules on quotes, sources and
 * rising difficulty, and check where its folder is looked for. A load is checked with ok() before
 * its content is used.
 */
#include "content/content_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "content/chapter_fixtures.h"
#include "content/chapter_table.h"
#include "content/text_rules.h"
#include "platform/utf8.h"

namespace lq::content {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::TempDir;
using testing::validChapter;
using testing::writeFile;

const fs::path kShipped = LQ_ASSETS_CONTENT_DIR;

std::string listed(const std::vector<Problem>& problems) {
  std::string out;
  for (const Problem& p : problems) out += describe(p) + "\n";
  return out;
}

// Levels of every shipped chapter, by the chapter table.
std::size_t shippedLevels() {
  std::size_t n = 0;
  for (std::string_view key : shippedChapters()) {
    // A key without a known length adds 0, which leaves the total short of a loaded count that
    // includes its levels.
    n += static_cast<std::size_t>(chapterLength(key).value_or(0));
  }
  return n;
}

// A folder holding a sound copy of each shipped chapter, to be damaged by one test.
class ContentFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    for (std::string_view key : shippedChapters()) {
      json doc = validChapter(std::string(key));
      // Quotes must differ across chapters too.
      for (auto& l : doc["levels"]) {
        l["quotes"] = l["quotes"].get<std::string>() + " In " + std::string(key) + ".";
      }
      writeFile(file(key), doc.dump(2));
    }
  }
  fs::path file(std::string_view key) const { return dir_.path() / (std::string(key) + ".json"); }

  // GoogleTest builds a new fixture for each test, so damage done in one test never reaches
  // another.
  TempDir dir_;
};

TEST_F(ContentFolder, SoundFolderGivesEveryChapterInOrder) {
  // A file without the .json ending must be passed over, not reported as a stray chapter.
  writeFile(dir_.path() / "README.md", "not a chapter");
  const ContentLoad r = loadContentFolder(dir_.path());
  ASSERT_TRUE(r.ok()) << listed(r.problems);
  ASSERT_EQ(r.content->chapters.size(), shippedChapters().size());
  for (std::size_t i = 0; i < shippedChapters().size(); ++i) {
    EXPECT_EQ(r.content->chapters[i].theme, shippedChapters()[i]);
  }
  EXPECT_EQ(r.content->levelCount(), shippedLevels());
  ASSERT_NE(r.content->find("rise"), nullptr);
  EXPECT_EQ(r.content->find("rise")->levels.size(), 12u);
  EXPECT_EQ(r.content->find("nowhere"), nullptr);
}

TEST_F(ContentFolder, MissingChapterFileIsAProblem) {
  fs::remove(file("rise"));
  const ContentLoad r = loadContentFolder(dir_.path());
  EXPECT_FALSE(r.ok());
  ASSERT_EQ(r.problems.size(), 1u) << listed(r.problems);
  // Level 0 and an empty field name mark a problem of the whole file; describe leaves both out of
  // its text.
  EXPECT_EQ(r.problems[0], (Problem{file("rise").string(), 0, "", "is missing"}));
}

TEST_F(ContentFolder, ProblemsOfSeveralFilesAreAllListed) {
  writeFile(file("begin"), "{");
  json dawn = validChapter("dawn");
  dawn["levels"][7]["redactNum"] = -1;
  // This copy lacks the quote ending that SetUp adds, yet its quotes still differ from those of
  // the other chapters, which have one, so redactNum stays the only problem here.
  writeFile(file("dawn"), dawn.dump());
  const ContentLoad r = loadContentFolder(dir_.path());
  ASSERT_EQ(r.problems.size(), 2u) << listed(r.problems);
  EXPECT_EQ(r.problems[0].file, file("begin").string());
  EXPECT_NE(r.problems[0].reason.find("is not JSON"), std::string::npos);
  EXPECT_EQ(describe(r.problems[1]),
            file("dawn").string() + ", level 8, redactNum: is -1, must be 1 to 26");
}

TEST_F(ContentFolder, FurtherChapterFilesAreLoadedAndStrayOnesRefused) {
  // Asked for two chapters, the loader takes the folder's other chapter files after them,
  // in name order.
  constexpr std::array<std::string_view, 2> required = {"rise", "begin"};
  ContentLoad r = loadContentFolder(dir_.path(), required);
  ASSERT_TRUE(r.ok()) << listed(r.problems);
  ASSERT_EQ(r.content->chapters.size(), shippedChapters().size());
  EXPECT_EQ(r.content->chapters[0].theme, "rise");
  EXPECT_EQ(r.content->chapters[1].theme, "begin");
  // The first pair compared is 2 and 3: the two required chapters keep the order asked for, which
  // need not be by name.
  for (std::size_t i = 3; i < r.content->chapters.size(); ++i) {
    EXPECT_LT(r.content->chapters[i - 1].theme, r.content->chapters[i].theme);
  }

  writeFile(dir_.path() / "notes.json", "{}");
  // Without a list of its own the call requires the shipped chapters, and those are all present,
  // so only notes.json is left to complain about.
  r = loadContentFolder(dir_.path());
  ASSERT_EQ(r.problems.size(), 1u) << listed(r.problems);
  EXPECT_EQ(r.problems[0], (Problem{(dir_.path() / "notes.json").string(), 0, "",
                                    "\"notes\" is not a chapter key"}));
}

TEST_F(ContentFolder, SameQuoteInTwoChaptersIsAProblemOfTheLaterOne) {
  json begin = json::parse(std::ifstream(file("begin")));
  json rise = json::parse(std::ifstream(file("rise")));
  // The quote comes from the file on disk, so it already has the ending SetUp gave it. Indexes 4
  // and 2 become levels 5 and 3 in the message, and the blame falls on rise because it comes after
  // begin in chapter order.
  rise["levels"][4]["quotes"] = begin["levels"][2]["quotes"];
  writeFile(file("rise"), rise.dump());
  const ContentLoad r = loadContentFolder(dir_.path());
  ASSERT_EQ(r.problems.size(), 1u) << listed(r.problems);
  EXPECT_EQ(describe(r.problems[0]),
            file("rise").string() + ", level 5, quotes: same quote as begin.json, level 3");
}

// The web build carries its chapter files inside the program.
TEST(ContentTexts, SameChecksWithoutAFileSystem) {
  std::vector<std::string> texts;
  for (std::string_view key : shippedChapters()) {
    json doc = validChapter(std::string(key));
    for (auto& l : doc["levels"])
      l["quotes"] = l["quotes"].get<std::string>() + " " + std::string(key) + ".";
    texts.push_back(doc.dump());
  }
  std::vector<ChapterText> files;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    files.push_back({std::string(shippedChapters()[i]) + ".json", texts[i]});
  }
  ContentLoad r = loadContentTexts(files, shippedChapters());
  ASSERT_TRUE(r.ok()) << listed(r.problems);
  EXPECT_EQ(r.content->levelCount(), shippedLevels());

  // Index 1 is rise in shipped order. The last chapter is then cut off in mid-object, so one load
  // has to report both an absent file and an unreadable one.
  files.erase(files.begin() + 1);
  texts.back() = "{\"format\": 1";
  files.back().text = texts.back();
  r = loadContentTexts(files, shippedChapters());
  ASSERT_EQ(r.problems.size(), 2u) << listed(r.problems);
  EXPECT_EQ(describe(r.problems[0]), "rise.json: is missing");
  EXPECT_EQ(r.problems[1].file, files.back().name);
  EXPECT_NE(r.problems[1].reason.find("is not JSON"), std::string::npos);
}

TEST(ContentFolderPath, NotAFolder) {
  const ContentLoad r = loadContentFolder("/nonexistent/lumenquill");
  // One problem for the folder itself, not one missing file for each chapter.
  ASSERT_EQ(r.problems.size(), 1u);
  EXPECT_EQ(r.problems[0].reason, "is not a folder");
}

TEST(ContentFolderPath, ChapterPathThatIsAFolder) {
  TempDir dir;
  fs::create_directory(dir.path() / "begin.json");
  // Requiring begin alone keeps the other chapters from being reported as missing.
  const ContentLoad r = loadContentFolder(dir.path(), std::vector<std::string_view>{"begin"});
  ASSERT_EQ(r.problems.size(), 1u);
  EXPECT_EQ(r.problems[0].reason, "is not a file");
}

TEST(StartupMessage, NamesFileLevelAndProblem) {
  const std::string m =
      startupMessage({Problem{"assets/content/mind.json", 12, "quotes", "is empty"},
                      Problem{"assets/content/rise.json", 0, "", "is missing"}});
  EXPECT_EQ(m,
            "Lumenquill cannot start: its level content has 2 problems. Reinstall the game or "
            "fix these files:\n"
            "  assets/content/mind.json, level 12, quotes: is empty\n"
            "  assets/content/rise.json: is missing");
}

// The content the game ships.
TEST(ShippedContent, PassesEveryCheck) {
  const ContentLoad r = loadContentFolder(kShipped);
  ASSERT_TRUE(r.ok()) << listed(r.problems);
  ASSERT_EQ(r.content->chapters.size(), shippedChapters().size());
  EXPECT_EQ(r.content->levelCount(), shippedLevels());
  for (const Chapter& c : r.content->chapters) {
    // No size equals -1, so a theme the table does not know fails here.
    EXPECT_EQ(static_cast<int>(c.levels.size()), chapterLength(c.theme).value_or(-1)) << c.theme;
  }
}

TEST(ShippedContent, EveryQuoteCitesItsSourceAndFitsTheWordRevealBoard) {
  const ContentLoad r = loadContentFolder(kShipped);
  ASSERT_TRUE(r.ok()) << listed(r.problems);
  std::set<std::string> quotes;
  for (const Chapter& c : r.content->chapters) {
    for (const Level& l : c.levels) {
      // The set spans all chapters; insert gives false for a quote seen before.
      EXPECT_TRUE(quotes.insert(l.quote).second) << l.quote;
      // Scripture is cited by its reference, and the source names the reference and the
      // translation, so anyone can look the words up.
      EXPECT_EQ(l.source, l.author + " (King James Version)") << l.quote;
      // The limits count code points, not UTF-8 bytes: a curly apostrophe takes three bytes but is
      // one character.
      const std::u32string q = utf8::decode(l.quote);
      EXPECT_LE(q.size(), kQuoteMaxChars);
      for (std::size_t start = 0, end; start < q.size(); start = end + 1) {
        // find gives npos after the last space, and min turns that into the end of the quote. For
        // "In the" the words run from 0 to 2 and from 3 to 6, and start then becomes 7, which ends
        // the loop.
        end = std::min(q.find(U' ', start), q.size());
        EXPECT_LE(end - start, kWordMaxChars) << l.quote;
      }
    }
  }
}

TEST(ShippedContent, DifficultyRisesFromFirstToLastLevel) {
  const ContentLoad r = loadContentFolder(kShipped);
  ASSERT_TRUE(r.ok()) << listed(r.problems);
  for (const Chapter& c : r.content->chapters) {
    const Level& first = c.levels.front();
    const Level& last = c.levels.back();
    EXPECT_LT(first.redactNum, last.redactNum) << c.theme;
    EXPECT_EQ(first.difficulty, "easy") << c.theme;
    EXPECT_NE(last.difficulty, "easy") << c.theme;
    EXPECT_TRUE(first.disableApparentKeys) << c.theme;
    // By the last level the help is handed back: no absent key is taken away any more (the
    // keys of shown letters may stay off, so the keyboard never jumps to all 26 at once).
    EXPECT_FALSE(c.theme != "begin" && last.disableApparentKeys &&
                 last.noOfFurtherKeysToDisable > 0)
        << c.theme;
    EXPECT_LE(first.rewards, last.rewards) << c.theme;
  }
}

TEST(ShippedContent, AnInstallationIsLookedAtBeforeTheBuildTree) {
  const auto got = contentDirCandidates("/p/bin");
  ASSERT_GE(got.size(), 4u);
  // Paths compare by their text, so the ".." parts are expected as they stand and none of these
  // folders has to exist.
  EXPECT_EQ(got[0], fs::path("/p/bin/../share/lumenquill/content"));
  EXPECT_EQ(got[1], fs::path("/p/bin/assets/content"));
  EXPECT_EQ(got[3], fs::path("/p/bin/../../assets/content"));
  // Without a known program folder only the source tree is left.
  EXPECT_LE(contentDirCandidates({}).size(), 1u);
}

TEST(ShippedContent, FoundBesideTheProgramOrInTheSourceTree) {
  const auto dir = findContentDir();
  ASSERT_TRUE(dir.has_value());
  // Compares the folders on disk, since the path found may be spelled differently from kShipped.
  EXPECT_TRUE(fs::equivalent(*dir, kShipped));
}

}  // namespace
}  // namespace lq::content
