/*
 * Pins down the helpers that turn a quote's characters into field names, clue letters, letter
 * sizes and letter sets. A field name carries the masked character, the correct character and the
 * position in that order, and the name tests build one and read each part back from the string.
 * The other tests feed tables of ordinary and extreme values, so out-of-range input must give a
 * defined result.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/utf8.h"
#include "puzzle/field_name.h"
#include "puzzle/letter_size.h"
#include "puzzle/letters.h"

namespace lq::puzzle {
namespace {

// In these rows masked is either '*' for a hidden letter or the same character as correct.
struct NameCase {
  char32_t masked;
  char32_t correct;
  std::size_t position;
  const char* name;
  const char* key;
};

class FieldNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(FieldNames, NameKeyAndPositionRoundTrip) {
  const NameCase& c = GetParam();
  const std::string name = fieldName(c.masked, c.correct, c.position);
  EXPECT_EQ(name, c.name);
  // The key drops the position and folds only the second character: "ÉÉ3" gives "ÉE".
  EXPECT_EQ(letterKey(name), c.key);
  EXPECT_EQ(correctCharacter(name), c.correct);
  EXPECT_EQ(positionNumber(name), static_cast<std::int64_t>(c.position));
  // A hyphen mark keeps the displaced field's key and position.
  EXPECT_EQ(positionNumber(hyphenName(name)), static_cast<std::int64_t>(c.position));
  EXPECT_EQ(letterKey(hyphenName(name)), c.key);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldNames,
    ::testing::Values(NameCase{U'*', U'A', 12, "*A12", "*A"}, NameCase{U'O', U'O', 3, "OO3", "OO"},
                      NameCase{U',', U',', 5, ",,5", ",,"}, NameCase{U'*', U'E', 10, "*E10", "*E"},
                      NameCase{U'*', U'Z', 0, "*Z0", "*Z"},
                      // Digits in the quote do not confuse the position number.
                      NameCase{U'7', U'7', 42, "7742", "77"}, NameCase{U'É', U'É', 3, "ÉÉ3", "ÉE"},
                      NameCase{utf8::kReplacement, utf8::kReplacement, 7,
                               "\xEF\xBF\xBD\xEF\xBF\xBD"
                               "7",
                               "\xEF\xBF\xBD\xEF\xBF\xBD"}));

TEST(FieldNames, OddNamesHaveNoPosition) {
  EXPECT_EQ(positionNumber(""), std::nullopt);
  EXPECT_EQ(positionNumber("*A"), std::nullopt);
  EXPECT_EQ(positionNumber("*A-"), std::nullopt);
  // The digits exceed what a 64-bit integer holds, so the result is no position rather than a
  // wrapped number.
  EXPECT_EQ(positionNumber("*A99999999999999999999999"), std::nullopt);
  EXPECT_EQ(letterKey("*"), "*");
  // A one-character name has no second character to read, so the replacement character is
  // returned.
  EXPECT_EQ(correctCharacter("*"), utf8::kReplacement);
}

TEST(ClueLetter, ShiftsWithoutWrapping) {
  struct Case {
    char32_t correct;
    int shift;
    char32_t clue;
  };
  // Shifts add code points: 'E' (69) minus 5 is 64, '@'. A negative sum, an overflowing one or a
  // surrogate such as 0xD800 gives the replacement character.
  for (const Case& c :
       {Case{U'A', 0, U'A'}, Case{U'A', 1, U'B'}, Case{U'Z', 1, U'['},
        Case{U'A', 32, U'A'},  // 'a', upper-cased
        Case{U'E', -5, U'@'}, Case{U'A', -100, utf8::kReplacement},
        Case{U'A', INT_MAX, utf8::kReplacement}, Case{U'A', 0xD800 - 'A', utf8::kReplacement}}) {
    EXPECT_EQ(clueLetter(c.correct, c.shift), c.clue) << c.shift;
  }
}

TEST(LetterSizes, TableAndOddStoredValues) {
  struct Case {
    int stored;
    LetterSize size;
    bool odd;
  };
  // 18 is kept although it takes the same 30 and 35 as the clamped rows; only values that had to
  // be clamped count as odd.
  for (const Case& c :
       {Case{16, {16, 20, 20}, false}, Case{22, {22, 22, 23}, false}, Case{30, {30, 30, 35}, false},
        Case{18, {18, 30, 35}, false}, Case{0, {kMinSizeOfChar, 30, 35}, true},
        Case{-40, {kMinSizeOfChar, 30, 35}, true}, Case{INT_MAX, {kMaxSizeOfChar, 30, 35}, true}}) {
    EXPECT_EQ(letterSizeFor(c.stored), c.size) << c.stored;
    EXPECT_EQ(isOddLetterSize(c.stored), c.odd) << c.stored;
  }
}

TEST(LetterSet, OnlyLettersAreMembers) {
  LetterSet s;
  s.insert(U'Q');
  s.insert(U'*');
  s.insert(U'é');  // lower case is no letter of the board
  s.insert(U'A');
  EXPECT_EQ(s.letters(), "AQ");
  EXPECT_EQ(s.size(), 2);
  EXPECT_FALSE(s.contains(U'*'));
  // An accented vowel stands for its base letter; Ñ is a letter of its own.
  s.insert(U'Ü');
  s.insert(U'Ñ');
  // Ü was stored as U, and Ñ sorts after N, hence before Q.
  EXPECT_EQ(s.letters(), "AÑQU");
  EXPECT_TRUE(s.contains(U'U'));
  EXPECT_TRUE(s.contains(U'Ú'));
  EXPECT_FALSE(s.contains(U'N'));
}

}  // namespace
}  // namespace lq::puzzle
