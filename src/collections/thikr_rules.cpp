/*
 * Plain arithmetic behind the press counter: each function turns a count or a drawn bonus into a
 * result and keeps no state, so the caller stores what comes back and passes it in at the next
 * press.
 */
#include "collections/thikr_rules.h"

#include <limits>

namespace lq::collections {

std::pair<int, int> milestoneRange(int k) {
  return {40 * k + 1, 40 * k + 40};
}

RingStep ringStep(int imageCount) {
  const int next = imageCount + 1;
  // From 14 the next circle is 15; from 15 it would be 16, so the ring clears and circle 0 is lit
  // by that same press.
  if (next >= kRingCircles || next < 0) return {0, true};
  return {next, false};
}

int setStep(int sunnahSets) {
  const int next = sunnahSets + 1;
  return next >= 100 || next < 1 ? 1 : next;
}

int setMarkersReached(int sunnahSets) {
  return sunnahSets >= 99 ? 3 : sunnahSets >= 66 ? 2 : sunnahSets >= 33 ? 1 : 0;
}

CoinGift coinGiftFor(int bonus) {
  if (bonus >= 5 && bonus <= 8) return CoinGift::Trial;
  if (bonus == 9 || bonus == 10) return CoinGift::Hint;
  if (bonus == 12) return CoinGift::Specific;
  return CoinGift::Erase;  // 1-4 and 11
}

int setGiftTrials(int bonus) {
  if (bonus >= 5 && bonus <= 8) return 2;
  if (bonus == 9 || bonus == 10) return 3;
  if (bonus == 12) return 5;
  return 1;
}

std::int32_t saturatingAdd(std::int32_t a, std::int32_t b) {
  // Summing in 64 bits cannot overflow, so 2147483647 + 1 is seen as too large and clamped.
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

}  // namespace lq::collections
