#pragma once
#include "platform/button.h"
#include "platform/component.h"

namespace lq::collections {

// A maintenance button: makes sure the journey chapters' bookmark strings exist, keeping
// every bookmark they hold.
class canDeletAfterfavFinished : public ComponentOf<canDeletAfterfavFinished> {
 public:
  Button* resetFiveCatBut = nullptr;

  void onCreate() override;
  void createSaves();
};

}  // namespace lq::collections
