#pragma once
#include "platform/component.h"

namespace lq::progress {

// The hint counter label: shows the hint stock's count every frame, and again at the end
// of the frame, so a count changed late in a frame shows in that frame. Without a stock on
// the running screens it says so once and stops.
class scoreUpdater : public ComponentOf<scoreUpdater> {
 public:
  void onCreate() override;
  void update(float dt) override;
  bool resting() const override { return true; }  // follows the stock

 private:
  void show();
  bool stopped_ = false;
};

}  // namespace lq::progress
