#pragma once
#include <cstdint>

#include "platform/button.h"
#include "platform/component.h"
#include "platform/text_label.h"

namespace lq::progress {

// The exit button: keeps the larger of the stored balance and the balance on screen, and
// makes the store persist before the player leaves.
class saveMoneyOnExit : public ComponentOf<saveMoneyOnExit> {
 public:
  Button* exitButton = nullptr;
  TextLabel* moneyText = nullptr;
  std::int32_t coinsAmount = 0;
  std::int32_t textAmount = 0;

  void onCreate() override;
  void exitingGame();
};

}  // namespace lq::progress
