#include "puzzle/redaction.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/utf8.h"
#include "scripted_random.h"

namespace lq::puzzle {
namespace {

using testing::ScriptedRandom;

struct RedactionCase {
  const char* name;
  const char* quote;
  int redactNum;
  std::vector<int> picks;
  const char* redacted;  // UTF-8
  const char* hidden;
  int redactednum;
};

void PrintTo(const RedactionCase& c, std::ostream* os) {
  *os << c.name;
}

class RedactionTable : public ::testing::TestWithParam<RedactionCase> {};

TEST_P(RedactionTable, HidesChosenLettersEverywhere) {
  const RedactionCase& c = GetParam();
  ScriptedRandom random(c.picks);
  const Redaction r = redact(boardText(c.quote), c.redactNum, random);
  EXPECT_EQ(utf8::encode(r.Redactedtext), c.redacted);
  EXPECT_EQ(r.hiddenText.letters(), c.hidden);
  EXPECT_EQ(r.redactednum, c.redactednum);
  EXPECT_EQ(r.corText.size(), r.Redactedtext.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RedactionTable,
    ::testing::Values(
        // At or above the number of different letters, everything goes without a pick.
        RedactionCase{"AboveDistinct", "HELLO WORLD", 99, {}, "***** *****", "DEHLORW", 10},
        RedactionCase{"EqualDistinct", "HELLO WORLD", 7, {}, "***** *****", "DEHLORW", 10},
        // One letter: every occurrence; the count is its occurrences.
        RedactionCase{"OneLetter", "HELLO WORLD", 1, {2}, "HE**O WOR*D", "L", 3},
        // A space and an already hidden letter are misses that do not count.
        RedactionCase{"MissesDoNotCount", "HELLO WORLD", 2, {5, 4, 7, 0}, "*ELL* W*RLD", "HO", 3},
        RedactionCase{"ZeroHidesNothing", "HELLO WORLD", 0, {}, "HELLO WORLD", "", 0},
        RedactionCase{"NegativeHidesNothing", "HELLO", -3, {}, "HELLO", "", 0},
        RedactionCase{"NoLetters", "123, 45.", 2, {}, "123, 45.", "", 0},
        RedactionCase{"EmptyQuote", "", 3, {}, "", "", 0},
        RedactionCase{"LowerCaseIsUpperCased", "hi", 5, {}, "**", "HI", 2},
        // Accented vowels go with their base letter; a letter the keyboard has no key for
        // (Ñ on the English one) is upper-cased for display and never hidden.
        RedactionCase{"AccentsGoWithTheirBase", "café ñu", 9, {}, "**** Ñ*", "ACEFU", 5},
        RedactionCase{"ApostropheStaysShown", "it's", 9, {}, "**'*", "IST", 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Redaction, CountsLettersAndDistinctLetters) {
  ScriptedRandom random;
  const Redaction r = redact(boardText("Be, be!"), 0, random);
  EXPECT_EQ(r.lengthOfQuote, 4);
  EXPECT_EQ(r.allText.letters(), "BE");
  EXPECT_EQ(utf8::encode(r.corText), "BE, BE!");
}

// A source that never lands on a letter (or answers out of range) must not hang the
// board: after many misses the next shown letter is taken.
TEST(Redaction, BrokenSourceStillTerminates) {
  for (int bad : {1, -7, 1000}) {
    ScriptedRandom random({}, bad);
    const Redaction r = redact(boardText("A B C"), 2, random);
    EXPECT_EQ(r.hiddenText.size(), 2) << bad;
    EXPECT_EQ(r.redactednum, 2) << bad;
  }
}

// Picking by position makes a frequent letter the likelier one.
TEST(Redaction, FrequentLetterIsChosenMoreOften) {
  class Mt : public Random {
   public:
    int range(int lo, int hi) override {
      return std::uniform_int_distribution<int>(lo, hi - 1)(gen);
    }
    std::mt19937 gen{7};
  } random;
  int eChosen = 0;
  for (int k = 0; k < 2000; ++k) {
    const Redaction r = redact(boardText("EEEEEEEEX"), 1, random);
    if (r.hiddenText.contains(U'E')) ++eChosen;
  }
  EXPECT_GT(eChosen, 1650);  // expected 8/9 of 2000
  EXPECT_LT(eChosen, 1900);
}

}  // namespace
}  // namespace lq::puzzle
