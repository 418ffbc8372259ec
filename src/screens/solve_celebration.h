#pragma once
#include "platform/component.h"
#include "platform/object.h"

namespace lq {
class ParticleEmitter;
}
namespace lq::progress {
class successSetting;
}

namespace lq::screens {

class StoreCountLabel;

// What the solve's celebration does: the burst and the reward cue only with effects on,
// the burst and the count-up only when the player has not asked for reduced motion.
struct CelebrationPlan {
  bool burst = false;
  bool sound = false;
  bool countUp = false;
  bool operator==(const CelebrationPlan&) const = default;
};
CelebrationPlan celebrationPlan(bool effectsOn, bool reducedMotion);

// Every part of the celebration is over this long after the solve.
inline constexpr float kCelebrationSeconds = 1.5f;
// The balance's count-up, from the frame the coins are stored.
inline constexpr float kCoinCountSeconds = 0.9f;
// The reward cue follows the solve's own cue by this much.
inline constexpr float kRewardCueDelay = 0.3f;

// On the completed panel: the first frame it shows, which is the frame the solve stores its
// coins (after the closing figure has been set up), a burst round the restored figure,
// the balance counting up to its new value and the reward cue.
class SolveCelebration : public ComponentOf<SolveCelebration> {
 public:
  ParticleEmitter* burst = nullptr;
  progress::successSetting* figure = nullptr;
  StoreCountLabel* balance = nullptr;
  int burstCount = 40;
  // How far from the middle of its parent the ring may start, and how far above and below
  // its own middle unless the figure is taller (0: no limit).
  float maxHalfWidth = 0;
  float maxHalfHeight = 0;

  void update(float dt) override;
  bool played() const { return played_; }

 private:
  enum class Call { Reward };
  void placeBurst();
  bool played_ = false;
};

}  // namespace lq::screens
