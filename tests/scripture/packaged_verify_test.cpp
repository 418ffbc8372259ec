// "content verify" against the Bible texts Debian packages: the shipped content must match
// word for word, and small edited copies of a shipped chapter must be caught.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/chapter_fixtures.h"
#include "scripture/verify_command.h"

namespace lq::scripture {
namespace {

struct CommandRun {
  int code;
  std::string out;
  std::string err;
};

CommandRun verify(const std::string& dir) {
  // One library for every test: each text is read once, on its first verse (the whole
  // Reina-Valera takes diatheke a few seconds).
  static Library library = packagedLibrary();
  std::ostringstream out, err;
  const int code = verifyCommand({"verify", dir}, out, err, library);
  return {code, out.str(), err.str()};
}

nlohmann::json shippedChapter(const std::string& key) {
  std::ifstream in(std::string(LQ_ASSETS_CONTENT_DIR) + "/" + key + ".json");
  return nlohmann::json::parse(in);
}

TEST(PackagedVerify, EveryShippedQuoteMatchesItsSource) {
  const CommandRun r = verify(LQ_ASSETS_CONTENT_DIR);
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("every quote matches its source"), std::string::npos) << r.out;
}

TEST(PackagedVerify, EverySpanishQuoteMatchesTheReinaValera) {
  const CommandRun r = verify(std::string(LQ_ASSETS_CONTENT_DIR) + "/es");
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("636 levels, every quote matches its source"), std::string::npos) << r.out;
}

TEST(PackagedVerify, CatchesAChangedSpanishWord) {
  std::ifstream in(std::string(LQ_ASSETS_CONTENT_DIR) + "/es/dawn.json");
  nlohmann::json chapter = nlohmann::json::parse(in);
  auto& levels = chapter["levels"];
  // Psalm 23:1 carries its superscription, as the text prints it.
  ASSERT_EQ(levels[0]["source"], "Salmos 23:1 (Reina-Valera 1909)");
  ASSERT_EQ(levels[0]["quotes"], "Salmo de David. JEHOVÁ es mi pastor; nada me faltará.");
  // One accent dropped.
  levels[0]["quotes"] = "Salmo de David. JEHOVÁ es mi pastor; nada me faltara.";
  content::testing::TempDir dir;
  content::testing::writeFile(dir.path() / "dawn.json", chapter.dump(2));
  const CommandRun r = verify(dir.path().string());
  EXPECT_EQ(r.code, 1) << r.out << r.err;
  EXPECT_NE(r.out.find("level 1, quotes: not Salmos 23:1 of the Reina-Valera 1909: word 10 is "
                       "\"faltara.\" where the text has \"faltará.\""),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(": 1 problem"), std::string::npos) << r.out;
}

TEST(PackagedVerify, CatchesAChangedWordAWrongVerseAndAWrongTranslation) {
  nlohmann::json chapter = shippedChapter("begin");
  auto& levels = chapter["levels"];
  ASSERT_EQ(levels[0]["source"], "Genesis 1:1 (King James Version)");
  // Level 1: one word changed.
  levels[0]["quotes"] = "In the beginning God created the heavens and the earth.";
  // Level 2: the right words under the verse before them.
  ASSERT_EQ(levels[1]["source"], "Genesis 1:3 (King James Version)");
  levels[1]["author"] = "Genesis 1:2";
  levels[1]["source"] = "Genesis 1:2 (King James Version)";
  // Level 3: King James words said to be the World English Bible's.
  levels[2]["source"] = std::string(levels[2]["author"]) + " (World English Bible)";
  // Level 4: a sound World English Bible quote (its plain text has curly marks).
  levels[3]["quotes"] = "Yahweh is my shepherd; I shall lack nothing.";
  levels[3]["author"] = "Psalm 23:1";
  levels[3]["source"] = "Psalm 23:1 (World English Bible)";
  // Level 5: a World English Bible quote with a word changed.
  levels[4]["quotes"] = "Yahweh is my shepherd; I shall lack anything.";
  levels[4]["author"] = "Psalm 23:1";
  levels[4]["source"] = "Psalm 23:1 (World English Bible)";
  // Level 6 stays as shipped.

  content::testing::TempDir dir;
  content::testing::writeFile(dir.path() / "begin.json", chapter.dump(2));
  const CommandRun r = verify(dir.path().string());
  EXPECT_EQ(r.code, 1) << r.out << r.err;
  const std::string file = (dir.path() / "begin.json").string();
  EXPECT_NE(r.out.find(file + ", level 1, quotes: not Genesis 1:1 of the King James Version: "
                              "word 7 is \"heavens\" where the text has \"heaven\""),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(file + ", level 2, quotes: not Genesis 1:2 of the King James Version"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(file + ", level 3, quotes: not Psalm 126:5 of the World English Bible"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.out.find("level 4"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(file + ", level 5, quotes: not Psalm 23:1 of the World English Bible: "
                              "word 8 is \"anything.\" where the text has \"nothing.\""),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.out.find("level 6"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("4 problems"), std::string::npos) << r.out;
}

TEST(PackagedVerify, AFileThatFailsTheCheckIsReportedNotTrusted) {
  content::testing::TempDir dir;
  nlohmann::json chapter = shippedChapter("rise");
  chapter["levels"].erase(0);
  content::testing::writeFile(dir.path() / "rise.json", chapter.dump());
  const CommandRun r = verify(dir.path().string());
  EXPECT_EQ(r.code, 1) << r.out << r.err;
  EXPECT_NE(r.out.find("rise.json"), std::string::npos) << r.out;

  content::testing::TempDir empty;
  EXPECT_EQ(verify(empty.path().string()).code, 1);
}

}  // namespace
}  // namespace lq::scripture
