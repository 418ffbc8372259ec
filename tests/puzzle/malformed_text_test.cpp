// A quote that is not well-formed UTF-8 still makes a board: every byte that does not
// start a well-formed sequence is one shown U+FFFD field (one position), and the letters
// around it keep working.
#include <gtest/gtest.h>

#include "platform/utf8.h"
#include "puzzle/entry_model.h"
#include "puzzle/field_name.h"
#include "scripted_random.h"

namespace lq::puzzle {
namespace {

const std::string kBad = "\xEF\xBF\xBD";  // U+FFFD as shown

struct BadCase {
  const char* name;
  std::string bytes;  // put between "A" and "B"
  int replacements;
};

void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.name;
}

class MalformedQuote : public ::testing::TestWithParam<BadCase> {};

TEST_P(MalformedQuote, EachBadByteIsOneShownField) {
  const BadCase& c = GetParam();
  const std::string quote = "a" + c.bytes + "b";
  testing::ScriptedRandom random;
  const Redaction r = redact(boardText(quote), 99, random);
  const BoardLayout layout = layoutBoard(r.Redactedtext, {480, 800, 22, 22});
  staticData record;
  EntryModel m(r, layout, record);

  const auto n = static_cast<std::size_t>(c.replacements);
  ASSERT_EQ(m.fields().size(), n + 2);
  EXPECT_EQ(m.fields().front().name, "*A0");
  for (std::size_t k = 1; k <= n; ++k) {
    const ModelField& f = m.fields()[k];
    EXPECT_EQ(f.name, kBad + kBad + std::to_string(k));
    EXPECT_EQ(f.text, kBad);
    EXPECT_EQ(f.editability, Editability::Shown);
  }
  EXPECT_EQ(m.fields().back().name, "*B" + std::to_string(n + 1));
  EXPECT_EQ(r.lengthOfQuote, 2);

  m.select(0);
  m.put(U'A');
  m.put(U'B');
  EXPECT_EQ(m.solveCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedQuote,
    ::testing::Values(
        BadCase{"StrayContinuation", "\x80", 1}, BadCase{"TwoStrayContinuations", "\xBF\xBF", 2},
        BadCase{"Overlong2", "\xC0\xAF", 2}, BadCase{"OverlongC1", "\xC1\xBF", 2},
        BadCase{"Overlong3", "\xE0\x80\xAF", 3}, BadCase{"Overlong4", "\xF0\x80\x80\xAF", 4},
        BadCase{"HighSurrogate", "\xED\xA0\x80", 3}, BadCase{"LowSurrogate", "\xED\xBF\xBF", 3},
        BadCase{"AboveMaxCodePoint", "\xF4\x90\x80\x80", 4},
        BadCase{"F5Lead", "\xF5\x80\x80\x80", 4}, BadCase{"Truncated2", "\xC3", 1},
        BadCase{"Truncated3", "\xE2\x82", 2}, BadCase{"Truncated4", "\xF0\x9F\x98", 3},
        BadCase{"ByteFE", "\xFE", 1}, BadCase{"ByteFF", "\xFF", 1},
        BadCase{"FEFFPair", "\xFE\xFF", 2}));

// A valid character right after bad bytes decodes normally: the É is a letter (an E).
TEST(MalformedQuote, ValidTextAfterBadBytesSurvives) {
  testing::ScriptedRandom random;
  const Redaction r = redact(boardText("\xE2\x82\xC3\xA9t\xFF"), 99, random);
  EXPECT_EQ(utf8::encode(r.Redactedtext), kBad + kBad + "**" + kBad);
  EXPECT_EQ(r.redactednum, 2);
  EXPECT_EQ(r.hiddenText.letters(), "ET");
}

// Bad bytes at the end of the quote, or a quote of nothing else, are not a crash.
TEST(MalformedQuote, OnlyBadBytes) {
  testing::ScriptedRandom random;
  const Redaction r = redact(boardText("\xFF\xFE\x80"), 3, random);
  EXPECT_EQ(r.Redactedtext.size(), 3u);
  EXPECT_EQ(r.redactednum, 0);
  const BoardLayout layout = layoutBoard(r.Redactedtext, {480, 800, 22, 22});
  EXPECT_EQ(layout.fieldCount, 3u);
  EXPECT_EQ(layout.clueCount, 0u);
}

}  // namespace
}  // namespace lq::puzzle
