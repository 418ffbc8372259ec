#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "backends/text/text_layout.h"

namespace lq::text {

// Characters [first, end) take their advances from `offset` on in the advance table.
struct CodeRange {
  char32_t first;
  char32_t end;
  std::uint32_t offset;
};

// One font's horizontal metrics, in font units, as the font file gives them.
struct FontMetrics {
  int unitsPerEm;
  int lineHeightUnits;  // ascent + descent + line gap
  int missingAdvance;   // of the glyph shown for a character the font lacks
  std::span<const std::uint16_t> advances;
  std::span<const CodeRange> ranges;

  int advance(char32_t c) const;
};

// The game's fonts (the files the build copies next to the programs).
const FontMetrics& dejaVuSans();
const FontMetrics& dejaVuSansBold();
const FontMetrics& ebGaramond();
const FontMetrics& ebGaramondBold();
const FontMetrics& openDyslexic();
const FontMetrics& openDyslexicBold();
const FontMetrics& fontMetrics(FontFace face, FontWeight weight);

// Measures text at a whole pixel size without a font library: each glyph's advance is
// rounded to whole pixels and a line is the font's line spacing rounded up. The window lays
// its text out with this measure and draws each glyph at these advances, kerning closing
// some pairs up, so drawn text is never wider; another renderer (the page's canvas) may
// measure a little differently, and a caller that must be sure leaves room for it.
class FontMetricsMeasure : public TextMeasure {
 public:
  explicit FontMetricsMeasure(float pixelSize, FontFace face = FontFace::Sans);
  float width(std::string_view text, FontWeight weight) const override;
  float lineHeight() const override;
  int pixelSize() const { return size_; }

 private:
  int size_;
  FontFace face_;
};

}  // namespace lq::text
