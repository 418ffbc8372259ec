// The two readers of packaged texts, on small pieces of their programs' output.
#include <gtest/gtest.h>

#include "scripture/books.h"
#include "scripture/kjv_text.h"
#include "scripture/rv_text.h"
#include "scripture/web_text.h"

namespace lq::scripture {
namespace {

// One verse per book under made-up abbreviations, with the real ones here and there.
std::string dumpOfEveryBook() {
  std::string dump;
  for (int b = 0; b < kBookCount; ++b) {
    const std::string abbrev = b == 18 ? "Psa" : b == 45 ? "1Cor" : "B" + std::to_string(b) + "x";
    dump += abbrev + "1:1 First verse of book " + std::to_string(b) + ".\n";
    dump += abbrev + "12:34 Another verse.\n";
  }
  return dump;
}

TEST(KjvDump, BooksAreKnownByTheirPlace) {
  std::string dump = dumpOfEveryBook();
  dump += "Rev22:21 not a new book, the abbreviation changed again\n";
  EXPECT_EQ(parseKjvDump(dump), std::nullopt);

  const auto verses = parseKjvDump(dumpOfEveryBook());
  ASSERT_TRUE(verses);
  EXPECT_EQ(verses->at(verseKey({18, 1, 1})), "First verse of book 18.");
  EXPECT_EQ(verses->at(verseKey({45, 12, 34})), "Another verse.");
  EXPECT_EQ(verses->count(verseKey({45, 2, 1})), 0u);
}

TEST(KjvDump, AnythingElseIsRefused) {
  for (const std::string& bad :
       {std::string(), std::string("Ge1:1 In the beginning.\n"),
        "Ge1 no verse number\n" + dumpOfEveryBook(), "1:1 no abbreviation\n" + dumpOfEveryBook(),
        "Ge1:1:no space\n" + dumpOfEveryBook()}) {
    EXPECT_EQ(parseKjvDump(bad), std::nullopt) << bad.substr(0, 30);
  }
}

TEST(DiathekeOutput, SwordNamesTheNumberedBooksInRomanNumerals) {
  EXPECT_EQ(swordBookName(*bookIndex("1 Samuel")), "I Samuel");
  EXPECT_EQ(swordBookName(*bookIndex("3 John")), "III John");
  EXPECT_EQ(swordBookName(*bookIndex("Revelation")), "Revelation of John");
  EXPECT_EQ(swordBookName(*bookIndex("Psalm")), "Psalms");
}

TEST(DiathekeOutput, JoinsTheVerseLinesAndDropsHeadingAndModule) {
  const std::string out =
      "A Psalm by David.\n"
      "  Psalms 23:1: Yahweh is my shepherd;\n"
      "I shall lack   nothing. \n"
      "\n"
      "(engWEB2015eb)\n";
  EXPECT_EQ(parseDiathekeVerse(out, {18, 23, 1}), "Yahweh is my shepherd; I shall lack nothing.");
  // Asked past the end of a chapter, diatheke prints the next verse: that is no answer.
  EXPECT_EQ(parseDiathekeVerse(out, {18, 22, 32}), std::nullopt);
  EXPECT_EQ(parseDiathekeVerse("(engWEB2015eb)\n", {18, 23, 1}), std::nullopt);
  EXPECT_EQ(parseDiathekeVerse("I Samuel 1:1: Now there was a man.\n(engWEB2015eb)\n", {8, 1, 1}),
            "Now there was a man.");
}

// Diatheke's output of the Reina-Valera module: one verse a line under the SWORD name,
// in word markup, and the module's name last.
std::string reinaValeraDump() {
  std::string dump;
  for (int b = 0; b < kBookCount; ++b) {
    dump +=
        swordBookName(b) + " 1:1: <w savlm=\"strong:H7225\">Verso</w> " + std::to_string(b) + ".\n";
  }
  return dump + "(spaRV1909eb)\n";
}

TEST(ReinaValeraText, MarkupGoesAndTheTextStaysAsPrinted) {
  // Word tags with their numbers, added words and chapter marks go; what they hold stays,
  // spaces and all, and so do the text's own capitals and accents.
  EXPECT_EQ(reinaValeraText("Salmo de David. <w savlm=\"strong:H3068\">JEHOVÁ</w> "
                            "<w savlm=\"strong:H7462\">es mi pastor</w>; "
                            "<transChange type=\"added\">nada</transChange>  me faltará.  "
                            "<chapter eID=\"Ps.23\"/><div eID=\"gen3\" type=\"x-p\"/>"),
            "Salmo de David. JEHOVÁ es mi pastor; nada me faltará.");
  // Words the markup put side by side stay together, as the module prints them.
  EXPECT_EQ(reinaValeraText("<w>Mi socorro</w><transChange>viene</transChange><w>de</w>"),
            "Mi socorrovienede");
}

TEST(ReinaValeraText, TheDumpIsReadBookByBook) {
  std::string dump = reinaValeraDump();
  dump.insert(dump.find("Exodus"), "Genesis 2:3: <w>Y bendijo</w> Dios.\n");
  const auto verses = parseReinaValeraDump(dump);
  ASSERT_TRUE(verses);
  EXPECT_EQ(verses->at(verseKey({0, 2, 3})), "Y bendijo Dios.");
  EXPECT_EQ(verses->at(verseKey({65, 1, 1})), "Verso 65.");
  EXPECT_EQ(verses->count(verseKey({0, 2, 4})), 0u);

  for (const std::string& bad :
       {std::string(), std::string("Genesis 1:1: EN el principio.\n(spaRV1909eb)\n"),
        "Exodus 1:1: out of order\n" + reinaValeraDump(),
        "Genesis 1: no verse\n" + reinaValeraDump()}) {
    EXPECT_EQ(parseReinaValeraDump(bad), std::nullopt) << bad.substr(0, 30);
  }
}

}  // namespace
}  // namespace lq::scripture
