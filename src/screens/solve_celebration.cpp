#include "screens/solve_celebration.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/motion.h"
#include "platform/particles.h"
#include "platform/runtime.h"
#include "progress/letter_gather.h"
#include "progress/success_setting.h"
#include "screens/screen_parts.h"
#include "settings/fx.h"

namespace lq::screens {

CelebrationPlan celebrationPlan(bool effectsOn, bool reducedMotion) {
  return {.burst = effectsOn && !reducedMotion, .sound = effectsOn, .countUp = !reducedMotion};
}

void SolveCelebration::update(float) {
  setEnabled(false);
  played_ = true;
  settings::fxButton* fx = settings::fxButton::findOnScreen(runtime());
  // Without an effects button there is nobody to play the cue through: quiet.
  const bool effectsOn = fx && fx->sfx;
  const CelebrationPlan plan = celebrationPlan(effectsOn, runtime().shared<Motion>().reduced);
  // The coins ring in once the solve's own chord has begun, while the balance counts.
  if (plan.sound) {
    invoke(Call::Reward, kRewardCueDelay, [this] {
      if (settings::fxButton* cues = settings::fxButton::findOnScreen(runtime())) cues->rewardCue();
    });
  }
  if (plan.countUp && balance) balance->countUpThisFrame(kCoinCountSeconds);
  if (plan.burst && burst) {
    placeBurst();
    burst->burst(burstCount);
  }
}

// The ring the burst starts from: round the block the figure's rows settle into.
void SolveCelebration::placeBurst() {
  if (!figure || figure->holders.empty() || figure->newLoc.empty()) return;
  namespace gather = progress::gather;
  const ScreenObject& line = figure->owner();
  const float scale = line.visual.scale;
  const float top = gather::kFirstRowHeight;
  const float bottom = gather::rowTarget(static_cast<int>(figure->holders.size()) - 1);
  const auto [left, right] = std::minmax_element(figure->newLoc.begin(), figure->newLoc.end());
  constexpr float kLetterHalf = 11;  // half a settled letter
  constexpr float kMargin = 14;      // clear of the letters
  ScreenObject& o = burst->owner();
  // Rows stand at horizontal 50 of the line.
  o.rect.x = line.rect.x + (50 + (*left + *right) / 2) * scale;
  o.rect.y = line.rect.y + (top + bottom) / 2 * scale;
  // The block's half sizes, and an ellipse through points beyond its corners: the block's
  // own shape grown by the square root of two, narrowed to the card with room for the
  // flight, and then as much taller as keeps the corners inside.
  const float x = ((*right - *left) / 2 + kLetterHalf) * scale + kMargin;
  const float y = ((top - bottom) / 2 + kLetterHalf) * scale + kMargin;
  float a = x * std::numbers::sqrt2_v<float>;
  if (maxHalfWidth > 0) a = std::min(a, maxHalfWidth - std::abs(o.rect.x));
  const float share = x / a;
  burst->burstHalfWidth = a;
  float b = share < 0.95f ? y / std::sqrt(1 - share * share) : y * 3;
  if (maxHalfHeight > 0) b = std::min(b, std::max(y, maxHalfHeight));
  burst->burstHalfHeight = b;
}

}  // namespace lq::screens
