// Damaged chapter files of every kind must come back as problems: never a crash, a hang, an
// exception or a chapter that skipped its checks. The content fuzzer explores far more; this
// bounded run keeps the guarantee in every ordinary test run.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "content/chapter_fixtures.h"
#include "content/chapter_loader.h"

namespace lq::content {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string mutate(std::string text, std::mt19937& rng) {
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(rng); };
  static const std::string kTokens[] = {"{",
                                        "}",
                                        "[",
                                        "]",
                                        "\"",
                                        ",",
                                        ":",
                                        "null",
                                        "-1",
                                        "1e999",
                                        "18446744073709551616",
                                        "\\u0000",
                                        "\\ud800",
                                        "\xC3",
                                        "\xE2\x80",
                                        "\xF0\x9F\x98\x80",
                                        "\xCC\x81",
                                        "true",
                                        "\"quotes\"",
                                        "\n"};
  const int edits = 1 + static_cast<int>(pick(3));
  for (int e = 0; e < edits && !text.empty(); ++e) {
    const std::size_t at = pick(text.size() - 1);
    switch (pick(5)) {
      case 0:  // flip a byte
        text[at] = static_cast<char>(pick(255));
        break;
      case 1:  // drop a span
        text.erase(at, pick(40));
        break;
      case 2:  // repeat a span
        text.insert(at, text.substr(at, pick(200)));
        break;
      case 3:  // cut the file short
        text.resize(at);
        break;
      default:  // drop in a token
        text.insert(at, kTokens[pick(std::size(kTokens) - 1)]);
        break;
    }
  }
  return text;
}

TEST(LoaderRobustness, MutatedChaptersNeverCrashAndNeverPassUnchecked) {
  const std::string shipped = readFile(std::string(LQ_ASSETS_CONTENT_DIR) + "/rise.json");
  ASSERT_FALSE(shipped.empty());
  const std::string bases[] = {shipped, testing::validChapter("begin").dump()};
  std::mt19937 rng(20240611);
  int refused = 0;
  for (int i = 0; i < 3000; ++i) {
    const std::string& base = bases[i % 2];
    const std::string text = mutate(base, rng);
    const ChapterLoad r = loadChapterText(text, "mutant.json");
    ASSERT_EQ(r.ok(), r.problems.empty());
    if (r.ok()) {
      // A mutant that still passes must be a whole chapter of its key.
      EXPECT_TRUE(r.chapter->levels.size() == 6 || r.chapter->levels.size() == 12);
    } else {
      ++refused;
      for (const Problem& p : r.problems) {
        ASSERT_EQ(p.file, "mutant.json");
        ASSERT_FALSE(p.reason.empty());
        ASSERT_LE(p.level, 5000);
      }
    }
  }
  EXPECT_GT(refused, 2500);
}

TEST(LoaderRobustness, DeepNestingIsRefused) {
  const std::string deep(kMaxChapterFileBytes / 2, '[');
  EXPECT_FALSE(loadChapterText(deep, "deep.json").ok());
  std::string nested = "{\"format\":1,\"theme\":\"begin\",\"levels\":[";
  for (int i = 0; i < 100000; ++i) nested += "[";
  EXPECT_FALSE(loadChapterText(nested, "deep.json").ok());
}

TEST(LoaderRobustness, EveryByteValueInAQuoteIsHandled) {
  for (int b = 0; b < 256; ++b) {
    nlohmann::json doc = testing::validChapter("begin");
    std::string text = doc.dump();
    const std::size_t at = text.find("level 3");
    text.insert(at, 1, static_cast<char>(b));
    const ChapterLoad r = loadChapterText(text, "byte.json", "begin");
    ASSERT_EQ(r.ok(), r.problems.empty()) << b;
  }
}

}  // namespace
}  // namespace lq::content
