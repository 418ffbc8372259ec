/*
 * Pins down how a quote is compared with its source text: a match gives no value, anything else a
 * sentence naming the first difference. The second test covers the optional third argument, which
 * forgives spaces missing from the text.
 */
#include "scripture/compare.h"

#include <gtest/gtest.h>

namespace lq::scripture {
namespace {

constexpr const char* kText = "The LORD is my shepherd; I shall not want.";

TEST(QuoteDifference, NamesTheFirstWordThatParts) {
  struct Case {
    const char* quote;
    std::optional<std::string> want;
  };
  // Words are counted from one and keep their case and punctuation, so "shepherd;" is word 5 and
  // "want." word 9. The doubled space leaves every word equal, so only the spacing is reported.
  const Case cases[] = {
      {kText, std::nullopt},
      {"The LORD is my shepherd; I shall not wait.",
       "word 9 is \"wait.\" where the text has \"want.\""},
      {"The Lord is my shepherd; I shall not want.",
       "word 2 is \"Lord\" where the text has \"LORD\""},
      {"The LORD is my shepherd, I shall not want.",
       "word 5 is \"shepherd,\" where the text has \"shepherd;\""},
      {"The LORD is my shepherd;", "the quote stops after word 5; the text goes on \"I\""},
      {"The LORD is my shepherd; I shall not want. Amen.",
       "the text stops after word 9; the quote goes on \"Amen.\""},
      {"The LORD is my shepherd;  I shall not want.", "the spacing differs from the text"},
  };
  for (const Case& c : cases) EXPECT_EQ(quoteDifference(c.quote, kText), c.want) << c.quote;
}

TEST(QuoteDifference, LostSpacesMayBeRestoredAndNothingElse) {
  // "bornSon," has lost its space; the same corrected quote fails by default and passes with the
  // flag.
  const char* text = "he gave his only bornSon, that whoever believes";
  EXPECT_NE(quoteDifference("he gave his only born Son, that whoever believes", text),
            std::nullopt);
  EXPECT_EQ(quoteDifference("he gave his only born Son, that whoever believes", text, true),
            std::nullopt);
  // A space may be added, never dropped or swapped for another character.
  EXPECT_NE(quoteDifference("he gave his onlyborn Son, that whoever believes", text, true),
            std::nullopt);
  EXPECT_NE(quoteDifference("he gave his only born-Son, that whoever believes", text, true),
            std::nullopt);
  // The flag does not excuse a missing last word.
  EXPECT_NE(quoteDifference("he gave his only born Son, that whoever", text, true), std::nullopt);
}

}  // namespace
}  // namespace lq::scripture
