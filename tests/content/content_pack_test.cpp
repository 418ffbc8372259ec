/*
 * Holds content packs to the folders they were made from: a pack is accepted only for the file
 * list it carries, and unpacking it gives the same chapters as a full load. describeChapterFiles
 * lists what a folder holds, unpackContent checks a pack against that list, and
 * loadContentFolderWithPack must give the full load's result even when the two do not agree. The
 * tests need the built-in packs to match the content folders, so a change of content calls for a
 * rebuilt pack. Tests that change files work on temporary copies.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "chapter_fixtures.h"
#include "content/content_folder.h"
#include "content/content_pack.h"
#include "content/shipped_pack.h"

namespace lq::content {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

const fs::path kAssets = LQ_ASSETS_CONTENT_DIR;

// A copy of the shipped folder, so a test may change it.
void copyAssets(const fs::path& to) {
  // The default copy options take a subfolder with the files directly in it, but nothing nested
  // deeper.
  for (const auto& e : fs::directory_iterator(kAssets))
    fs::copy(e.path(), to / e.path().filename());
}

std::string packOf(const fs::path& dir) {
  const ContentLoad load = loadContentFolder(dir);
  // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
  // return a string. A failed load or listing gives an empty string.
  EXPECT_TRUE(load.ok());
  const auto files = describeChapterFiles(dir);
  EXPECT_TRUE(files.has_value());
  return load.ok() && files ? packContent(*load.content, *files) : std::string();
}

TEST(ContentPack, TheBuildsPackHoldsExactlyWhatTheShippedFolderLoadsTo) {
  const ContentLoad full = loadContentFolder(kAssets);
  ASSERT_TRUE(full.ok());
  const auto files = describeChapterFiles(kAssets);
  ASSERT_TRUE(files.has_value());
  const auto packed = unpackContent(shippedPack(), *files);
  ASSERT_TRUE(packed.has_value()) << "the pack was made from other files than assets/content";
  EXPECT_EQ(packed->chapters, full.content->chapters);
  const ContentLoad quick = loadContentFolderWithPack(kAssets, shippedPack());
  ASSERT_TRUE(quick.ok());
  EXPECT_EQ(quick.content->chapters, full.content->chapters);
  // The web page has only the pack: it reads the file list from the pack itself.
  EXPECT_EQ(packedFiles(shippedPack()), files);
}

TEST(ContentPack, TheFileHashTellsApartAnyByteChangedAddedOrCut) {
  // A block of four words, then three whole words and a part word.
  const std::string text = R"({"format": 1, "levels": [{"quote": "In the beginning"}]} )";
  // The 57 bytes are one 32-byte block and 25 more: three 8-byte words and one byte. A new text
  // has to leave the same remainder to keep covering a block, whole words and a part word.
  ASSERT_EQ(text.size() % 32, 25u);
  const std::uint64_t base = contentHash(text);
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::string changed = text;
    // Flipping one bit changes any byte value for certain, as 'f' (0x66) becomes 'F' (0x46).
    changed[i] = static_cast<char>(changed[i] ^ 0x20);
    EXPECT_NE(contentHash(changed), base) << "byte " << i;
  }
  for (std::size_t cut = 0; cut < text.size(); ++cut) {
    EXPECT_NE(contentHash(std::string_view(text).substr(0, cut)), base) << cut << " bytes";
  }
  EXPECT_NE(contentHash(text + '\0'), base) << "a zero byte more";
  // Runs of zero bytes differ only in how many there are, so the length has to affect the hash.
  EXPECT_NE(contentHash(std::string(8, '\0')), contentHash(std::string(16, '\0')));
  // A copy at another address must hash the same.
  EXPECT_EQ(contentHash(std::string(text)), base);
}

TEST(ContentPack, APackCutShortOrOfAnotherFormHasNoFileList) {
  const std::string_view pack = shippedPack();
  for (const std::string_view bad :
       {pack.substr(0, 20), pack.substr(0, 5), std::string_view("LQCP9\n"), std::string_view()}) {
    EXPECT_FALSE(packedFiles(bad).has_value()) << bad.size() << " bytes";
  }
  EXPECT_TRUE(packedFiles(pack.substr(0, pack.size() - 1)).has_value())
      << "the file list comes first; the chapters are checked by unpackContent";
}

TEST(ContentPack, EachLanguagesBookHasItsOwnPack) {
  EXPECT_EQ(shippedPack(Language::English), shippedPack());
  const fs::path spanish = bookDir(kAssets, Language::Spanish);
  const ContentLoad full = loadContentFolder(spanish);
  ASSERT_TRUE(full.ok());
  const auto files = describeChapterFiles(spanish);
  ASSERT_TRUE(files.has_value());
  const auto packed = unpackContent(shippedPack(Language::Spanish), *files);
  ASSERT_TRUE(packed.has_value()) << "the pack was made from other files than assets/content/es";
  EXPECT_EQ(packed->chapters, full.content->chapters);
  // One book's pack never stands in for the other's.
  EXPECT_FALSE(unpackContent(shippedPack(Language::English), *files).has_value());
  const ContentLoad quick = loadContentFolderWithPack(spanish, shippedPack(Language::Spanish));
  ASSERT_TRUE(quick.ok());
  EXPECT_EQ(quick.content->chapters, full.content->chapters);
}

TEST(ContentPack, AnyChangeOfTheFolderOrThePackSendsTheLoadThroughTheFullCheck) {
  // An empty function leaves its side alone, so each case disturbs either the folder or the pack,
  // never both.
  struct Case {
    const char* what;
    std::function<void(const fs::path& dir)> changeFolder;
    std::function<void(std::string& pack)> changePack;
  };
  const Case cases[] = {
      {"a file changed",
       [](const fs::path& d) {
         const auto doc = testing::validChapter("mind");
         testing::writeFile(d / "mind.json", doc.dump(2));
       },
       {}},
      {"a file added", [](const fs::path& d) { testing::writeFile(d / "extra.json", "{}"); }, {}},
      {"a file removed", [](const fs::path& d) { fs::remove(d / "rise.json"); }, {}},
      {"a pack cut short", {}, [](std::string& p) { p.resize(p.size() / 2); }},
      {"a pack with a byte too many", {}, [](std::string& p) { p.push_back('x'); }},
      {"a pack of another format", {}, [](std::string& p) { p[4] = '9'; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    copyAssets(dir.path());
    // The pack is made before the change and the file list is taken after it. A changed folder
    // then no longer matches the list in the pack, while a changed pack has to be refused although
    // the folder is still the one it came from.
    std::string pack = packOf(dir.path());
    if (c.changeFolder) c.changeFolder(dir.path());
    if (c.changePack) c.changePack(pack);
    const auto files = describeChapterFiles(dir.path());
    ASSERT_TRUE(files.has_value());
    EXPECT_FALSE(unpackContent(pack, *files).has_value());
    // What the folder holds now is what the load says, problems and all.
    const ContentLoad withPack = loadContentFolderWithPack(dir.path(), pack);
    const ContentLoad full = loadContentFolder(dir.path());
    EXPECT_EQ(withPack.ok(), full.ok());
    EXPECT_EQ(withPack.problems, full.problems);
    // The three pack cases reach this comparison, since their folder stays sound; a folder case
    // gets here only if the changed folder still loads.
    if (full.ok()) {
      EXPECT_EQ(withPack.content->chapters, full.content->chapters);
    }
  }
}

TEST(ContentPack, AFolderWithProblemsIsNeverPacked) {
  TempDir dir;
  copyAssets(dir.path());
  testing::writeFile(dir.path() / "rise.json", "{\"format\": 1");
  EXPECT_FALSE(loadContentFolder(dir.path()).ok());
  // Its pack cannot be made; an empty one is no pack at all.
  const ContentLoad r = loadContentFolderWithPack(dir.path(), {});
  EXPECT_FALSE(r.ok());
  EXPECT_FALSE(r.problems.empty());
}

}  // namespace
}  // namespace lq::content
