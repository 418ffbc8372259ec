#pragma once
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/signal.h"

namespace lq {

class OverlapRegion;

// Overlap regions are tested against each other at fixed physics steps. Events found in
// a step are buffered and delivered after it, so handlers never see a half-done step.
class OverlapWorld {
 public:
  static constexpr float kStep = 0.02f;

  void add(OverlapRegion& r);
  void remove(OverlapRegion& r);
  // One physics step.
  void step();
  std::size_t regionCount() const { return regions_.size(); }

 private:
  struct Pair {
    OverlapRegion* a;
    OverlapRegion* b;
    friend bool operator==(const Pair&, const Pair&) = default;
  };
  std::vector<OverlapRegion*> regions_;
  std::vector<Pair> touching_;
};

// A rectangle (its object's placed rectangle, in canvas space) that reports when other
// regions begin to overlap it, keep overlapping at each step, and stop. Only pairs where
// at least one region is `moving` are tested, as only moving things can start to touch.
class OverlapRegion : public ComponentOf<OverlapRegion> {
 public:
  OverlapRegion() = default;
  OverlapRegion(const OverlapRegion& o)
      : ComponentOf(o), moving(o.moving), onBegin(o.onBegin), onStay(o.onStay), onEnd(o.onEnd) {}

  bool moving = false;
  Signal<OverlapRegion&> onBegin;
  Signal<OverlapRegion&> onStay;
  Signal<OverlapRegion&> onEnd;

  void onCreate() override;
  void onDestroy() override;
  bool overlaps(const OverlapRegion& other) const;
  bool active() const;

 private:
  bool registered_ = false;
};

}  // namespace lq
