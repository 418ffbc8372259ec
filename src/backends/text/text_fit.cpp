#include "backends/text/text_fit.h"

#include <cmath>
#include <map>

#include "backends/text/font_metrics.h"
#include "backends/text/text_layout.h"
#include "platform/utf8.h"

namespace lq::text {
namespace {

// The game's fonts with every width raised by the hinting allowance, so that wrapping here
// never keeps on one line what the window has to break.
class GenerousMeasure : public TextMeasure {
 public:
  GenerousMeasure(float pixelSize, FontFace face)
      : fonts_(pixelSize, face), factor_(1 + hintingAllowance(fonts_.pixelSize(), face)) {}
  float width(std::string_view text, FontWeight weight) const override {
    return fonts_.width(text, weight) * factor_;
  }
  float lineHeight() const override { return fonts_.lineHeight(); }

 private:
  FontMetricsMeasure fonts_;
  float factor_;
};

bool isSpace(char c) {
  return c == ' ' || c == '\t';
}

// Whether the layout has to break some word between letters: it wraps the pieces of each
// span at spaces, and breaks a piece that is wider than the whole rectangle.
bool breaksAWord(const TextDraw& text, float width, const TextMeasure& measure) {
  if (!text.wrap || !(width > 0)) return false;
  for (const auto& line : text.lines) {
    for (const TextSpan& span : line) {
      const FontWeight weight = span.bold ? FontWeight::Bold : FontWeight::Normal;
      const std::string clean =
          utf8::isValid(span.text) ? span.text : utf8::encode(utf8::decode(span.text));
      std::size_t i = 0;
      while (i < clean.size()) {
        while (i < clean.size() && isSpace(clean[i])) ++i;
        std::size_t j = i;
        while (j < clean.size() && !isSpace(clean[j])) ++j;
        if (j > i && measure.width(std::string_view(clean).substr(i, j - i), weight) > width) {
          return true;
        }
        i = j;
      }
    }
  }
  return false;
}

}  // namespace

float hintingAllowance(int pixelSize, FontFace face) {
  // First measured for hinted glyphs over sizes 8 to 48 (the reading faces up to 3% wider
  // at the larger sizes, the sans face 1.5%). The window now draws at the measured advances;
  // the room is kept for the page's canvas, which measures with the browser's own text.
  if (pixelSize < 15) return 0.045f;
  return face == FontFace::Sans ? 0.015f : 0.035f;
}

TextFit fitText(const TextDraw& text, float scale) {
  const GenerousMeasure measure(text.size * scale, text.face);
  const PixelRect rect{text.rect.left * scale, text.rect.top * scale, text.rect.width * scale,
                       text.rect.height * scale};
  TextFit fit;
  fit.brokenWord = breaksAWord(text, rect.width, measure);
  std::map<float, float> lineWidths;  // by the line's top
  for (const PlacedRun& run : layoutText(text, rect, measure)) lineWidths[run.y] += run.width;
  fit.lines = static_cast<int>(lineWidths.size());
  for (const auto& [top, w] : lineWidths) fit.width = std::max(fit.width, w / scale);
  fit.height = static_cast<float>(fit.lines) * measure.lineHeight() / scale;
  return fit;
}

bool fitsOnEveryScreen(const TextDraw& text) {
  return fitText(text, 1).fitsIn(text.rect) && fitText(text, 2).fitsIn(text.rect);
}

bool TextFit::fitsIn(const PixelRect& rect) const {
  return !brokenWord && width <= rect.width && height <= rect.height;
}

}  // namespace lq::text
