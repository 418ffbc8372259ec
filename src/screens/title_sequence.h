#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "screens/theme.h"

namespace lq::screens {

// The title's emblems: on the opening screen they glide in from the page's edge and meet
// in a ring round the star; on the intro that follows they are already there and turn
// slowly, so the two screens read as one sequence.
class EmblemGather : public ComponentOf<EmblemGather> {
 public:
  enum class Phase { Gather, Turn };
  Phase phase = Phase::Gather;
  float gatherSeconds = 0.8f;
  Vec2 centre;         // the ring's middle, in the block's space
  float radius = 112;  // the ring the emblems end on
  std::vector<ScreenObject*> emblems;

  void onCreate() override;
  void update(float dt) override;
  // A gathered ring stands still; the intro's ring turns for as long as it shows.
  bool resting() const override { return phase == Phase::Gather && t_ > gatherSeconds; }
  // Where emblem i of n stands `t` seconds in (pure: tests walk it).
  static Vec2 placeAt(int i, int n, float t, Phase phase, float gatherSeconds, float radius);
  static float alphaAt(int i, float t, Phase phase, float gatherSeconds);

 private:
  void place();
  float t_ = 0;
};

// Any key but the moves between controls runs `skip` (the title and intro go on at once).
class SkipOnKey : public ComponentOf<SkipOnKey> {
 public:
  explicit SkipOnKey(std::function<void()> skip = {}) : skip_(std::move(skip)) {}
  void onCreate() override;

 private:
  std::function<void()> skip_;
};

// The title block both screens show: the emblems' ring round the star, the name, a line.
ScreenObject& titleSequence(ScreenObject& root, const Palette& p, std::string line,
                            EmblemGather::Phase phase, float gatherSeconds);

}  // namespace lq::screens
