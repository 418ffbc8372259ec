#pragma once
#include "platform/component.h"

namespace lq::puzzle {

// On the clue-row switch: shows the stored setting when the screen opens, without
// running the switch's handlers (the board reads the same setting itself).
class showFieldsUnder : public ComponentOf<showFieldsUnder> {
 public:
  void onCreate() override;
};

}  // namespace lq::puzzle
