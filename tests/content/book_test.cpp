/*
 * Checks how a book is loaded for a language and how two loaded books trade their contents.
 * Loading is tried on copies of the real chapter files in a temporary folder, first without and
 * then with a Spanish subfolder. The exchange is tried on small chapters built in memory, where
 * the point is that a pointer to a chapter stays good while the text behind it changes.
 */
#include "content/book.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "chapter_fixtures.h"

namespace lq::content {
namespace {

namespace fs = std::filesystem;
// The path comes from a macro set by the build, so the tests run against the project's own chapter
// files.
const fs::path kAssets = LQ_ASSETS_CONTENT_DIR;

// Subfolders are not entered, so just the files directly in the assets folder are copied. fs::copy
// fails on a file that already exists, so call this once per target folder.
void copyChapters(const fs::path& to) {
  fs::create_directories(to);
  for (const auto& e : fs::directory_iterator(kAssets)) {
    if (e.path().extension() == ".json") fs::copy(e.path(), to / e.path().filename());
  }
}

TEST(Book, EachLanguageReadsItsOwnFolder) {
  EXPECT_EQ(bookFolder("content", Language::English), fs::path("content"));
  EXPECT_EQ(bookFolder("content", Language::Spanish), fs::path("content/es"));

  testing::TempDir dir;
  copyChapters(dir.path());
  // No Spanish book yet: its load says what is missing, the English one is unaffected.
  const ContentLoad none = loadBook(dir.path(), Language::Spanish);
  EXPECT_FALSE(none.ok());
  EXPECT_FALSE(none.problems.empty());

  // The same files serve as the Spanish book. A chapter's language must therefore come from the
  // load that was asked for, not from its text.
  copyChapters(dir.path() / "es");
  const ContentLoad english = loadBook(dir.path(), Language::English);
  const ContentLoad spanish = loadBook(dir.path(), Language::Spanish);
  // Both loads must have succeeded before their content is dereferenced below.
  ASSERT_TRUE(english.ok());
  ASSERT_TRUE(spanish.ok());
  for (const Chapter& c : english.content->chapters) EXPECT_EQ(c.language, Language::English);
  for (const Chapter& c : spanish.content->chapters) EXPECT_EQ(c.language, Language::Spanish);
}

// A null quote makes a chapter with no levels, so the exchange is also tried on an empty one.
Chapter chapterOf(const char* theme, const char* quote, Language language) {
  Chapter c;
  c.theme = theme;
  c.language = language;
  if (quote) {
    Level l;
    l.quote = quote;
    c.levels.push_back(l);
  }
  return c;
}

TEST(Book, ExchangingGivesEachBookWhatTheOtherHeld) {
  Content shown;
  shown.chapters = {chapterOf("begin", "In the beginning", Language::English),
                    chapterOf("rise", nullptr, Language::English)};
  // Taken before the exchange and used after it. It stays good only if the exchange swaps what the
  // chapters hold and leaves the chapter objects where they are.
  const Chapter* begin = &shown.chapters[0];
  Content spanish;
  spanish.chapters = {chapterOf("begin", "En el principio", Language::Spanish),
                      chapterOf("rise", nullptr, Language::Spanish)};
  ASSERT_TRUE(exchangeBook(shown, spanish));
  EXPECT_EQ(begin, &shown.chapters[0]) << "whoever holds a chapter keeps it";
  EXPECT_EQ(begin->levels.front().quote, "En el principio");
  EXPECT_EQ(begin->language, Language::Spanish);
  EXPECT_EQ(spanish.chapters[0].levels.front().quote, "In the beginning");
  EXPECT_EQ(spanish.chapters[0].language, Language::English);
  EXPECT_EQ(spanish.chapters[0].theme, "begin");
  // Another set of chapters is refused whole, on both sides.
  Content other;
  // The same two themes in the opposite order. Swapping by position would put one chapter's levels
  // under the other's theme, so nothing may be exchanged.
  other.chapters = {chapterOf("rise", nullptr, Language::Spanish),
                    chapterOf("begin", "Otro", Language::Spanish)};
  EXPECT_FALSE(exchangeBook(shown, other));
  EXPECT_EQ(begin->levels.front().quote, "En el principio");
  EXPECT_EQ(other.chapters[1].levels.front().quote, "Otro");
}

}  // namespace
}  // namespace lq::content
