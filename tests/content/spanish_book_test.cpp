// The Spanish book: the English book's chapters, level for level, in the Reina-Valera 1909.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "content/chapter_table.h"
#include "content/content_folder.h"
#include "content/lint_command.h"
#include "content/text_rules.h"
#include "platform/utf8.h"

namespace lq::content {
namespace {

namespace fs = std::filesystem;

const fs::path kShipped = LQ_ASSETS_CONTENT_DIR;

// Puts one problem on each line, so a failed load shows everything that is wrong with the folder
// at once.
std::string listed(const std::vector<Problem>& problems) {
  std::string out;
  for (const Problem& p : problems) out += describe(p) + "\n";
  return out;
}

TEST(SpanishBook, EveryChapterParsesWithTheEnglishChaptersLevelCount) {
  const ContentLoad spanish = loadContentFolder(bookDir(kShipped, Language::Spanish));
  // Must stop the test on failure, because content is dereferenced below and is only there after a
  // successful load.
  ASSERT_TRUE(spanish.ok()) << listed(spanish.problems);
  const ContentLoad english = loadContentFolder(kShipped);
  ASSERT_TRUE(english.ok()) << listed(english.problems);
  // Equal chapter counts make the shared index i valid in both books.
  ASSERT_EQ(spanish.content->chapters.size(), english.content->chapters.size());
  for (std::size_t i = 0; i < english.content->chapters.size(); ++i) {
    const Chapter& es = spanish.content->chapters[i];
    const Chapter& en = english.content->chapters[i];
    EXPECT_EQ(es.theme, en.theme);
    EXPECT_EQ(es.levels.size(), en.levels.size()) << es.theme;
  }
  // Fixes the total as well, since the comparison above would still pass if both books lost the
  // same level.
  EXPECT_EQ(spanish.content->levelCount(), 636u);
}

TEST(SpanishBook, EveryQuoteCitesTheReinaValeraInSpanish) {
  const ContentLoad r = loadContentFolder(bookDir(kShipped, Language::Spanish));
  ASSERT_TRUE(r.ok()) << listed(r.problems);
  // The letters the Spanish board shows beyond A-Z, and its opening marks.
  const std::u32string spanish = U"ÁÉÍÓÚÜÑáéíóúüñ¿¡";
  for (const Chapter& c : r.content->chapters) {
    for (const Level& l : c.levels) {
      // The source must repeat the author line exactly, followed by the name of the translation.
      EXPECT_EQ(l.source, l.author + " (Reina-Valera 1909)") << l.quote;
      // Catches a citation left in English; the Spanish name of that book is "Salmos".
      EXPECT_EQ(l.author.find("Psalm "), std::string::npos) << l.author;
      // Decoding gives whole characters, so "ñ" is looked up once and not as two bytes. ASCII
      // passes without a lookup.
      for (char32_t ch : utf8::decode(l.quote)) {
        EXPECT_TRUE(ch < 0x80 || spanish.find(ch) != std::u32string::npos)
            << c.theme << ": " << l.quote;
      }
    }
  }
}

TEST(SpanishBook, PassesTheLint) {
  std::ostringstream out, err;
  // Lints the folder by its path, while the second run below gives only the language code and
  // leaves finding the folder to the command.
  const int code = lintCommand({"lint", bookDir(kShipped, Language::Spanish).string()}, out, err);
  EXPECT_EQ(code, 0) << out.str() << err.str();
  EXPECT_NE(out.str().find("636 levels, no findings"), std::string::npos) << out.str();
  // Found as the book of its language too.
  std::ostringstream out2, err2;
  // Uses fresh streams, so that a failure prints the output of this run alone.
  EXPECT_EQ(lintCommand({"lint", "--language", "es"}, out2, err2), 0) << out2.str() << err2.str();
}

TEST(SpanishBook, EachLanguageHasItsFolder) {
  // The English book is the content folder itself and the Spanish one a subfolder named by its
  // code.
  EXPECT_EQ(bookDir("/c", Language::English), fs::path("/c"));
  EXPECT_EQ(bookDir("/c", Language::Spanish), fs::path("/c/es"));
  EXPECT_EQ(bookLanguage("/c/es"), Language::Spanish);
  // A std::filesystem path with a trailing slash has an empty filename(), so this spelling needs
  // its own check.
  EXPECT_EQ(bookLanguage("/c/es/"), Language::Spanish);
  EXPECT_EQ(bookLanguage("/c"), Language::English);
  // Only the folder's own name counts, and only a code exactly.
  EXPECT_EQ(bookLanguage("/es/content"), Language::English);
  EXPECT_EQ(bookLanguage("/c/es_ES"), Language::English);
}

}  // namespace
}  // namespace lq::content
