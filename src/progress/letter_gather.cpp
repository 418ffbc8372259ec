#include "progress/letter_gather.h"

#include <cmath>
#include <cstddef>

namespace lq::progress::gather {

float pitchForSize(int sizeOfChar) {
  switch (sizeOfChar) {
    case 16:
      return 20;
    case 22:
      return 22;
    case 30:
      return 30;
    default:
      return 0;
  }
}

std::vector<bool> wordStarts(const std::vector<float>& x, float pitch) {
  std::vector<bool> starts(x.size(), false);
  for (std::size_t i = 0; i + 1 < x.size(); ++i) {
    if (std::fabs(std::fabs(x[i + 1] - x[i]) - pitch) > kPitchTolerance) starts[i + 1] = true;
  }
  return starts;
}

std::vector<float> packRow(const std::vector<bool>& starts) {
  const std::size_t n = starts.size();
  std::vector<float> target(n, 0);
  if (n == 0) return target;
  const std::size_t m = n / 2;
  auto gapBefore = [&](std::size_t i) { return starts[i] ? kSpaceIncrement : kNormalIncrement; };
  // The same gap on both sides of the middle: a word start on the left keeps its space.
  target[m] = starts[m] ? kSpaceIncrement : 0;
  for (std::size_t i = m + 1; i < n; ++i) target[i] = target[i - 1] + gapBefore(i);
  for (std::size_t i = m; i-- > 0;) target[i] = target[i + 1] - gapBefore(i + 1);
  return target;
}

float rowTarget(int row) {
  return kFirstRowHeight - kRowStep * static_cast<float>(row);
}

float sizeStep(float size) {
  if (size > kSettledSize) return std::fmax(size - 1, kSettledSize);
  if (size < kSettledSize) return std::fmin(size + 1, kSettledSize);
  return size;
}

float slideStep(float current, float target, float frameTime) {
  const float step = 4 + frameTime;
  if (current <= target - 4) return std::fmin(current + step, target);
  if (current >= target + 4) return std::fmax(current - step, target);
  return target;
}

bool slideArrived(float current, float target) {
  return std::fabs(current - target) < 4;
}

RowStep rowStep(float height, float target, float frameTime) {
  constexpr float kSpeed = 5;
  if (height > target) {
    const float shown = height - 3 * frameTime;
    const float next = shown - kSpeed;
    if (next <= target) return {target, target, true};
    return {next, shown, false};
  }
  if (height < target - kSpeed) {
    const float shown = height + 3 * frameTime;
    const float next = shown + kSpeed;
    if (next >= target - kSpeed) return {target, target, true};
    return {next, shown, false};
  }
  return {target, target, true};
}

}  // namespace lq::progress::gather
