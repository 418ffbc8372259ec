/*
 * Connects the screen's advert elements to the platform's advert service. AdsInitializer starts
 * the service, then asks both elements to load; an element that has no advert emits loadFailed,
 * and the initializer loads it again after a growing wait. Service answers come back through
 * listeners tied to the lifetime of the component that made them. The turn count and the coins
 * live in the preferences, so they outlast the screen.
 */
#include "services/ad_elements.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/platform.h"
#include "progress/pref_keys.h"

namespace lq::services {
namespace {

constexpr std::int32_t kTurnsPerAdvert = 3;

void logFailure(Log& log, std::string_view what, std::string_view unit, AdError e,
                std::string_view message) {
  log.info(fmt::format("{} {}: {} - {}", what, unit, adErrorName(e), message));
}

}  // namespace

// Interstitial.

void InterstitialAdsButton::onCreate() {
  _adUnitId = _androidAdUnitId;
  turnTillAdd = platform().prefs.getInt(keys::kTurnsTillAds, 0);
}

AdListener InterstitialAdsButton::listener() {
  AdListener l;
  // Ties the callbacks to this component, since they capture this; HouseAds, for one, drops an
  // answer whose owner is gone.
  l.ownedBy(lifetime());
  Log* log = &platform().log;
  l.adFailedToLoad = [this, log](std::string_view unit, AdError e, std::string_view m) {
    logFailure(*log, "Error loading Ad Unit", unit, e, m);
    loadFailed.emit();
  };
  l.showFailure = [log](std::string_view unit, AdError e, std::string_view m) {
    logFailure(*log, "Error showing Ad Unit", unit, e, m);
  };
  return l;
}

void InterstitialAdsButton::LoadAd() {
  platform().log.info("Loading Ad: " + _adUnitId);
  platform().ads.load(_adUnitId, listener());
}

void InterstitialAdsButton::ShowAd() {
  // An odd stored count (below zero, or past the third request) counts as a fresh one
  // going on from where it stands, so the advert still comes on every third request.
  turnTillAdd = std::clamp(turnTillAdd, 0, kTurnsPerAdvert - 1) + 1;
  // Saved before the early return, so requests that show nothing still count after a restart.
  platform().prefs.setInt(keys::kTurnsTillAds, turnTillAdd);
  if (turnTillAdd < kTurnsPerAdvert) return;
  platform().log.info("Showing Ad: " + _adUnitId);
  platform().ads.show(_adUnitId, listener());
  turnTillAdd = 0;
  platform().prefs.setInt(keys::kTurnsTillAds, 0);
}

// Rewarded.

void RewardedAdsButton::onCreate() {
  _adUnitId = _androidAdUnitId;
  // The button stays off until OnAdLoaded gives it a press action.
  if (_showAdButton) _showAdButton->setInteractable(false);
}

void RewardedAdsButton::onDestroy() {
  if (_showAdButton) _showAdButton->onClick.removeAll();
}

AdListener RewardedAdsButton::listener() {
  AdListener l;
  l.ownedBy(lifetime());
  Log* log = &platform().log;
  l.adLoaded = [this](std::string_view unit) { OnAdLoaded(unit); };
  l.adFailedToLoad = [this, log](std::string_view unit, AdError e, std::string_view m) {
    logFailure(*log, "Error loading Ad Unit", unit, e, m);
    // While a show is under way, a failed load is logged but asks for no retry.
    if (unit == _adUnitId && !showAd) loadFailed.emit();
  };
  // A show that failed has nothing to pay: the element waits for a new advert, as after a
  // failed load, rather than leaving the button off for good.
  l.showFailure = [this, log, show = shows_](std::string_view unit, AdError e, std::string_view m) {
    logFailure(*log, "Error showing Ad Unit", unit, e, m);
    if (show != shows_ || !showAd || unit != _adUnitId) return;
    showAd = false;
    loadFailed.emit();
  };
  // Only the answer to the latest show counts: a late answer to an earlier one pays nothing.
  l.showComplete = [this, show = shows_](std::string_view unit, AdCompletion how) {
    if (show == shows_) OnShowComplete(unit, how);
  };
  return l;
}

void RewardedAdsButton::LoadAd() {
  platform().log.info("Loading Ad: " + _adUnitId);
  platform().ads.load(_adUnitId, listener());
}

void RewardedAdsButton::OnAdLoaded(std::string_view unit) {
  platform().log.info(fmt::format("Ad Loaded: {}", unit));
  // Answers for another unit are ignored, and so is a load that finishes during a show, which must
  // not turn the button back on.
  if (unit != _adUnitId || !_showAdButton || showAd) return;
  // One press action however many loads answer.
  _showAdButton->onClick.removeAll();
  _showAdButton->onClick.add(lifetime(), [this] { ShowAd(); });
  _showAdButton->setInteractable(true);
}

void RewardedAdsButton::ShowAd() {
  if (showAd) return;
  if (_showAdButton) _showAdButton->setInteractable(false);
  // Raised before listener() is called, because the callbacks copy the number: the first show's
  // listener holds 1, and once a second show begins its answers no longer match.
  ++shows_;
  platform().ads.show(_adUnitId, listener());
  if (_showAdButton) _showAdButton->onClick.removeAll();
  // Set only after show returns, so the callbacks that test showAd rely on answers arriving later,
  // as they do from the HouseAds queue.
  showAd = true;
}

void RewardedAdsButton::OnShowComplete(std::string_view unit, AdCompletion how) {
  if (!showAd || unit != _adUnitId || how != AdCompletion::Completed) return;
  Prefs& prefs = platform().prefs;
  // Added in 64 bits and then clamped, so a balance of 2147483647 plus a reward stays there
  // instead of overflowing.
  const std::int64_t sum = std::int64_t{prefs.getInt(keys::kCoins, 0)} + addRewardCoins;
  coins = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
  prefs.setInt(keys::kCoins, coins);
  if (coinText) coinText->text = std::to_string(coins);
  // Cleared before LoadAd so that OnAdLoaded accepts the next advert. It also makes a repeated
  // completion of the same show pay nothing.
  showAd = false;
  LoadAd();
}

// Start-up.

void AdsInitializer::onCreate() {
  if (rewardedAdsButton) {
    // Both retry handlers are connected before InitializeAds, so a load failure cannot come before
    // its handler is there.
    rewardedAdsButton->loadFailed.add(lifetime(), [this] {
      retry(Call::RetryRewarded, rewardedFailures_, &AdsInitializer::checkRewardB);
    });
  }
  if (interstitialAdsButton) {
    interstitialAdsButton->loadFailed.add(lifetime(), [this] {
      retry(Call::RetryInterstitial, interstitialFailures_, &AdsInitializer::checkInterB);
    });
  }
  InitializeAds();
}

// With the default 10 and 120 seconds the waits run 10, 20, 40, 80 and then 120, since 160 is over
// the limit. Capping the exponent at 16 keeps the shift within an int. A failure that arrives
// while a try is waiting is not counted, and a success does not set the count back.
void AdsInitializer::retry(Call call, int& failures, void (AdsInitializer::*again)()) {
  if (isInvoking(call)) return;
  const float wait =
      std::min(longestRetrySeconds, retrySeconds * static_cast<float>(1 << std::min(failures, 16)));
  ++failures;
  invoke(call, wait, [this, again] { (this->*again)(); });
}

// Entered from onCreate and again from retry, so each attempt builds a new listener.
void AdsInitializer::InitializeAds() {
  _gameId = _androidGameId;
  AdListener l;
  l.ownedBy(lifetime());
  l.initializationComplete = [this] { OnInitializationComplete(); };
  l.initializationFailed = [this](AdError e, std::string_view m) { OnInitializationFailed(e, m); };
  platform().ads.initialise(_gameId, _testMode, std::move(l));
}

void AdsInitializer::OnInitializationComplete() {
  if (rewardedAdsButton) rewardedAdsButton->LoadAd();
  if (interstitialAdsButton) interstitialAdsButton->LoadAd();
  platform().log.info("Advert service initialisation complete.");
}

void AdsInitializer::OnInitializationFailed(AdError error, std::string_view message) {
  platform().log.info(
      fmt::format("Advert service initialisation failed: {} - {}", adErrorName(error), message));
  retry(Call::RetryInitialise, initialiseFailures_, &AdsInitializer::InitializeAds);
}

// If this load fails too, the element can emit loadFailed again, which schedules the next try with
// a longer wait.
void AdsInitializer::checkRewardB() {
  if (rewardedAdsButton) rewardedAdsButton->LoadAd();
}

void AdsInitializer::checkInterB() {
  if (interstitialAdsButton) interstitialAdsButton->LoadAd();
}

// Visibility is tested once, at creation; a button shown later does not start a load from here.
void isButtonOnForAds::onCreate() {
  if (button && interstitialAdsButton && button->shownInHierarchy())
    interstitialAdsButton->LoadAd();
}

}  // namespace lq::services
