/*
 * Blends two colours linearly, alpha included.
 */
#include "platform/types.h"

namespace lq {

// t is not clamped: outside 0..1 channels extrapolate.
Color lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace lq
