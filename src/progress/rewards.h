#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/button.h"
#include "platform/component.h"
#include "progress/experience.h"

namespace lq::progress {

// The five one-time level rewards: each button can be collected once the player level
// reaches its level, and pays its coins once.
class rewards : public ComponentOf<rewards> {
 public:
  Button* oneBut = nullptr;
  Button* fiveBut = nullptr;
  Button* tenBut = nullptr;
  Button* fifteenBut = nullptr;
  Button* twentyBut = nullptr;

  // Read at set-up.
  std::int32_t level = 0;
  std::string levelOneCollection;
  std::string levelFiveCollection;
  std::string levelTenCollection;
  std::string levelFifteenCollection;
  std::string levelTwentyCollection;

  void onCreate() override;

  void levelOneReward() { collect(RewardId::One); }
  void levelFiveReward() { collect(RewardId::Five); }
  void levelTenReward() { collect(RewardId::Ten); }
  void levelFifteenReward() { collect(RewardId::Fifteen); }
  void levelTwentyReward() { collect(RewardId::Twenty); }

 private:
  Button* buttonFor(RewardId id) const;
  std::string& markerFor(RewardId id);
  void show(RewardId id, RewardState s);
  void collect(RewardId id);
};

}  // namespace lq::progress
