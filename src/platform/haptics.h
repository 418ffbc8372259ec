#pragma once

namespace lq {

class Haptics {
 public:
  virtual ~Haptics() = default;
  // One vibration of the device's default length.
  virtual void vibrate() = 0;
};

}  // namespace lq
