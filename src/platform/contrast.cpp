/*
 * Finds text and icon marks in a draw list that stand out too little from their background. For
 * each item, lowContrast gets a sample point, colour and required ratio from judged, has under
 * blend the earlier shapes that cover that point, then lays the item's colour over the result and
 * compares the two. Each item is judged at a single point, so a background that varies across a
 * text block counts only where its middle falls.
 */
#include "platform/contrast.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include <fmt/format.h>

namespace lq {
namespace {

// Turns an sRGB channel into linear light, with a straight line near black and a power curve above
// it: 0.5 gives about 0.214.
float channel(float c) {
  c = std::clamp(c, 0.0f, 1.0f);
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

struct Point {
  float x, y;
};

bool covers(const RoundedRectDraw& d, Point p) {
  const PixelRect& r = d.rect;
  if (p.x < r.left || p.y < r.top || p.x > r.left + r.width || p.y > r.top + r.height) return false;
  // Capped at half the shorter side, since a larger radius would give the clamps below a low bound
  // above their high one, which is undefined.
  const float rad = std::clamp(d.radius, 0.0f, std::min(r.width, r.height) / 2);
  // Outside a corner's quarter circle is outside the shape.
  const float cx = std::clamp(p.x, r.left + rad, r.left + r.width - rad);
  const float cy = std::clamp(p.y, r.top + rad, r.top + r.height - rad);
  // (cx, cy) is the nearest point of the rectangle inset by the radius. For a 100 by 40 shape at
  // 0,0 with radius 10, the point (2, 2) clamps to (10, 10), about 11.3 away, so it is outside.
  return std::hypot(p.x - cx, p.y - cy) <= rad;
}

bool covers(const RingDraw& d, Point p) {
  const float dx = p.x - d.centreX;
  const float dy = p.y - d.centreY;
  const float dist = std::hypot(dx, dy);
  if (dist > d.outerRadius || dist < d.innerRadius) return false;
  if (d.fill >= 1) return true;
  // Filled clockwise from the top; y grows downwards.
  float turn = std::atan2(dx, -dy) / (2 * std::numbers::pi_v<float>);
  // atan2 is negative on the left half; adding a full turn makes nine o'clock 0.75 instead of
  // -0.25.
  if (turn < 0) turn += 1;
  return turn <= d.fill;
}

bool covers(const SpriteDraw& d, Point p) {
  const PixelRect& r = d.rect;
  return p.x >= r.left && p.y >= r.top && p.x <= r.left + r.width && p.y <= r.top + r.height;
}

// Where a text block or a mark is judged, and its colour; nullopt for items that are
// only background.
struct Judged {
  Point at;
  Color color;
  float needed;
  std::string what;
};

std::optional<Judged> judged(const DrawItem& item, const ContrastRules& rules) {
  if (const auto* t = std::get_if<TextDraw>(&item)) {
    if (t->lines.empty() || t->plain().empty()) return std::nullopt;
    return Judged{{t->rect.left + t->rect.width / 2, t->rect.top + t->rect.height / 2},
                  t->color,
                  t->color.a < rules.fadedBelow ? rules.faded : rules.text,
                  t->plain()};
  }
  if (const auto* r = std::get_if<RoundedRectDraw>(&item); r && r->mark) {
    return Judged{{r->rect.left + r->rect.width / 2, r->rect.top + r->rect.height / 2},
                  r->color,
                  rules.marks,
                  fmt::format("mark at {:.0f},{:.0f}", r->rect.left, r->rect.top)};
  }
  if (const auto* g = std::get_if<RingDraw>(&item); g && g->mark) {
    // A point half-way through the ring's band and its arc.
    const float mid = (g->outerRadius + g->innerRadius) / 2;
    // The arc spans fill * 2 pi, so its middle is at fill * pi: a quarter-filled ring is judged at
    // 45 degrees from the top.
    const float angle = g->fill * std::numbers::pi_v<float>;
    return Judged{{g->centreX + mid * std::sin(angle), g->centreY - mid * std::cos(angle)},
                  g->color,
                  rules.marks,
                  fmt::format("ring mark at {:.0f},{:.0f}", g->centreX, g->centreY)};
  }
  return std::nullopt;
}

// Starts from the clear colour made opaque, so every blend has a solid bottom. Earlier text is not
// counted as background, even where its rectangle covers the point.
Color under(const DrawList& list, std::size_t before, Point p) {
  Color c = list.clearColor;
  c.a = 1;
  for (std::size_t i = 0; i < before; ++i) {
    const DrawItem& item = list.items[i];
    std::optional<Color> paint;
    if (const auto* r = std::get_if<RoundedRectDraw>(&item); r && covers(*r, p)) paint = r->color;
    if (const auto* g = std::get_if<RingDraw>(&item); g && covers(*g, p)) paint = g->color;
    if (const auto* s = std::get_if<SpriteDraw>(&item); s && covers(*s, p)) paint = s->tint;
    if (paint) c = composite(*paint, c);
  }
  return c;
}

}  // namespace

float relativeLuminance(Color c) {
  return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

float contrastRatio(Color a, Color b) {
  const float la = relativeLuminance(a);
  const float lb = relativeLuminance(b);
  // Putting the larger luminance on top makes the argument order irrelevant. The 0.05 keeps the
  // divisor above zero: black and white give 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color composite(Color top, Color bottom) {
  // Clamped so that an alpha outside 0 to 1 cannot push the blend beyond the two colours.
  const float a = std::clamp(top.a, 0.0f, 1.0f);
  return {top.r * a + bottom.r * (1 - a), top.g * a + bottom.g * (1 - a),
          top.b * a + bottom.b * (1 - a), 1};
}

std::string ContrastFinding::describe() const {
  const auto hex = [](Color c) {
    const auto b = [](float v) {
      return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return fmt::format("#{:02x}{:02x}{:02x}", b(c.r), b(c.g), b(c.b));
  };
  return fmt::format("\"{}\": {:.2f}:1 (needs {:.1f}:1), {} on {}", what, ratio, needed, hex(ink),
                     hex(under));
}

std::vector<ContrastFinding> lowContrast(const DrawList& list, const ContrastRules& rules) {
  std::vector<ContrastFinding> found;
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const auto j = judged(list.items[i], rules);
    if (!j) continue;
    const Color bg = under(list, i, j->at);
    const Color ink = composite(j->color, bg);
    const float ratio = contrastRatio(ink, bg);
    // The small allowance keeps rounding from reporting a near-exact pass: 4.4995 against 4.5 is
    // accepted.
    if (ratio + 1e-3f < j->needed) found.push_back({i, j->what, ratio, j->needed, ink, bg});
  }
  return found;
}

}  // namespace lq
