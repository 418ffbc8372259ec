/*
 * Checks the text form of a verse in both directions: parseVerseRef and parseSourceRef turn a
 * citation into book index, chapter and verse, or nullopt, and citation writes the text back.
 * Tables of literals fix which shapes are accepted, and loops over kBookCount make citation and
 * parser agree for each book, in English and in Spanish.
 */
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
  // Book indexes count from 0, so Psalms, the 19th book, is 18 and Revelation, the 66th, is 65.
  // The refused rows keep the grammar strict: a space before the chapter, no leading zero, sign,
  // range or trailing letter, and a known book name written in full.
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
  // A source needs both halves: a whole verse citation and a name that is not empty between closed
  // brackets.
  for (const char* bad : {"Psalm 23:1", "Psalm 23:1 ()", "Psalm 23:1 (King James Version",
                          "(King James Version)", "Psalm 23 (King James Version)"}) {
    EXPECT_EQ(parseSourceRef(bad), std::nullopt) << bad;
  }
}

TEST(Reference, CitesPsalmsInTheSingular) {
  EXPECT_EQ(citation({18, 90, 12}), "Psalm 90:12");
  EXPECT_EQ(citation({45, 13, 12}), "1 Corinthians 13:12");
  // The round trip also rules out duplicate names: if two books shared one, bookIndex could give
  // only one of their indexes and the other b would fail.
  for (int b = 0; b < kBookCount; ++b) {
    EXPECT_EQ(bookIndex(bookName(b)), b);
    EXPECT_EQ(parseVerseRef(citation({b, 1, 1})), (VerseRef{b, 1, 1}));
  }
}

TEST(Reference, TheSpanishBookCitesSpanishNames) {
  EXPECT_EQ(parseVerseRef("Salmos 23:1", Language::Spanish), (VerseRef{18, 23, 1}));
  EXPECT_EQ(parseVerseRef("Juan 3:16", Language::Spanish), (VerseRef{42, 3, 16}));
  EXPECT_EQ(parseVerseRef("1 Tesalonicenses 5:17", Language::Spanish), (VerseRef{51, 5, 17}));
  EXPECT_EQ(parseVerseRef("Cantares 2:4", Language::Spanish), (VerseRef{21, 2, 4}));
  EXPECT_EQ(parseVerseRef("Apocalipsis 21:4", Language::Spanish), (VerseRef{65, 21, 4}));
  // Each book's names are its own: no English name in Spanish, no Spanish one in English,
  // and the accents belong to the name.
  EXPECT_EQ(parseVerseRef("John 3:16", Language::Spanish), std::nullopt);
  // Without a language argument the parser reads English names.
  EXPECT_EQ(parseVerseRef("Juan 3:16"), std::nullopt);
  EXPECT_EQ(parseVerseRef("Genesis 1:1", Language::Spanish), std::nullopt);
  EXPECT_EQ(parseSourceRef("Salmos 23:1 (Reina-Valera 1909)", Language::Spanish),
            (SourceRef{{18, 23, 1}, "Reina-Valera 1909"}));
  EXPECT_EQ(citation({18, 23, 1}, Language::Spanish), "Salmos 23:1");
  for (int b = 0; b < kBookCount; ++b) {
    EXPECT_EQ(parseVerseRef(citation({b, 1, 1}, Language::Spanish), Language::Spanish),
              (VerseRef{b, 1, 1}));
  }
}

}  // namespace
}  // namespace lq::scripture
