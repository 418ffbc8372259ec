/*
 * Checks the rules that decide which characters, quotes and short lines the game accepts. Each
 * rule function takes decoded text and returns a list of reasons, empty when the text is fine, and
 * the tables pair a text with a fragment of the reason it must produce. Characters are code points
 * counted from 1, both in the reported positions and in the length limits, and many cases sit
 * directly on either side of a limit.
 */
#include "content/text_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/utf8.h"

namespace lq::content {
namespace {

// Makes the reasons readable in failure messages and lets a quote case search all of them at once.
std::string joined(const std::vector<std::string>& reasons) {
  std::string out;
  for (const std::string& r : reasons) out += r + "\n";
  return out;
}

// A case with an expected text must give exactly one reason, so a character that broke two rules
// at the same time would fail here.
struct CharCase {
  const char* name;
  std::u32string text;
  const char* expected;  // a part of the only reason, or nullptr when the text is fine

  friend void PrintTo(const CharCase& c, std::ostream* os) { *os << c.name; }
};

class CharacterRules : public ::testing::TestWithParam<CharCase> {};

TEST_P(CharacterRules, FindsWhatTheGameCannotShow) {
  const CharCase& c = GetParam();
  const auto reasons = characterProblems(c.text);
  if (c.expected == nullptr) {
    EXPECT_TRUE(reasons.empty()) << joined(reasons);
  } else {
    ASSERT_EQ(reasons.size(), 1u) << joined(reasons);
    EXPECT_NE(reasons[0].find(c.expected), std::string::npos) << reasons[0];
  }
}

// Positions show how characters count: in "Cafe" plus a combining acute, the mark is character 5.
// The Angstrom sign and the Greek question mark are refused because NFC replaces them with U+00C5
// and the ordinary semicolon.
INSTANTIATE_TEST_SUITE_P(
    Table, CharacterRules,
    ::testing::Values(
        CharCase{"Ascii", U"The LORD is my shepherd; I shall not want.", nullptr},
        CharCase{"PrecomposedLatin", U"Caf\u00E9 na\u00EFve \u0152uvre \u017Dal", nullptr},
        CharCase{"GreekAndCyrillic", U"\u03A9\u03BC\u03AD\u03B3\u03B1 \u0416\u0451\u0439", nullptr},
        CharCase{"TypographicMarks", U"\u201CYes\u201D \u2018no\u2019 \u2013 \u2014 \u2026",
                 nullptr},
        CharCase{"CombiningAcute", U"Cafe\u0301", "combining mark U+0301 at character 5"},
        CharCase{"CombiningLaterBlock", U"x\u20D7", "combining mark U+20D7"},
        CharCase{"AngstromSign", U"\u212B", "U+212B at character 1 is not NFC"},
        CharCase{"GreekQuestionMark", U"why\u037E", "U+037E at character 4 is not NFC"},
        CharCase{"ReplacementChar", U"ab\uFFFD", "malformed UTF-8 at character 3"},
        CharCase{"LineBreak", U"one\ntwo", "control character U+000A"},
        CharCase{"Tab", U"one\ttwo", "control character U+0009"},
        CharCase{"NoBreakSpace", U"one\u00A0two", "no-break space at character 4"},
        CharCase{"SoftHyphen", U"soft\u00ADly", "U+00AD"},
        CharCase{"Emoji", U"smile \U0001F600", "U+1F600 at character 7 is not one"},
        CharCase{"Hebrew", U"\u05D0", "U+05D0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterRules, ReportsEachKindOnceAtItsFirstPlace) {
  const auto reasons = characterProblems(U"a\u0301b\u0301\n\n");
  ASSERT_EQ(reasons.size(), 2u) << joined(reasons);
  EXPECT_NE(reasons[0].find("at character 2"), std::string::npos);
  EXPECT_NE(reasons[1].find("at character 5"), std::string::npos);
}

// Looser than CharCase: the expected text may be in any of the reasons, since one quote can break
// several rules at once.
struct QuoteCase {
  const char* name;
  std::u32string quote;
  const char* expected;  // a part of some reason, or nullptr when the quote is fine

  friend void PrintTo(const QuoteCase& c, std::ostream* os) { *os << c.name; }
};

class QuoteRules : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteRules, ChecksShapeAndLength) {
  const QuoteCase& c = GetParam();
  const auto reasons = quoteProblems(c.quote);
  if (c.expected == nullptr) {
    EXPECT_TRUE(reasons.empty()) << joined(reasons);
  } else {
    EXPECT_NE(joined(reasons).find(c.expected), std::string::npos) << joined(reasons);
  }
}

// Ten-letter words cut to exactly n characters, ending in a letter.
std::u32string quoteOfLength(std::size_t n) {
  // The unit is eleven characters, ten letters and a space. For 140, thirteen units give 143
  // characters, which are then cut back to 140.
  std::u32string s;
  while (s.size() < n) s += U"abcdefghij ";
  s.resize(n);
  // The cut can fall on a space, as it would for 143, and a trailing space is a fault of its own.
  // Putting a letter there makes at most an eleven-letter word, still under the limit of twelve. n
  // must be at least 1, because back() needs a character.
  s.back() = U'k';
  return s;
}

// Each limit is tried on both sides: words of 12 and 13 characters, quotes of 19 and 20, and of
// 140 and 141. Punctuation counts towards its word, so "commandments," has 13. The accented quote
// has exactly 20 characters although it takes more bytes. A double space is reported at the first
// of the two.
INSTANTIATE_TEST_SUITE_P(
    Table, QuoteRules,
    ::testing::Values(
        QuoteCase{"Sound", U"Keep thy heart with all diligence.", nullptr},
        QuoteCase{"TwelveCharacterWordFits", U"all commandments are kept here", nullptr},
        QuoteCase{"ThirteenCharactersDoNot", U"understanding is a word",
                  "word \"understanding\" has 13 characters"},
        QuoteCase{"PunctuationCountsInTheWord", U"all our commandments, kept",
                  "word \"commandments,\" has 13"},
        QuoteCase{"WordsCountCharactersNotBytes",
                  U"\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9 is fine here.", nullptr},
        QuoteCase{"Empty", U"", "is empty"},
        QuoteCase{"NineteenIsTooShort", U"abcd efgh ijkl mnop", "has 19 characters, a quote"},
        QuoteCase{"TwentyIsEnough", U"abcd efgh ijkl mnopq", nullptr},
        QuoteCase{"HundredFortyFits", quoteOfLength(140), nullptr},
        QuoteCase{"HundredFortyOneDoesNot", quoteOfLength(141), "has 141 characters, at most 140"},
        QuoteCase{"LeadingSpace", U" Keep thy heart with all diligence.", "starts with a space"},
        QuoteCase{"TrailingSpace", U"Keep thy heart with all diligence. ", "ends with a space"},
        QuoteCase{"DoubleSpace", U"Keep thy heart  with all diligence.",
                  "two spaces in a row at character 15"},
        QuoteCase{"NoLetterToHide", U"1234 5678 9012 3456 7890", "no letter A-Z"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuoteRules, DistinctLettersCountUpperCasedAToZOnly) {
  // A and B count once each whatever their case; accented letters, digits and punctuation do not
  // count.
  EXPECT_EQ(distinctLetters(U"Aa bB, \u00E9\u00C9 1"), 2);
  EXPECT_EQ(distinctLetters(U"The LORD is my shepherd; I shall not want."), 15);
  EXPECT_EQ(distinctLetters(U""), 0);
}

TEST(LineRules, BoundsLengthAndSpacing) {
  EXPECT_TRUE(lineProblems(U"Psalm 23:1", kAuthorMaxChars).empty());
  // Comparing the whole list shows that an empty line gives this one reason and no others.
  EXPECT_EQ(lineProblems(U"", kAuthorMaxChars), std::vector<std::string>{"is empty"});
  const auto tooLong = lineProblems(std::u32string(41, U'x'), kAuthorMaxChars);
  ASSERT_EQ(tooLong.size(), 1u);
  EXPECT_EQ(tooLong[0], "has 41 characters, at most 40");
}

}  // namespace
}  // namespace lq::content
