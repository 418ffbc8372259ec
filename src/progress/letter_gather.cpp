/*
 * Works out where the letters of a solved quote settle and how far they have moved at a given
 * time. The marks from wordStarts feed packRow, which turns them into centred positions, while
 * gatherProgress yields the fraction that between takes. The functions keep no state.
 */
#include "progress/letter_gather.h"

#include <algorithm>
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

namespace {
// Both differences are taken as absolute values, so rows running right to left are judged the same
// way.
bool offPitch(float a, float b, float pitch) {
  return std::fabs(std::fabs(b - a) - pitch) > kPitchTolerance;
}
}  // namespace

std::vector<bool> wordStarts(const std::vector<float>& x, float pitch) {
  std::vector<bool> starts(x.size(), false);
  // Written as i + 1 < size because size() - 1 would wrap round for an empty row.
  for (std::size_t i = 0; i + 1 < x.size(); ++i) {
    if (offPitch(x[i], x[i + 1], pitch)) starts[i + 1] = true;
  }
  return starts;
}

std::vector<bool> wordStarts(const std::vector<std::optional<std::int64_t>>& places,
                             const std::vector<float>& x, float pitch) {
  std::vector<bool> starts(places.size(), false);
  for (std::size_t i = 0; i + 1 < places.size(); ++i) {
    const auto& a = places[i];
    const auto& b = places[i + 1];
    if (a && b) {
      // Places 4 and 6 leave room for a space at 5, so the second letter starts a word; 4 and 5 do
      // not.
      starts[i + 1] = *b > *a + 1;
    } else if (i + 1 < x.size()) {
      starts[i + 1] = offPitch(x[i], x[i + 1], pitch);
    }
  }
  return starts;
}

std::vector<float> packRow(const std::vector<bool>& starts) {
  const std::size_t n = starts.size();
  std::vector<float> target(n, 0);
  if (n == 0) return target;
  for (std::size_t i = 1; i < n; ++i) {
    target[i] = target[i - 1] + (starts[i] ? kSpaceIncrement : kNormalIncrement);
  }
  // Three letters with the last starting a word sit at 0, 20 and 60; taking off the middle, 30,
  // gives -30, -10 and 30.
  const float middle = target.back() / 2;
  for (float& x : target) x -= middle;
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

float gatherProgress(float elapsed) {
  const float t = std::clamp((elapsed - kGatherDelay) / kGatherSeconds, 0.0f, 1.0f);
  // The curve is flat at both ends, so movement starts and stops gently. At 0.75 seconds t is 0.5
  // and so is the result.
  return t * t * (3 - 2 * t);
}

float between(float from, float to, float progress) {
  // Returns the target itself, since the sum below could miss it by a rounding error.
  if (progress >= 1) return to;
  return from + (to - from) * progress;
}

}  // namespace lq::progress::gather
