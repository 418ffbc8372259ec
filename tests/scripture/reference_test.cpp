#include "scripture/reference.h"

#include <gtest/gtest.h>

#include "scripture/books.h"

namespace lq::scripture {
namespace {

TEST(Reference, ParsesCitationsOfEveryShape) {
  struct Case {
    const char* text;
    std::optional<VerseRef> want;
  };
  const Case cases[] = {
      {"Psalm 23:1", VerseRef{18, 23, 1}},
      {"Psalms 119:105", VerseRef{18, 119, 105}},
      {"Song of Solomon 2:4", VerseRef{21, 2, 4}},
      {"1 Corinthians 13:12", VerseRef{45, 13, 12}},
      {"Revelation 22:21", VerseRef{65, 22, 21}},
      {"Psalm 23", std::nullopt},
      {"Psalm 23:", std::nullopt},
      {"Psalm :1", std::nullopt},
      {"Psalm 023:1", std::nullopt},
      {"Psalm 23:1a", std::nullopt},
      {"Psalm -2:1", std::nullopt},
      {"Psalm 23:1-3", std::nullopt},
      {"Psalms23:1", std::nullopt},
      {"Hezekiah 1:1", std::nullopt},
      {"1Cor 13:12", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseVerseRef(c.text), c.want) << c.text;
}

TEST(Reference, SourceNamesItsTranslationInBrackets) {
  EXPECT_EQ(parseSourceRef("Psalm 23:1 (King James Version)"),
            (SourceRef{{18, 23, 1}, "King James Version"}));
  EXPECT_EQ(parseSourceRef("John 3:16 (World English Bible)"),
            (SourceRef{{42, 3, 16}, "World English Bible"}));
  for (const char* bad : {"Psalm 23:1", "Psalm 23:1 ()", "Psalm 23:1 (King James Version",
                          "(King James Version)", "Psalm 23 (King James Version)"}) {
    EXPECT_EQ(parseSourceRef(bad), std::nullopt) << bad;
  }
}

TEST(Reference, CitesPsalmsInTheSingular) {
  EXPECT_EQ(citation({18, 90, 12}), "Psalm 90:12");
  EXPECT_EQ(citation({45, 13, 12}), "1 Corinthians 13:12");
  for (int b = 0; b < kBookCount; ++b) {
    EXPECT_EQ(bookIndex(bookName(b)), b);
    EXPECT_EQ(parseVerseRef(citation({b, 1, 1})), (VerseRef{b, 1, 1}));
  }
}

}  // namespace
}  // namespace lq::scripture
