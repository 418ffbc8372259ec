#include "platform/count_up.h"

#include <algorithm>
#include <cmath>

namespace lq {

std::int32_t countUpValue(std::int32_t from, std::int32_t to, float elapsed, float seconds) {
  if (to <= from || !(seconds > 0) || !(elapsed < seconds)) return to;
  const double t = std::max(0.0, static_cast<double>(elapsed) / seconds);
  const double eased = 1 - (1 - t) * (1 - t) * (1 - t);  // ease-out cubic
  const double span = static_cast<double>(to) - static_cast<double>(from);
  // Rounded down, so the count reaches `to` only when its time is up.
  const auto step = static_cast<std::int64_t>(std::floor(span * eased));
  return static_cast<std::int32_t>(std::min<std::int64_t>(from + step, to));
}

}  // namespace lq
