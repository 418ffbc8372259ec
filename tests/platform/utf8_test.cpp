/*
 * Runs a table of byte strings through decode, length, isValid and decodeAt so that the four must
 * agree on each case, then checks upper-casing. Each byte of a malformed sequence is expected to
 * give its own replacement.
 */
#include <gtest/gtest.h>

#include "platform/utf8.h"

namespace lq {
namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::u32string expected;
};

TEST(Utf8Test, DecodesWellFormedAndReplacesEachBadByte) {
  const char32_t R = utf8::kReplacement;
  const std::vector<DecodeCase> cases = {
      {"ascii", "Hi", U"Hi"},
      {"two-byte", "\xC3\xA9", U"\u00E9"},
      {"three-byte", "\xE2\x82\xAC", U"\u20AC"},
      {"four-byte", "\xF0\x9F\x98\x80", U"\U0001F600"},
      {"stray continuation", "a\x80z", {U'a', R, U'z'}},
      {"overlong slash", "\xC0\xAF", {R, R}},
      {"overlong three", "\xE0\x80\xAF", {R, R, R}},
      {"surrogate", "\xED\xA0\x80", {R, R, R}},
      {"above max", "\xF4\x90\x80\x80", {R, R, R, R}},
      {"truncated", "\xE2\x82", {R, R}},
      {"truncated then ascii", "\xE2\x82Z", {R, R, U'Z'}},
      {"FE FF", "\xFE\xFF", {R, R}},
      {"nul kept", std::string("a\0b", 3), {U'a', 0, U'b'}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8::decode(c.bytes), c.expected) << c.name;
    // The expected validity comes from a round trip: a replaced bad byte does not encode back to
    // itself, so only well-formed input returns unchanged.
    EXPECT_EQ(utf8::isValid(c.bytes), utf8::encode(utf8::decode(c.bytes)) == c.bytes) << c.name;
    EXPECT_EQ(utf8::length(c.bytes), c.expected.size()) << c.name;
    // Stepping with decodeAt gives the same code points.
    std::u32string stepped;
    for (std::size_t i = 0; i < c.bytes.size();) {
      char32_t cp = 0;
      const std::size_t n = utf8::decodeAt(c.bytes, i, cp);
      // A step of 0 would leave i in place and loop forever, so the assertion ends the test first.
      ASSERT_GE(n, 1u) << c.name;
      stepped.push_back(cp);
      i += n;
    }
    EXPECT_EQ(stepped, c.expected) << c.name;
  }
}

TEST(Utf8Test, UpperCasesWhereAMappingExists) {
  EXPECT_EQ(utf8::toUpper("faith, é ß ÿ ω ж 1!"), "FAITH, É ß Ÿ Ω Ж 1!");
  // Letters whose upper case is plain ASCII become it (and so can be hidden).
  EXPECT_EQ(utf8::toUpper("\u0131\u017F\u0130"), "IS\u0130");
}

}  // namespace
}  // namespace lq
