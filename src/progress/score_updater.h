#pragma once
#include "platform/component.h"

namespace lq::progress {

// The hint counter label: shows the hint stock's count every frame, and again at the end
// of the frame, so a count changed late in a frame shows in that frame. Without a stock on
// the running screens it says so once and stops.
class scoreUpdater : public ComponentOf<scoreUpdater> {
 public:
  void update(float dt) override;
  // Whatever changed the stock late in the frame shows in it (only where the frame
  // reaches the label: a hidden one stays as it is).
  void lateUpdate() override { show(); }
  bool resting() const override { return true; }  // follows the stock

 private:
  void show();
  bool stopped_ = false;
};

}  // namespace lq::progress
