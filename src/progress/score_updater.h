#pragma once
#include "platform/component.h"

namespace lq::progress {

// The hint counter label: shows the hint stock's count every frame. Without a stock on
// the running screens it says so once and stops.
class scoreUpdater : public ComponentOf<scoreUpdater> {
 public:
  void update(float dt) override;
  bool resting() const override { return true; }  // follows the stock

 private:
  bool stopped_ = false;
};

}  // namespace lq::progress
