#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw_list.h"

namespace lq::text {

enum class FontWeight { Normal, Bold };

// How wide text is at the size being laid out, in output pixels. The renderer measures
// with the real fonts; tests use a fixed-pitch stand-in.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual float width(std::string_view text, FontWeight weight) const = 0;
  virtual float lineHeight() const = 0;
};

// One piece of one style on one visual line, placed in output pixels (x, y the top-left).
struct PlacedRun {
  std::string text;
  FontWeight weight = FontWeight::Normal;
  float x = 0;
  float y = 0;
  float width = 0;
  friend bool operator==(const PlacedRun&, const PlacedRun&) = default;
};

// Lays the text out in `rect` (output pixels): each authored line is wrapped greedily at
// spaces when `wrap` is set and the rect has a width; a word wider than the rect on its
// own is broken between characters so it stays inside. Spaces at a wrap are dropped.
// Lines are aligned within the rect; text taller than the rect overflows it evenly for
// Middle, downwards for Top and upwards for Bottom. Malformed UTF-8 shows as U+FFFD.
std::vector<PlacedRun> layoutText(const TextDraw& text, const PixelRect& rect,
                                  const TextMeasure& measure);

}  // namespace lq::text
