#pragma once
#include "platform/text_field.h"

namespace lq::puzzle {

// A board field. All typing goes through the game's own keyboard, so whenever the
// device's keyboard has been opened for this field it is closed again: when the field is
// created and at the end of every frame.
class keyboardStop : public TextField {
 public:
  keyboardStop() = default;
  keyboardStop(const keyboardStop&) = default;
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<keyboardStop>(*this);
  }

  void onCreate() override;

 private:
  void closeDeviceKeyboardIfOpen();
};

}  // namespace lq::puzzle
