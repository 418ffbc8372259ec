/*
 * Draws integers from lo up to but not including hi, repeatable for a given seed.
 */
#include "platform/seeded_random.h"

namespace lq {

SeededRandom::SeededRandom(std::span<const std::uint32_t> words) {
  std::seed_seq seeds(words.begin(), words.end());
  gen_.seed(seeds);
}

int SeededRandom::range(int lo, int hi) {
  if (hi <= lo) return lo;
  // Widened first, since hi - lo can overflow an int.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
  const std::uint32_t offset = reduceToSpan(span, [this] { return gen_(); });
  return static_cast<int>(static_cast<std::int64_t>(lo) + offset);
}

}  // namespace lq
