/*
 * The arithmetic behind paging and scroll snapping, kept free of state so that each result depends
 * on the arguments alone.
 */
#include "menus/swiper_rules.h"

#include <algorithm>
#include <cmath>

namespace lq::menus {

float pageX(int page, float width) {
  return -static_cast<float>(page - 1) * width;
}

DragEnd endDrag(float pressX, float pointerX, float width, float percentageLimit, int currentPage,
                int totalPages) {
  // Without a width there is nothing to divide by, so the page stays.
  if (width <= 0) return {currentPage, 0, false};
  const float p = (pressX - pointerX) / width;
  if (std::fabs(p) < percentageLimit) return {currentPage, 0, false};
  // At width 1000 and limit 0.2, a drag from 700 to 450 gives p = 0.25: page 2 becomes 3 and the
  // rest moves by -1000.
  if (p > 0 && currentPage < totalPages) return {currentPage + 1, -width, true};
  if (p < 0 && currentPage > 1) return {currentPage - 1, width, true};
  return {currentPage, 0, true};
}

float smoothStep(float t) {
  const float u = std::clamp(t, 0.0f, 1.0f);
  return 3 * u * u - 2 * u * u * u;
}

std::optional<int> dawnPageFor(int count) {
  if (count <= 5) return 1;
  if (count <= 11) return 2;
  return std::nullopt;
}

int journeyPageFor(int count) {
  // Integer division: 20 levels give 2 + 1, page 3, and from 45 on the page is 6.
  return std::clamp(count / 9 + 1, 1, 6);
}

std::vector<float> scrollStops(int children) {
  if (children <= 0) return {};
  if (children == 1) return {0};
  std::vector<float> stops;
  const float d = 1.0f / static_cast<float>(children - 1);
  for (int i = 0; i < children; ++i) stops.push_back(static_cast<float>(i) * d);
  return stops;
}

float snapStep(float value, float releasedAt, const std::vector<float>& stops) {
  if (stops.size() < 2) return stops.empty() ? value : value + (stops[0] - value) * 0.1f;
  const float d = stops[1] - stops[0];
  for (float stop : stops) {
    // Each stop attracts releases within half a spacing: with stops 0.25 apart, a release at 0.3
    // belongs to 0.25, and the bar's first step goes from 0.3 to 0.295.
    if (stop - d / 2 < releasedAt && releasedAt < stop + d / 2) value += (stop - value) * 0.1f;
  }
  return value;
}

}  // namespace lq::menus
