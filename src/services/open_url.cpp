/*
 * Drives the links element: presses open a page through openLink or rateGame, and the follow and
 * rate presses then go on to payOnce. The text stored under each reward's key is the shared state:
 * onCreate reads it to draw the buttons, and payOnce reads it before paying and writes it
 * afterwards, so a claimed reward stays claimed on later screens.
 */
#include "services/open_url.h"

#include <algorithm>
#include <cstdint>

#include "platform/object.h"
#include "platform/runtime.h"
#include "platform/text_label.h"
#include "platform/tr.h"
#include "progress/pref_keys.h"

namespace lq::services {
namespace {

void setLabel(Button* b, std::string_view text) {
  if (!b) return;
  if (auto* label = b->owner().getComponentInChildren<TextLabel>()) label->text = std::string(text);
}

}  // namespace

const ServiceSettings& openUrl::settings() {
  return runtime().shared<ServiceSettings>();
}

void openUrl::onCreate() {
  showButton(instaFollowBut, keys::kInstaFollow, tr("Follow"));
  showButton(faceFollowBut, keys::kFacebookFollow, tr("Follow"));
  showButton(rateBut, keys::kRateApp, tr("Rate"));
}

void openUrl::showButton(Button* b, std::string_view key, std::string_view unclaimedText) {
  if (!b) return;
  // Exactly "collected": any other stored text leaves the reward unclaimed.
  const bool collected = platform().prefs.getText(key, "") == kCollected;
  b->setInteractable(!collected);
  setLabel(b, collected ? tr("Collected") : std::string(unclaimedText));
}

void openUrl::open(OutsideLink link) {
  openLink(platform(), link, settings());
}

void openUrl::rateUs() {
  rateGame(platform(), settings());
}

void openUrl::payOnce(Button* b, std::string_view key) {
  Prefs& prefs = platform().prefs;
  // The store, not the button, decides: a second press in the same frame, or a second
  // links element on the screen, must not pay again.
  if (prefs.getText(key, "") != kCollected) {
    // Summed in 64 bits so that a nearly full purse cannot overflow: 2147483600 + 100 is stored as
    // 2147483647.
    const std::int64_t coins = std::int64_t{prefs.getInt(keys::kCoins, 0)} + kFollowReward;
    prefs.setInt(keys::kCoins, static_cast<std::int32_t>(std::min<std::int64_t>(coins, INT32_MAX)));
  }
  // Runs for an already paid reward too, so a button drawn before the claim catches up when
  // pressed.
  if (b) {
    b->setInteractable(false);
    setLabel(b, "Collected");
  }
  prefs.setText(key, kCollected);
}

void openUrl::followInsta() {
  openInstergram();
  payOnce(instaFollowBut, keys::kInstaFollow);
}

void openUrl::followFaceBook() {
  openFacebook();
  payOnce(faceFollowBut, keys::kFacebookFollow);
}

// Going through rateUs also ends the rating prompt, by the count that rateGame stores.
void openUrl::ratePriceUs() {
  rateUs();
  payOnce(rateBut, keys::kRateApp);
}

}  // namespace lq::services
