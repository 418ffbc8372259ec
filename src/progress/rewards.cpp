/*
 * Shows the level rewards as buttons and pays each one out on request. Set-up copies the player
 * level and the collected markers from the store, and rewardState derives each button's state from
 * those copies. Collecting checks the same copies, then updates the balance, the button, the
 * stored marker and the copy.
 */
#include "progress/rewards.h"

#include <algorithm>
#include <limits>

#include "platform/object.h"
#include "platform/platform.h"
#include "platform/text_label.h"
#include "progress/pref_keys.h"

namespace lq::progress {

Button* rewards::buttonFor(RewardId id) const {
  switch (id) {
    case RewardId::One:
      return oneBut;
    case RewardId::Five:
      return fiveBut;
    case RewardId::Ten:
      return tenBut;
    case RewardId::Fifteen:
      return fifteenBut;
    case RewardId::Twenty:
      return twentyBut;
  }
  return nullptr;
}

std::string& rewards::markerFor(RewardId id) {
  switch (id) {
    case RewardId::One:
      return levelOneCollection;
    case RewardId::Five:
      return levelFiveCollection;
    case RewardId::Ten:
      return levelTenCollection;
    case RewardId::Fifteen:
      return levelFifteenCollection;
    case RewardId::Twenty:
      // Twenty leaves the switch for the return below, so every path gives a valid reference to a
      // member.
      break;
  }
  return levelTwentyCollection;
}

void rewards::show(RewardId id, RewardState s) {
  Button* b = buttonFor(id);
  // A reward without a button is skipped here, but its marker is still loaded and collect can
  // still pay it.
  if (!b) return;
  b->setInteractable(s == RewardState::Collectable);
  if (auto* label = b->owner().getComponentInChildren<TextLabel>()) {
    label->text = std::string(rewardLabel(s));
  }
}

void rewards::onCreate() {
  const Prefs& prefs = platform().prefs;
  level = prefs.getInt(keys::kPlayerLevel, 0);
  for (const Reward& r : kRewards) markerFor(r.id) = prefs.getText(r.markerKey, "");
  for (const Reward& r : kRewards) show(r.id, rewardState(r, markerFor(r.id), level));
}

// The level is the one read at set-up, so a level gained later doesn't open a reward until
// onCreate runs again.
void rewards::collect(RewardId id) {
  const Reward& r = reward(id);
  std::string& marker = markerFor(id);
  if (rewardState(r, marker, level) != RewardState::Collectable) return;
  Prefs& prefs = platform().prefs;
  // Added in 64 bits and then capped: 2147483600 plus 100 would overflow 32 bits, so 2147483647 is
  // stored.
  const std::int64_t coins = std::int64_t{prefs.getInt(keys::kCoins, 0)} + r.coins;
  prefs.setInt(keys::kCoins, static_cast<std::int32_t>(std::min<std::int64_t>(
                                 coins, std::numeric_limits<std::int32_t>::max())));
  show(id, RewardState::Collected);
  prefs.setText(r.markerKey, prefvalues::kCollected);
  // Collected for this screen too: a second call must not pay again.
  marker = std::string(prefvalues::kCollected);
}

}  // namespace lq::progress
