/*
 * Checks how text is measured before it is drawn: advances from the font tables, and fitText(),
 * which reports a block's width, height, line count and whether a word was broken. The fitting
 * tests build a text with block(), measure it and hold the result against the text's own rect with
 * fitsIn(). Expected values rest on the real fonts, so another font or another rounding of glyphs
 * can change them.
 */
#include "backends/text/text_fit.h"

#include <gtest/gtest.h>

#include "backends/text/font_metrics.h"

namespace lq::text {
namespace {

TextDraw block(std::string text, PixelRect rect, float size, bool bold = false, bool wrap = true) {
  TextDraw t;
  t.rect = rect;
  t.lines = {{{std::move(text), bold}}};
  t.size = size;
  t.wrap = wrap;
  return t;
}

TEST(FontMetrics, AdvancesComeFromTheFontsTables) {
  EXPECT_EQ(dejaVuSans().advance(U' '), 651);
  EXPECT_GT(dejaVuSansBold().advance(U'C'), dejaVuSans().advance(U'C'));
  EXPECT_GT(dejaVuSans().advance(U'\u2014'), dejaVuSans().advance(U'-')) << "an em dash";
  EXPECT_EQ(dejaVuSans().advance(U'\u4E00'), dejaVuSans().missingAdvance) << "not in the font";
  // Each glyph is rounded to whole pixels: "ll" at 14 is two 5-pixel letters.
  EXPECT_EQ(FontMetricsMeasure(14).width("ll", FontWeight::Bold), 10);
  EXPECT_EQ(FontMetricsMeasure(14).width("\xFF", FontWeight::Normal),
            FontMetricsMeasure(14).width("\xEF\xBF\xBD", FontWeight::Normal))
      << "malformed text measures as the replacement character it shows";
}

TEST(FontMetrics, EveryFaceDrawsTheSpanishLetters) {
  // Every face and weight has its own glyph (not the missing one) for the Spanish letters
  // and marks. The serif's bold file stops at ASCII: beyond it, its bold is the regular's.
  for (const FontFace face : {FontFace::Sans, FontFace::Serif, FontFace::Dyslexic}) {
    for (const FontWeight weight : {FontWeight::Normal, FontWeight::Bold}) {
      const FontMetrics& m = fontMetrics(face, weight);
      // Iterating UTF-32 gives one whole character a turn; in UTF-8 each of these would be two
      // bytes.
      for (const char32_t c : std::u32string_view(U"ÁÉÍÓÚÜÑáéíóúüñ¿¡«»")) {
        EXPECT_NE(m.advance(c), m.missingAdvance)
            << static_cast<int>(face) << " " << static_cast<int>(weight) << " U+" << std::hex
            << static_cast<int>(c);
      }
    }
  }
  EXPECT_EQ(ebGaramondBold().advance(U'Ñ'), ebGaramond().advance(U'Ñ'));
  // A single letter may be equally wide in both weights, so the check sums a to z.
  int bold = 0;
  int regular = 0;
  for (char32_t c = U'a'; c <= U'z'; ++c) {
    bold += ebGaramondBold().advance(c);
    regular += ebGaramond().advance(c);
  }
  EXPECT_NE(bold, regular) << "ASCII is the bold file's";
}

TEST(TextFit, TellsWrappedBrokenAndOverflowingText) {
  struct Case {
    const char* name;
    TextDraw text;
    bool fits;
    int lines;
    bool broken;
  };
  // Lines and height are measured in full, not cut to the rect: the sentence in a 20 px high rect
  // still counts two lines and fails on height alone. Unwrapped, it is one line wider than 150.
  // Empty text has no lines and fits even at size 40 in a 10 px rect.
  const Case cases[] = {
      {"a bold word in a wide enough button", block("Collected", {0, 0, 80, 40}, 14, true), true, 1,
       false},
      {"the same word broken in a narrow one", block("Collected", {0, 0, 64, 40}, 14, true), false,
       2, true},
      {"a sentence wrapped at spaces in a tall rect",
       block("Every ten quotes raise your level", {0, 0, 150, 80}, 15), true, 2, false},
      {"the same sentence in one line's height",
       block("Every ten quotes raise your level", {0, 0, 150, 20}, 15), false, 2, false},
      {"a line that does not wrap runs over",
       block("Every ten quotes raise your level", {0, 0, 150, 80}, 15, false, false), false, 1,
       false},
      {"a line exactly as tall as its rect", block("0", {0, 0, 40, 24}, 20), true, 1, false},
      {"empty text", block("", {0, 0, 10, 10}, 40), true, 0, false},
  };
  for (const Case& c : cases) {
    const TextFit fit = fitText(c.text);
    EXPECT_EQ(fit.fitsIn(c.text.rect), c.fits) << c.name << ": " << fit.width << "x" << fit.height;
    EXPECT_EQ(fit.lines, c.lines) << c.name;
    EXPECT_EQ(fit.brokenWord, c.broken) << c.name;
  }
}

TEST(TextFit, AWindowTwiceAsLargeMeasuresAlike) {
  const TextDraw t = block("Restore the words, one letter at a time", {0, 0, 420, 28}, 17);
  const TextFit one = fitText(t, 1);
  const TextFit two = fitText(t, 2);
  // Both results are held against the same unscaled rect, so fitText must return layout units
  // whatever the scale.
  EXPECT_TRUE(one.fitsIn(t.rect));
  EXPECT_TRUE(two.fitsIn(t.rect));
  EXPECT_NEAR(one.width, two.width, one.width * 0.03f);
}

}  // namespace
}  // namespace lq::text
