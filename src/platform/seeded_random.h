#pragma once
#include <cstdint>
#include <random>
#include <span>

#include "platform/random.h"

namespace lq {

// The game's one random source, on every build. std::mt19937 gives the same words on
// every standard library, but the library distributions do not (libstdc++ and libc++
// reduce to a range differently), so the reduction here is our own: the same seed hides
// the same letters on the desktop and on the web.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(std::uint32_t seed) : gen_(seed) {}
  // Seeded from several words (the system's entropy) through std::seed_seq.
  explicit SeededRandom(std::span<const std::uint32_t> words);

  int range(int lo, int hi) override;

 private:
  std::mt19937 gen_;
};

// Maps uniform 32-bit words to [0, span) without bias: a word from the incomplete top
// block is replaced by the next one. `span` must be at least 1.
template <class NextWord>
std::uint32_t reduceToSpan(std::uint64_t span, NextWord&& next) {
  const std::uint64_t words = std::uint64_t{1} << 32;
  const std::uint64_t limit = words - words % span;
  for (;;) {
    const std::uint64_t w = next();
    if (w < limit) return static_cast<std::uint32_t>(w % span);
  }
}

}  // namespace lq
