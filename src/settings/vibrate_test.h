#pragma once
#include "platform/button.h"
#include "platform/component.h"

namespace lq::settings {

// A button that makes the device vibrate once, to try the feel.
class vibrateTest : public ComponentOf<vibrateTest> {
 public:
  Button* button = nullptr;

  void onCreate() override;
  void vibrate();
};

}  // namespace lq::settings
