#include "puzzle/key_restrictions.h"

#include <gtest/gtest.h>

namespace lq::puzzle {
namespace {

LetterSet setOf(std::string_view letters) {
  LetterSet s;
  for (char c : letters) s.insert(static_cast<char32_t>(c));
  return s;
}

staticData record(bool disApparent, int further) {
  staticData r;
  r.disApparentKeys = disApparent;
  r.noOfkeysToDis = further;
  return r;
}

struct RestrictionCase {
  const char* name;
  std::u32string_view redacted;
  const char* hidden;
  bool disApparent;
  int further;
  const char* disabled;
  int activeBoard;
};

void PrintTo(const RestrictionCase& c, std::ostream* os) {
  *os << c.name;
}

class KeyRestrictions : public ::testing::TestWithParam<RestrictionCase> {};

TEST_P(KeyRestrictions, DisablesApparentThenFurtherKeys) {
  const RestrictionCase& c = GetParam();
  KeyStates keys;
  LetterSet apparent;
  applyKeyRestrictions(c.redacted, setOf(c.hidden), apparent, record(c.disApparent, c.further),
                       keys);
  EXPECT_EQ(keys.disabledLetters(), c.disabled);
  EXPECT_EQ(keys.getNumberOfActiveKeys(), c.activeBoard);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyRestrictions,
    ::testing::Values(RestrictionCase{"OffKeepsEveryKey", U"*HIS *S", "ET", false, 5, "", 26},
                      RestrictionCase{"OnlyApparent", U"*HIS, *IS!", "ET", true, 0, "HIS", 23},
                      RestrictionCase{"ApparentThenThreeFurther", U"*HIS *S", "ET", true, 3,
                                      "ABCHIS", 20},
                      // More further keys than absent letters: the walk ends after 'Z' and only the
                      // hidden letters' keys are left.
                      RestrictionCase{"AllAbsentLetters", U"*HIS *S", "ET", true, 99,
                                      "ABCDFGHIJKLMNOPQRSUVWXYZ", 2},
                      RestrictionCase{"EverythingHidden", U"** ***", "AB", true, 2, "CD", 24},
                      RestrictionCase{"NegativeFurther", U"*B", "A", true, -4, "B", 25},
                      // Shown non-letters and accented letters have no keys.
                      RestrictionCase{"NoKeysForNonLetters", U"* 1,'", "A", true, 0, "", 26},
                      // A shown É is an E: its key goes as E's would.
                      RestrictionCase{"ShownAccentTakesItsBaseKey", U"*É", "A", true, 0, "E", 25},
                      // No Ñ key on an English keyboard: a shown Ñ takes none.
                      RestrictionCase{"NoEnyeKeyInEnglish", U"*Ñ", "A", true, 0, "", 26}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyStates, DisableKeyOnlyOnceAndOnlyLetters) {
  KeyStates keys;
  EXPECT_TRUE(keys.disableKey(U'Q'));
  EXPECT_FALSE(keys.disableKey(U'Q'));
  EXPECT_FALSE(keys.disableKey(U'q'));
  EXPECT_FALSE(keys.disableKey(U'*'));
  EXPECT_FALSE(keys.disableKey(U'Ñ')) << "no Ñ key in English";
  EXPECT_TRUE(keys.disableKey(U'É')) << "É is typed with E";
  EXPECT_FALSE(keys.isEnabled(U'E'));
  EXPECT_EQ(keys.getNumberOfActiveKeys(), 24);
  keys.enableAllkey();
  EXPECT_EQ(keys.getNumberOfActiveKeys(), 26);
  EXPECT_TRUE(keys.isEnabled(U'Q'));
}

// Apparent letters are remembered across layouts; after re-enabling, the same keys go.
TEST(KeyStates, RestrictionsRepeatAfterEnablingAll) {
  KeyStates keys;
  LetterSet apparent;
  const staticData r = record(true, 2);
  applyKeyRestrictions(U"*HIS *S", setOf("ET"), apparent, r, keys);
  const std::string first = keys.disabledLetters();
  keys.enableAllkey();
  applyKeyRestrictions(U"*HIS *S", setOf("ET"), apparent, r, keys);
  EXPECT_EQ(keys.disabledLetters(), first);
  EXPECT_EQ(apparent.letters(), "HIS");
}

// A key a hint already disabled counts towards the stop, so the walk ends sooner.
TEST(KeyStates, StopsWhenOnlyHiddenKeysRemain) {
  KeyStates keys;
  for (char32_t c = U'C'; c <= U'Z'; ++c) keys.disableKey(c);
  LetterSet apparent;
  applyKeyRestrictions(U"*", setOf("A"), apparent, record(true, 5), keys);
  EXPECT_EQ(keys.disabledLetters().size(), 25u);
  EXPECT_TRUE(keys.isEnabled(U'A'));
}

}  // namespace
}  // namespace lq::puzzle
