// The house adverts on the game's own screens: the service's rules, the card over the
// screen, the reward paid once on a watched card, and failures that leave the game as it
// was and pay nothing.
#include "services/house_ads.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/widgets.h"
#include "progress/pref_keys.h"
#include "screens/game_screens_fixture.h"
#include "screens/house_ad_card.h"
#include "screens/screen_names.h"
#include "services/service_settings.h"

namespace lq::screens {
namespace {

using services::HouseAds;

class HouseAdsTest : public GameScreensTest {
 protected:
  void TearDown() override {
    GameScreensTest::TearDown();
    ads.reset();
  }
  void startWithAds(std::string_view screen) {
    ads = std::make_unique<HouseAds>(log);
    ads->faults = faults;
    game =
        std::make_unique<headless::HeadlessGame>(gameScreens(shipped()), &store, &theme, ads.get());
    attachHouseAds(*ads, rt(), shipped());
    if (testMode) rt().shared<services::ServiceSettings>().adTestMode = *testMode;
    ASSERT_TRUE(game->start(screen));
    game->step(3);
  }
  ScreenObject* card() { return game->find(kHouseAdCard); }
  Button* watch() { return game->find<Button>("WatchAdvertButton"); }

  headless::RecordingLog log;
  HouseAds::Faults faults;
  std::optional<bool> testMode;  // the service settings' when not set
  std::unique_ptr<HouseAds> ads;
};

TEST_F(HouseAdsTest, AWatchedCardPaysOnceAndTheNextOneLoads) {
  store.setInt(keys::kCoins, 40);
  startWithAds(names::kAbout);
  ASSERT_TRUE(watch()->interactable());
  ASSERT_TRUE(tapNamed("WatchAdvertButton"));
  ASSERT_NE(card(), nullptr);
  EXPECT_FALSE(watch()->interactable());
  // The card covers the screen: a tap meant for the screen lands on the card.
  EXPECT_FALSE(game->tap("InstaFollowButton"));
  EXPECT_FALSE(game->find<Button>(kHouseAdCollect)->interactable());
  game->stepSeconds(ads->rewardedSeconds + 0.5f);
  ASSERT_TRUE(tapNamed(kHouseAdCollect));
  game->step(3);
  EXPECT_EQ(card(), nullptr);
  EXPECT_EQ(store.getInt(keys::kCoins), 65);
  EXPECT_EQ(game->get("AdvertCoins").getComponent<TextLabel>()->text, "65");
  EXPECT_TRUE(watch()->interactable());  // the next advert has loaded
}

// A player's game shows the card as the game's own; only a test or QA run labels it.
TEST_F(HouseAdsTest, OnlyATestRunLabelsTheCardATestAdvert) {
  for (const auto& [mode, tag] :
       {std::pair{std::optional<bool>{}, "From Lumenquill"},
        std::pair{std::optional<bool>{true}, "Test advert: from Lumenquill"}}) {
    testMode = mode;
    startWithAds(names::kAbout);
    ASSERT_TRUE(tapNamed("WatchAdvertButton"));
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(game->find<TextLabel>("HouseAdTag")->text, tag);
    game.reset();
  }
}

TEST_F(HouseAdsTest, AClosedCardPaysNothing) {
  store.setInt(keys::kCoins, 40);
  startWithAds(names::kAbout);
  ASSERT_TRUE(tapNamed("WatchAdvertButton"));
  game->stepSeconds(2);
  ASSERT_TRUE(tapNamed(kHouseAdClose));
  game->step(3);
  EXPECT_EQ(card(), nullptr);
  EXPECT_EQ(store.getInt(keys::kCoins), 40);
  EXPECT_FALSE(watch()->interactable());
}

TEST_F(HouseAdsTest, AStalledFrameDoesNotRunTheCardOut) {
  startWithAds(names::kAbout);
  ASSERT_TRUE(tapNamed("WatchAdvertButton"));
  game->frameTime = 60;  // one frame a minute long: the clock jumped
  game->step();
  game->frameTime = 1.0f / 60;
  EXPECT_FALSE(game->find<Button>(kHouseAdCollect)->interactable());
}

TEST_F(HouseAdsTest, LeavingTheScreenDuringTheCardPaysNothingAndTouchesNoStaleElement) {
  store.setInt(keys::kCoins, 40);
  startWithAds(names::kAbout);
  ASSERT_TRUE(tapNamed("WatchAdvertButton"));
  rt().loadScreen(names::kHub);
  game->step(2);
  ASSERT_NE(card(), nullptr);  // the card stays over the new screen
  EXPECT_EQ(rt().world().children().back(), card());
  game->stepSeconds(ads->rewardedSeconds + 0.5f);
  ASSERT_TRUE(tapNamed(kHouseAdCollect));
  game->step(3);
  EXPECT_EQ(store.getInt(keys::kCoins), 40);
  EXPECT_EQ(ads->pendingCallbacks(), 0u);
}

TEST_F(HouseAdsTest, FailuresLeaveTheGamePlayableAndPayNothing) {
  struct Case {
    const char* what;
    HouseAds::Faults faults;
    const char* logged;
  };
  const Case cases[] = {
      {"initialise",
       {true, false, false},
       "Advert service initialisation failed: INTERNAL_ERROR - the service is down"},
      {"load",
       {false, true, false},
       "Error loading Ad Unit Rewarded_Android: NO_FILL - no card to show"},
      {"show",
       {false, false, true},
       "Error showing Ad Unit Rewarded_Android: SHOW_FAILED - the card cannot be shown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store.setInt(keys::kCoins, 40);
    faults = c.faults;
    startWithAds(names::kAbout);
    if (watch()->interactable()) tapNamed("WatchAdvertButton");
    game->step(3);
    EXPECT_EQ(card(), nullptr);
    EXPECT_FALSE(watch()->interactable());
    EXPECT_TRUE(game->log().contains(c.logged));
    EXPECT_EQ(store.getInt(keys::kCoins), 40);
    // The rest of the screen still answers.
    ASSERT_TRUE(tapNamed("FaqButton"));
    EXPECT_EQ(game->outside().links.opened.size(), 1u);
    game.reset();
  }
}

// A card that could not be had is asked for again while the screen stays open.
TEST_F(HouseAdsTest, TheWatchButtonComesBackOnceACardCanBeHad) {
  faults.load = true;
  startWithAds(names::kAbout);
  EXPECT_FALSE(watch()->interactable());
  ads->faults.load = false;
  game->stepSeconds(11);
  ASSERT_TRUE(watch()->interactable());
  ASSERT_TRUE(tapNamed("WatchAdvertButton"));
  EXPECT_NE(card(), nullptr);
}

TEST_F(HouseAdsTest, TheThirdFinishedLevelShowsTheInterstitialOverTheChapter) {
  store.setInt(keys::kTurnsTillAds, 2);
  startWithAds(names::chapterScreen("begin"));
  ASSERT_TRUE(tapNamed(names::levelButton(1)));
  waitForScreen(names::kPuzzle, 6);
  game->step(3);
  solveByKeys();
  game->stepSeconds(1);
  ASSERT_TRUE(tapNamed(names::kReturn));
  game->step(3);
  EXPECT_EQ(rt().currentScreen(), names::chapterScreen("begin"));
  ASSERT_NE(card(), nullptr);
  EXPECT_EQ(store.getInt(keys::kTurnsTillAds), 0);
  EXPECT_FALSE(game->find<Button>(kHouseAdSkip)->interactable());
  game->stepSeconds(ads->skipAfter + 0.2f);
  ASSERT_TRUE(tapNamed(kHouseAdSkip));
  game->step(2);
  EXPECT_EQ(card(), nullptr);
  EXPECT_TRUE(tapNamed(names::levelButton(2)));
}

// The service on its own: answers never come inside the call, one show per load, one
// card at a time, and each show answers once.
TEST(HouseAdsService, FollowsTheServiceRules) {
  headless::RecordingLog log;
  HouseAds ads(log);
  std::vector<std::string> heard;
  AdListener l;
  l.initializationComplete = [&] { heard.push_back("ready"); };
  l.adLoaded = [&](std::string_view u) { heard.push_back("loaded " + std::string(u)); };
  l.adFailedToLoad = [&](std::string_view u, AdError e, std::string_view) {
    heard.push_back("load failed " + std::string(u) + " " + std::string(adErrorName(e)));
  };
  l.showFailure = [&](std::string_view, AdError e, std::string_view) {
    heard.push_back("show failed " + std::string(adErrorName(e)));
  };
  ads.load("Rewarded_Android", l);
  ads.initialise("game", true, l);
  EXPECT_TRUE(heard.empty());
  ads.deliver();
  EXPECT_EQ(heard,
            (std::vector<std::string>{"load failed Rewarded_Android NOT_INITIALIZED", "ready"}));
  heard.clear();
  ads.show("Rewarded_Android", l);  // nothing loaded
  ads.deliver();
  EXPECT_EQ(heard, std::vector<std::string>{"show failed NOT_READY"});
}

TEST_F(HouseAdsTest, OneShowPerLoadAndOneCardAtATime) {
  startWithAds(names::kAbout);
  std::vector<std::string> heard;
  AdListener l;
  l.showFailure = [&](std::string_view, AdError e, std::string_view) {
    heard.push_back(std::string(adErrorName(e)));
  };
  l.showComplete = [&](std::string_view, AdCompletion how) {
    heard.push_back(how == AdCompletion::Completed ? "completed" : "other");
  };
  ads->load("Interstitial_Android", l);
  ads->load("NoSuchUnit", l);
  game->step();
  ads->show("Interstitial_Android", l);
  ads->show("Interstitial_Android", l);
  game->step();
  EXPECT_EQ(heard, std::vector<std::string>{"SHOW_FAILED"});
  game->stepSeconds(ads->interstitialSeconds + 0.5f);
  ASSERT_TRUE(tapNamed(kHouseAdSkip));  // "Close" at the end: watched to the end
  game->step(2);
  ads->show("Interstitial_Android", l);  // its load was used up
  game->step(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"SHOW_FAILED", "completed", "NOT_READY"}));
}

}  // namespace
}  // namespace lq::screens
