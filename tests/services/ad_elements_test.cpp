// The advert elements over a recorded advertising service: the interstitial cadence, the
// rewarded outcomes, and answers that come twice, late, after the screen or never.
#include "services/ad_elements.h"

#include <gtest/gtest.h>

#include "platform/widgets.h"
#include "progress/pref_keys.h"
#include "support/headless_fixture.h"

namespace lq::services {
namespace {

using Kind = headless::RecordingAds::Request::Kind;

// Builds a small screen with the advert elements and lets the test play the service: requests are
// recorded with their listener, and calling that listener is the answer. The element pointers
// belong to the running game's screen, so after a reset they must not be used until build() has
// set them again.
class AdElementsTest : public lq::testing::HeadlessTest {
 protected:
  // An element left out is handed to the initializer as a null pointer. Its member here is not
  // cleared, so a test that builds more than once keeps to the same flags.
  void build(bool withInterstitial = true, bool withRewarded = true) {
    startWith([=, this](ScreenObject& root) {
      if (withInterstitial) interstitial = &root.addComponent<InterstitialAdsButton>();
      if (withRewarded) {
        ScreenObject& b = root.addChild("Watch");
        b.rect = {0, 0, 100, 50};
        b.addComponent<Image>("button");
        button = &b.addComponent<Button>();
        rewarded = &root.addComponent<RewardedAdsButton>();
        rewarded->_showAdButton = button;
        rewarded->addRewardCoins = 25;
        rewarded->coinText = &root.addChild("Coins").addComponent<TextLabel>();
      }
      // Added last, when the elements it is to load already exist and can be handed over.
      init = &root.addComponent<AdsInitializer>();
      init->_androidGameId = "game";
      init->rewardedAdsButton = rewarded;
      init->interstitialAdsButton = interstitial;
    });
  }
  headless::RecordingAds& ads() { return game->outside().ads; }
  Prefs& prefs() { return game->prefs(); }
  // Loads the rewarded unit and answers that it loaded.
  void rewardedReady() {
    // The load is requested in answer to a completed initialisation, so this has to come before
    // the lookup below. A failed ASSERT in here ends the helper alone, not the test that called
    // it.
    ads().last(Kind::Initialise)->listener.initializationComplete();
    auto* load = ads().last(Kind::Load, "Rewarded_Android");
    ASSERT_NE(load, nullptr);
    load->listener.adLoaded("Rewarded_Android");
    ASSERT_TRUE(button->interactable());
  }

