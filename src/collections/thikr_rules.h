#pragma once
#include <cstdint>
#include <utility>

// The remembrance counter's press rules, apart from its widgets.
namespace lq::collections {

inline constexpr int kRingCircles = 16;
inline constexpr int kMilestones = 10;

// The half-open range milestone k (0..9) is drawn from: 40k+1 up to 40k+39, so the
// multiples of 40 are never drawn.
std::pair<int, int> milestoneRange(int k);

// The lit circle after a press, and whether the ring was cleared first.
struct RingStep {
  int lit;
  bool cleared;
};
RingStep ringStep(int imageCount);

// The set counter after a press: 1..99, the 100th press starts the next set at 1.
int setStep(int sunnahSets);
// Which of the three markers (33, 66, 99) a set count has reached: 0..3.
int setMarkersReached(int sunnahSets);

// What a milestone gift pays, by the bonus drawn from 1..12.
enum class CoinGift { Erase, Trial, Hint, Specific };
CoinGift coinGiftFor(int bonus);
// Trials a completed set adds, by the bonus drawn from 1..12.
int setGiftTrials(int bonus);

// a + b within the 32-bit range: a stock at its limit stays there instead of wrapping.
std::int32_t saturatingAdd(std::int32_t a, std::int32_t b);

}  // namespace lq::collections
