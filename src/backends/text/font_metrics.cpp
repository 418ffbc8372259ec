/*
 * Picks a font's advance table by face and weight, then scales its units to pixels to give text
 * widths and line heights.
 */
#include "backends/text/font_metrics.h"

#include <cmath>

#include "platform/utf8.h"

namespace lq::text {

int FontMetrics::advance(char32_t c) const {
  for (const CodeRange& r : ranges) {
    // The end is exclusive: with first 65, end 91 and offset 10, character 67 reads advances[12].
    if (c >= r.first && c < r.end) return advances[r.offset + (c - r.first)];
  }
  return missingAdvance;
}

const FontMetrics& fontMetrics(FontFace face, FontWeight weight) {
  const bool bold = weight == FontWeight::Bold;
  switch (face) {
    case FontFace::Serif:
      return bold ? ebGaramondBold() : ebGaramond();
    case FontFace::Dyslexic:
      return bold ? openDyslexicBold() : openDyslexic();
    case FontFace::Sans:
      break;
  }
  return bold ? dejaVuSansBold() : dejaVuSans();
}

// Rounds to the nearest whole size, at least 1, so 0.3 becomes 1.
FontMetricsMeasure::FontMetricsMeasure(float pixelSize, FontFace face)
    : size_(std::max(1, static_cast<int>(std::lround(pixelSize)))), face_(face) {}

float FontMetricsMeasure::width(std::string_view text, FontWeight weight) const {
  const FontMetrics& font = fontMetrics(face_, weight);
  const double scale = static_cast<double>(size_) / font.unitsPerEm;
  double total = 0;
  // Rounding per glyph, not on the sum: ten advances of 8.48 pixels give 80, not 85.
  for (char32_t c : utf8::decode(text)) total += std::round(font.advance(c) * scale);
  return static_cast<float>(total);
}

float FontMetricsMeasure::lineHeight() const {
  // Takes the normal weight's spacing, so bold text does not change the line height.
  const FontMetrics& font = fontMetrics(face_, FontWeight::Normal);
  return static_cast<float>(
      std::ceil(static_cast<double>(size_) * font.lineHeightUnits / font.unitsPerEm));
}

}  // namespace lq::text
