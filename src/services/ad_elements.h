#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ads.h"
#include "platform/button.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/signal.h"
#include "platform/text_label.h"

namespace lq::services {

// Shows the interstitial on every third request, counted across screens and restarts.
class InterstitialAdsButton : public ComponentOf<InterstitialAdsButton> {
 public:
  std::string _androidAdUnitId = "Interstitial_Android";
  std::string _adUnitId;
  std::int32_t turnTillAdd = 0;
  // An advert could not be loaded: the start-up tries again later.
  Signal<> loadFailed;

  void onCreate() override;
  void LoadAd();
  void ShowAd();

 private:
  AdListener listener();
};

// The reward button: pressable once an advert has loaded; a show watched to the end pays
// `addRewardCoins` once.
class RewardedAdsButton : public ComponentOf<RewardedAdsButton> {
 public:
  Button* _showAdButton = nullptr;
  std::string _androidAdUnitId = "Rewarded_Android";
  std::string _adUnitId;
  std::int32_t addRewardCoins = 0;
  TextLabel* coinText = nullptr;
  std::int32_t coins = 0;
  bool showAd = false;
  // No advert to offer (its load failed, or its show did): the start-up tries again later,
  // so the button comes back without the screen being opened again.
  Signal<> loadFailed;

  void onCreate() override;
  void onDestroy() override;
  void LoadAd();
  void ShowAd();

  void OnAdLoaded(std::string_view unit);
  void OnShowComplete(std::string_view unit, AdCompletion how);

 private:
  AdListener listener();
  std::uint64_t shows_ = 0;
};

// Starts the advertising service when its screen is created and loads the two advert
// elements (either may be absent) once it is ready. What fails is tried again:
// initialisation, and each element's load (`checkRewardB`, `checkInterB`), after
// `retrySeconds`, the wait doubling with every failure up to `longestRetrySeconds`.
class AdsInitializer : public ComponentOf<AdsInitializer> {
 public:
  std::string _androidGameId;
  bool _testMode = true;
  std::string _gameId;
  RewardedAdsButton* rewardedAdsButton = nullptr;
  InterstitialAdsButton* interstitialAdsButton = nullptr;
  float retrySeconds = 10;
  float longestRetrySeconds = 120;

  void onCreate() override;
  void InitializeAds();
  void OnInitializationComplete();
  void OnInitializationFailed(AdError error, std::string_view message);
  void checkRewardB();
  void checkInterB();

 private:
  enum class Call { RetryInitialise, RetryRewarded, RetryInterstitial };
  // One more try of `again` after the wait that `failures` (of this kind, on this screen)
  // call for; a try already waiting is not doubled.
  void retry(Call call, int& failures, void (AdsInitializer::*again)());
  int initialiseFailures_ = 0, rewardedFailures_ = 0, interstitialFailures_ = 0;
};

// Loads an interstitial when its screen is created with `button` showing.
class isButtonOnForAds : public ComponentOf<isButtonOnForAds> {
 public:
  ScreenObject* button = nullptr;
  InterstitialAdsButton* interstitialAdsButton = nullptr;
  void onCreate() override;
};

}  // namespace lq::services