  InterstitialAdsButton* interstitial = nullptr;
  RewardedAdsButton* rewarded = nullptr;
  AdsInitializer* init = nullptr;
  Button* button = nullptr;
};

TEST_F(AdElementsTest, InitialisationLoadsBothOrNothing) {
  build();
  ASSERT_EQ(ads().count(Kind::Initialise), 1u);
  EXPECT_EQ(ads().last(Kind::Initialise)->unit, "game");
  EXPECT_TRUE(ads().testMode);
  EXPECT_EQ(ads().count(Kind::Load), 0u);
  ads().last(Kind::Initialise)->listener.initializationFailed(AdError::Internal, "down");
  EXPECT_EQ(ads().count(Kind::Load), 0u);
  EXPECT_TRUE(game->log().contains("Advert service initialisation failed: INTERNAL_ERROR - down"));
  EXPECT_FALSE(button->interactable());
  // The same listener may still report success after a failure, and only then is each unit
  // requested, once.
  ads().last(Kind::Initialise)->listener.initializationComplete();
  EXPECT_EQ(ads().count(Kind::Load, "Rewarded_Android"), 1u);
  EXPECT_EQ(ads().count(Kind::Load, "Interstitial_Android"), 1u);
  // Asks for one more rewarded load, directly and without another initialisation.
  init->checkRewardB();
  EXPECT_EQ(ads().count(Kind::Load, "Rewarded_Android"), 2u);
}

// What fails is tried again after a wait that doubles with each failure: the service's
// start, and each advert's load.
TEST_F(AdElementsTest, FailuresAreTriedAgainAfterAGrowingWait) {
  struct Case {
    const char* what;
    Kind kind;
    const char* unit;  // the request tried again
    // Looks up the latest request when called, so the second call fails the retry and not the
    // first request again.
    void (*fail)(headless::RecordingAds&);
  };
  const Case cases[] = {
      {"initialise", Kind::Initialise, "game",
       [](headless::RecordingAds& a) {
         a.last(Kind::Initialise)->listener.initializationFailed(AdError::Internal, "down");
       }},
      {"rewarded load", Kind::Load, "Rewarded_Android",
       [](headless::RecordingAds& a) {
         a.last(Kind::Load, "Rewarded_Android")
             ->listener.adFailedToLoad("Rewarded_Android", AdError::NoFill, "none");
       }},
      {"interstitial load", Kind::Load, "Interstitial_Android",
       [](headless::RecordingAds& a) {
         a.last(Kind::Load, "Interstitial_Android")
             ->listener.adFailedToLoad("Interstitial_Android", AdError::NoFill, "none");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.reset();
    build();
    // No load is requested before the service is ready, so the load cases need this step to have
    // something to fail.
    if (c.kind == Kind::Load) ads().last(Kind::Initialise)->listener.initializationComplete();
    // Counts are compared with this one, because the first request has already been made.
    const std::size_t before = ads().count(c.kind, c.unit);
    c.fail(ads());
    // The first wait is about 10 seconds: nothing after 9.5, one retry by 10.5. The second is
    // about 20: nothing after 19, the next retry by 20.5.
    game->stepSeconds(9.5f);
    EXPECT_EQ(ads().count(c.kind, c.unit), before);
    game->stepSeconds(1);
    EXPECT_EQ(ads().count(c.kind, c.unit), before + 1);
    c.fail(ads());  // once more: now twice as long
    game->stepSeconds(19);
    EXPECT_EQ(ads().count(c.kind, c.unit), before + 1);
    game->stepSeconds(1.5f);
    EXPECT_EQ(ads().count(c.kind, c.unit), before + 2);
  }
}

// After a failed load or show the Watch button comes back by itself once an advert loads.
TEST_F(AdElementsTest, TheWatchButtonComesBackAfterAFailure) {
  // Both failures must end in the same place: button off, a retry after the first wait, then a
  // normal paid show.
  for (bool showFails : {false, true}) {
    SCOPED_TRACE(showFails ? "show failed" : "load failed");
    game.reset();
    build(false, true);
    prefs().setInt(keys::kCoins, 40);
    if (showFails) {
      rewardedReady();
      ASSERT_TRUE(game->tap("Watch"));
      ads().last(Kind::Show)->listener.showFailure("Rewarded_Android", AdError::ShowFailed, "x");
    } else {
      ads().last(Kind::Initialise)->listener.initializationComplete();
      ads().last(Kind::Load)->listener.adFailedToLoad("Rewarded_Android", AdError::NoFill, "x");
    }
    EXPECT_FALSE(button->interactable());
    // Just past the first wait of about 10 seconds, so the last load below is the retry and not
    // the request that came before the failure.
    game->stepSeconds(10.5f);
    ads().last(Kind::Load)->listener.adLoaded("Rewarded_Android");
    EXPECT_TRUE(button->interactable());
    ASSERT_TRUE(game->tap("Watch"));
    ads().last(Kind::Show)->listener.showComplete("Rewarded_Android", AdCompletion::Completed);
    // 40 and one reward of 25; the failed attempt added nothing.
    EXPECT_EQ(prefs().getInt(keys::kCoins), 65);
  }
}

TEST_F(AdElementsTest, TheInterstitialComesOnEveryThirdRequest) {
  struct Case {
    std::int32_t stored;
    int requests;
    std::size_t shows;
    std::int32_t after;
  };
  // Each request adds one to the stored count; reaching three shows the advert and sets it back to
  // 0. From 2, three requests show at once and then count 1, 2. From -5 the count starts at 0, so
  // the third request shows. INT32_MAX must show without the addition overflowing.
  const Case cases[] = {
      {0, 1, 0, 1},
      {0, 2, 0, 2},
      {0, 3, 1, 0},
      {0, 4, 1, 1},
      {2, 1, 1, 0},
      {2, 3, 1, 2},
      {0, 9, 3, 0},
      // Odd stored counts: below zero starts afresh, past three shows on the next request.
      {-5, 3, 1, 0},
      {7, 1, 1, 0},
      {INT32_MAX, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.stored << " then " << c.requests);
    game.reset();
    build(true, false);
    // Written after build() because the preferences are reached through the running game.
    prefs().setInt(keys::kTurnsTillAds, c.stored);
    interstitial->onCreate();  // read the count as a new screen would
    for (int i = 0; i < c.requests; ++i) interstitial->ShowAd();
    EXPECT_EQ(ads().count(Kind::Show, "Interstitial_Android"), c.shows);
    EXPECT_EQ(prefs().getInt(keys::kTurnsTillAds), c.after);
  }
}

TEST_F(AdElementsTest, TheCountCarriesAcrossScreens) {
  build(true, false);
  interstitial->ShowAd();
  interstitial->ShowAd();
  game.reset();
  build(true, false);
  // The new game is given a stored count of 2 and reads it in onCreate, so its first request is
  // the third and shows the advert.
  prefs().setInt(keys::kTurnsTillAds, 2);
  interstitial->onCreate();
  interstitial->ShowAd();
  EXPECT_EQ(ads().count(Kind::Show), 1u);
}

TEST_F(AdElementsTest, ARewardedShowPaysOnlyWhenCompleted) {
  struct Case {
    const char* what;
    void (*answer)(AdListener&);
    std::int32_t coins;
    // All loads so far, counting the first. A completed show asks for the next advert at once,
    // which makes two; the other answers leave it at one at this point.
    std::size_t loadsAfter;
  };
  // The balance starts at 40 and the reward is 25, so 65 means paid. An answer that names another
  // unit must be ignored even when it says completed.
  const Case cases[] = {
      {"completed",
       [](AdListener& l) { l.showComplete("Rewarded_Android", AdCompletion::Completed); }, 65, 2},
      {"skipped", [](AdListener& l) { l.showComplete("Rewarded_Android", AdCompletion::Skipped); },
       40, 1},
      {"unknown", [](AdListener& l) { l.showComplete("Rewarded_Android", AdCompletion::Unknown); },
       40, 1},
      {"show failed",
       [](AdListener& l) { l.showFailure("Rewarded_Android", AdError::ShowFailed, "x"); }, 40, 1},
      {"another unit",
       [](AdListener& l) { l.showComplete("Interstitial_Android", AdCompletion::Completed); }, 40,
       1},
      {"never", [](AdListener&) {}, 40, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.reset();
    build(false, true);
    prefs().setInt(keys::kCoins, 40);
    rewardedReady();
    ASSERT_TRUE(game->tap("Watch"));
    // Off from the press itself, before any answer, so the advert cannot be asked for twice.
    EXPECT_FALSE(button->interactable());
    ASSERT_EQ(ads().count(Kind::Show), 1u);
    c.answer(ads().last(Kind::Show)->listener);
    EXPECT_EQ(prefs().getInt(keys::kCoins), c.coins);
    EXPECT_EQ(ads().count(Kind::Load), c.loadsAfter);
    if (c.coins == 65) {
      EXPECT_EQ(rewarded->coinText->text, "65");
    }
    // Until the next advert loads the button stays off, whatever the answer was.
    EXPECT_FALSE(button->interactable());
  }
}

TEST_F(AdElementsTest, RepeatedAndLateAnswersPayOnce) {
  build(false, true);
  prefs().setInt(keys::kCoins, 0);
  rewardedReady();
  ASSERT_TRUE(game->tap("Watch"));
  // A second press while the advert shows does nothing.
  rewarded->ShowAd();
  EXPECT_EQ(ads().count(Kind::Show), 1u);
  // A copy, because the last show will be another one further down, while this listener must still
  // be able to answer late.
  AdListener first = ads().last(Kind::Show)->listener;
  first.showComplete("Rewarded_Android", AdCompletion::Completed);
  first.showComplete("Rewarded_Android", AdCompletion::Completed);
  EXPECT_EQ(prefs().getInt(keys::kCoins), 25);
  // The next advert loads and is shown; the first show's answer, late, pays nothing more.
  ads().last(Kind::Load)->listener.adLoaded("Rewarded_Android");
  ads().last(Kind::Load)->listener.adLoaded("Rewarded_Android");  // twice: one press action
  EXPECT_EQ(button->onClick.size(), 1u);
  ASSERT_TRUE(game->tap("Watch"));
  // The second show is still waiting for its answer here, so knowing that some show is open is not
  // enough: the answer has to belong to the current show.
  first.showComplete("Rewarded_Android", AdCompletion::Completed);
  EXPECT_EQ(prefs().getInt(keys::kCoins), 25);
  ads().last(Kind::Show)->listener.showComplete("Rewarded_Android", AdCompletion::Completed);
  // Two completed shows of 25 each, however many answers came.
  EXPECT_EQ(prefs().getInt(keys::kCoins), 50);
}

TEST_F(AdElementsTest, ALoadedAnswerForAnotherUnitLeavesTheButtonOff) {
  build(false, true);
  ads().last(Kind::Initialise)->listener.initializationComplete();
  // The rewarded element shares its listener type with other units, so it has to compare the name
  // in the answer with its own before it turns the button on.
  ads().last(Kind::Load)->listener.adLoaded("Interstitial_Android");
  EXPECT_FALSE(button->interactable());
}

TEST_F(AdElementsTest, ListenersEndWithTheirScreen) {
  build(false, true);
  // Copied while the screen lives, as a service with an answer still to give would hold it. Once
  // the root is destroyed the copy must report its owner gone, so that nobody calls into a dead
  // element.
  AdListener l = ads().last(Kind::Initialise)->listener;
  EXPECT_FALSE(l.ownerGone());
  rt().screenRoot()->destroy();
  EXPECT_TRUE(l.ownerGone());
}

TEST_F(AdElementsTest, TheLoaderLoadsOnlyWhenItsObjectShows) {
  for (bool shown : {true, false}) {
    game.reset();
    startWith([shown](ScreenObject& root) {
      auto& inter = root.addComponent<InterstitialAdsButton>();
      ScreenObject& panel = root.addChild("Panel");
      // The parent is hidden and not the button itself, so the loader has to ask whether the
      // button is visible through its whole hierarchy.
      panel.setShown(shown);
      // There is no initializer on this screen, so a recorded load can only have come from the
      // loader.
      auto& loader = root.addComponent<isButtonOnForAds>();
      loader.button = &panel.addChild("Button");
      loader.interstitialAdsButton = &inter;
    });
    EXPECT_EQ(ads().count(Kind::Load, "Interstitial_Android"), shown ? 1u : 0u);
  }
}

}  // namespace
}  // namespace lq::services
