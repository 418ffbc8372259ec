/*
 * Works out tap areas in two passes: every drawn rectangle is grown first, then each pair whose
 * grown boxes overlap is cut back to a shared line. The cuts go into a separate copy, while the
 * overlap tests read the untrimmed boxes, so the result does not depend on which pair is handled
 * first.
 */
#include "platform/hit_area.h"

#include <algorithm>

namespace lq {

namespace {
struct Box {
  float left, right, bottom, top;
};
Box boxOf(const Rect& r) {
  return {r.x - r.width / 2, r.x + r.width / 2, r.y - r.height / 2, r.y + r.height / 2};
}
Rect rectOf(const Box& b) {
  // Cuts from opposite sides can cross; the size then becomes zero, which HitArea treats as taking
  // no taps.
  return {(b.left + b.right) / 2, (b.bottom + b.top) / 2, std::max(0.0f, b.right - b.left),
          std::max(0.0f, b.top - b.bottom)};
}
bool overlap(const Box& a, const Box& b) {
  // Strict comparisons: boxes that only share an edge do not overlap, so two areas cut to one line
  // count as apart.
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}
}  // namespace

std::vector<Rect> spreadHitAreas(const std::vector<Rect>& drawn, Vec2 least, float reach) {
  const std::size_t n = drawn.size();
  std::vector<Box> seen(n), grown(n);
  for (std::size_t i = 0; i < n; ++i) {
    seen[i] = boxOf(drawn[i]);
    const Rect& r = drawn[i];
    grown[i] = boxOf({r.x, r.y, std::max(r.width + 2 * reach, least.x),
                      std::max(r.height + 2 * reach, least.y)});
  }
  std::vector<Box> out = grown;
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      if (i == j || !overlap(grown[i], grown[j])) continue;
      const Box& a = seen[i];
      const Box& b = seen[j];
      // How far apart the drawn rectangles stand on each axis (negative: they overlap).
      const float apartX = std::max(b.left - a.right, a.left - b.right);
      const float apartY = std::max(b.bottom - a.top, a.bottom - b.top);
      // Both of a pair decide alike: the same axis, the same line, opposite sides.
      const bool jAfter = i < j;
      if (apartX >= apartY) {
        const bool jRight = drawn[j].x != drawn[i].x ? drawn[j].x > drawn[i].x : jAfter;
        // Two 20-wide rectangles centred at x 0 and 30, grown by a reach of 10, span -20..20 and
        // 10..50. Their drawn edges are at 10 and 20, so both stop at 15.
        const float line = jRight ? (a.right + b.left) / 2 : (b.right + a.left) / 2;
        if (jRight) {
          out[i].right = std::min(out[i].right, line);
        } else {
          out[i].left = std::max(out[i].left, line);
        }
      } else {
        const bool jAbove = drawn[j].y != drawn[i].y ? drawn[j].y > drawn[i].y : jAfter;
        const float line = jAbove ? (a.top + b.bottom) / 2 : (b.top + a.bottom) / 2;
        if (jAbove) {
          out[i].top = std::min(out[i].top, line);
        } else {
          out[i].bottom = std::max(out[i].bottom, line);
        }
      }
    }
  }
  std::vector<Rect> areas;
  areas.reserve(n);
  for (const Box& b : out) areas.push_back(rectOf(b));
  return areas;
}

}  // namespace lq
