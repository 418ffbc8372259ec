/*
 * Reconciles the stored coin balance with the one on screen when the exit button is clicked, then
 * asks the store to persist.
 */
#include "progress/save_money_on_exit.h"

#include <algorithm>

#include "platform/platform.h"
#include "progress/experience.h"
#include "progress/pref_keys.h"

namespace lq::progress {

void saveMoneyOnExit::onCreate() {
  if (exitButton) exitButton->onClick.add(lifetime(), [this] { exitingGame(); });
}

void saveMoneyOnExit::exitingGame() {
  Prefs& prefs = platform().prefs;
  coinsAmount = prefs.getInt(keys::kCoins, 0);
  platform().log.info("coins amount is" + std::to_string(coinsAmount));
  // A missing label is parsed as empty text.
  const auto shown = parseWholeNumber(moneyText ? moneyText->text : std::string());
  if (!shown) {
    // A label that is no number tells nothing about the balance: keep the stored one.
    platform().log.error("exit: the coin label holds no whole number");
    return;
  }
  textAmount = *shown;
  // The balance never goes down here: stored 200 and shown 180 keeps 200, while shown 230 stores
  // 230.
  prefs.setInt(keys::kCoins, std::max(coinsAmount, textAmount));
  platform().log.info("text amount is" + std::to_string(textAmount));
  prefs.persistNow();
}

}  // namespace lq::progress
