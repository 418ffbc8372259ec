/*
 * Checks where layoutText() puts text, using a made-up font so that positions can be worked out by
 * hand. The tests build a TextDraw with block(), lay it out with the shared kMeasure and look at
 * the runs that come back, one for each stretch of a single style on a line. block() sets no rect,
 * since layoutText() takes it as an argument.
 */
#include "backends/text/text_layout.h"

#include <gtest/gtest.h>

#include "platform/utf8.h"

namespace lq::text {
namespace {

// Every character 10 px wide (bold 12), lines 20 px apart.
class FixedPitch : public TextMeasure {
 public:
  // Counts code points, not bytes: an accented letter of two bytes is still 10 px, and "bold" in
  // bold is 4 * 12 = 48.
  float width(std::string_view text, FontWeight weight) const override {
    return static_cast<float>(utf8::length(text)) * (weight == FontWeight::Bold ? 12.0f : 10.0f);
  }
  float lineHeight() const override { return 20; }
};

TextDraw block(std::vector<std::vector<TextSpan>> lines, HAlign h = HAlign::Left,
               VAlign v = VAlign::Top, bool wrap = true) {
  TextDraw t;
  t.lines = std::move(lines);
  t.halign = h;
  t.valign = v;
  t.wrap = wrap;
  return t;
}

std::vector<std::string> texts(const std::vector<PlacedRun>& runs) {
  std::vector<std::string> out;
  for (const auto& r : runs) out.push_back(r.text);
  return out;
}

const FixedPitch kMeasure;

struct WrapCase {
  const char* name;
  std::string text;
  float width;
  std::vector<std::string> lines;
};

TEST(TextLayout, WrapsAtSpacesAndBreaksOverlongWords) {
  // At 100 px "the quick" takes 90 and " brown" would bring it to 150, so it wraps; 11 characters
  // in 110 px just fit. "abcdefgh" is too long for a 50 px line, so it starts on a line of its own
  // and is cut into 5 and 3 characters.
  const WrapCase cases[] = {
      {"fits", "the quick", 200, {"the quick"}},
      {"wraps between words", "the quick brown fox", 100, {"the quick", "brown fox"}},
      {"exact fit stays", "abcde fghij", 110, {"abcde fghij"}},
      {"spaces at the wrap dropped", "abc    def", 50, {"abc", "def"}},
      {"long word broken by character", "abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
      {"long word after a short one", "ab abcdefgh", 50, {"ab", "abcde", "fgh"}},
      {"narrower than one character still progresses", "abc", 5, {"a", "b", "c"}},
      {"code points, not bytes", "\xC3\xA9t\xC3\xA9 ok", 40, {"\xC3\xA9t\xC3\xA9", "ok"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto runs = layoutText(block({{{c.text, false}}}), {0, 0, c.width, 200}, kMeasure);
    EXPECT_EQ(texts(runs), c.lines);
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_FLOAT_EQ(runs[i].y, 20.0f * static_cast<float>(i));
      // A line takes at least one character, so below 10 px the run may be wider than the rect.
      EXPECT_LE(runs[i].width, c.width < 10 ? 10 : c.width);
    }
  }
}

TEST(TextLayout, WithoutWrapALineStaysWhole) {
  const auto runs =
      layoutText(block({{{"the quick brown fox", false}}}, HAlign::Left, VAlign::Top, false),
                 {0, 0, 50, 100}, kMeasure);
  EXPECT_EQ(texts(runs), std::vector<std::string>{"the quick brown fox"});
}

TEST(TextLayout, StylesStayApartAndSitSideBySide) {
  const auto runs = layoutText(block({{{"a ", false}, {"bold", true}, {" c", false}}}),
                               {5, 0, 300, 50}, kMeasure);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].text, "bold");
  EXPECT_EQ(runs[1].weight, FontWeight::Bold);
  // "a " takes 20 px with its space, so the bold run starts at 5 + 20 = 25 and the last one 48 px
  // later.
  EXPECT_FLOAT_EQ(runs[0].x, 5);
  EXPECT_FLOAT_EQ(runs[1].x, 25);
  EXPECT_FLOAT_EQ(runs[2].x, 25 + 48);
}

TEST(TextLayout, AlignsLinesInTheRect) {
  struct Case {
    HAlign h;
    VAlign v;
    float firstX;
    float firstY;
  };
  // Two lines "abcd" (40 px) and "ab" (20 px), 40 px tall together, in a 100 x 100 rect at (10,
  // 10).
  const Case cases[] = {
      {HAlign::Left, VAlign::Top, 10, 10},
      {HAlign::Centre, VAlign::Middle, 40, 40},
      {HAlign::Right, VAlign::Bottom, 70, 70},
  };
  // The block moves down as one: 10 + (100 - 40) / 2 = 40 for Middle. Each line is centred by its
  // own width, so the 20 px one starts at 10 + (100 - 20) / 2 = 50.
  for (const auto& c : cases) {
    const auto runs = layoutText(block({{{"abcd", false}}, {{"ab", false}}}, c.h, c.v),
                                 {10, 10, 100, 100}, kMeasure);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FLOAT_EQ(runs[0].x, c.firstX);
    EXPECT_FLOAT_EQ(runs[0].y, c.firstY);
    EXPECT_FLOAT_EQ(runs[1].y, c.firstY + 20);
    const float secondX = c.h == HAlign::Left ? 10 : c.h == HAlign::Centre ? 50 : 90;
    EXPECT_FLOAT_EQ(runs[1].x, secondX);
  }
}

TEST(TextLayout, EmptyLinesKeepTheirHeight) {
  const auto runs =
      layoutText(block({{{"a", false}}, {}, {{"b", false}}}), {0, 0, 100, 100}, kMeasure);
  // The empty line gives no run but still takes 20 px, so "b" stands at 40.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_FLOAT_EQ(runs[1].y, 40);
}

TEST(TextLayout, LeadingSpacesOfAnAuthoredLineAreKept) {
  const auto runs = layoutText(block({{{"  ab", false}}}), {0, 0, 100, 100}, kMeasure);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, "  ab");
}

TEST(TextLayout, MalformedUtf8ShowsAsReplacement) {
  // The literal is split because \xFF directly followed by b would be read as one longer hex
  // escape.
  const auto runs = layoutText(block({{{"a\xFF"
                                        "b",
                                        false}}}),
                               {0, 0, 100, 100}, kMeasure);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text,
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_TRUE(utf8::isValid(runs[0].text));
}

}  // namespace
}  // namespace lq::text
