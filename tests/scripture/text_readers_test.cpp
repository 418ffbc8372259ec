// The two readers of packaged texts, on small pieces of their programs' output.
#include <gtest/gtest.h>

#include "scripture/books.h"
#include "scripture/kjv_text.h"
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

}  // namespace
}  // namespace lq::scripture
