// The about screen on the game's own screens: every button opens exactly its address, the
// follow rewards pay once across restarts, and the start-up check runs on the first screen.
#include <gtest/gtest.h>

#include <memory>

#include "platform/button.h"
#include "platform/memory_prefs.h"
#include "platform/text_label.h"
#include "progress/pref_keys.h"
#include "screens/game_screens_fixture.h"
#include "screens/screen_names.h"
#include "services/open_url.h"
#include "services/service_settings.h"

namespace lq::screens {
namespace {

// Works on the real about screen over the fixture's store, which outlives the game: resetting the
// game and opening the screen again stands for a restart. opened() belongs to the running game, so
// its record of links does not carry over such a restart.
class AboutScreenTest : public GameScreensTest {
 protected:
  void openAbout() { start(names::kAbout); }
  std::vector<std::string>& opened() { return game->outside().links.opened; }
  std::string label(std::string_view button) {
    return game->get(button).getComponentInChildren<TextLabel>()->text;
  }
  // The button must be on the current screen, as the found pointer is used unchecked.
  bool pressable(std::string_view button) { return game->find<Button>(button)->interactable(); }
};

TEST_F(AboutScreenTest, EveryButtonOpensExactlyItsAddress) {
  openAbout();
  const services::ServiceSettings s;
  const std::pair<const char*, std::string> table[] = {
      {"WebsiteButton", s.website + "/lumenquill"},
      {"YoutubeButton", s.youtube},
      {"StorePageButton", "market://details?id=" + s.packageId},
      {"FeedbackButton", "mailto:" + s.feedbackMail},
      {"PolicyButton", s.website + "/datapolicy"},
      {"FaqButton", s.website + "/faq"},
      {"InstaFollowButton", s.instagram},
      {"FacebookFollowButton", s.facebook},
      {"RateGameButton", "market://details?id=" + s.packageId},
  };
  for (const auto& [button, url] : table) {
    // Cleared before each press, so the comparison below proves that this press opened one link
    // and no other.
    opened().clear();
    ASSERT_TRUE(tapNamed(button)) << button;
    EXPECT_EQ(opened(), std::vector<std::string>{url}) << button;
  }
}

TEST_F(AboutScreenTest, NamesTheTranslationOfTheQuotes) {
  openAbout();
  const auto* line = game->find<TextLabel>("TranslationLine");
  ASSERT_NE(line, nullptr);
  // The name may stand anywhere in the line, so the wording around it can change; the next check
  // makes sure that the line is also visible through its parents.
  EXPECT_NE(line->text.find("King James Version"), std::string::npos) << line->text;
  EXPECT_TRUE(game->get("TranslationLine").shownInHierarchy());
}

TEST_F(AboutScreenTest, AFollowRewardPaysOnceAcrossRestarts) {
  // A balance other than zero shows that the reward of 100 is added to what is there: 250 becomes
  // 350.
  store.setInt(keys::kCoins, 250);
  openAbout();
  EXPECT_EQ(label("InstaFollowButton"), "Follow");
  ASSERT_TRUE(tapNamed("InstaFollowButton"));
  EXPECT_EQ(store.getInt(keys::kCoins), 350);
  // The screen's own balance shows the reward in the frame of the press.
  EXPECT_EQ(game->find<TextLabel>("AdvertCoins")->text, "350");
  EXPECT_EQ(store.getText(keys::kInstaFollow), "collected");
  EXPECT_EQ(label("InstaFollowButton"), "Collected");
  EXPECT_FALSE(pressable("InstaFollowButton"));
  // A second press the same frame, made by code, opens the page but pays nothing.
  game->find<services::openUrl>("Links")->followInsta();
  EXPECT_EQ(store.getInt(keys::kCoins), 350);

  // Only the game goes; the store keeps the marker, and the new screen must read its button state
  // from that.
  game.reset();
  openAbout();
  EXPECT_EQ(label("InstaFollowButton"), "Collected");
  EXPECT_FALSE(pressable("InstaFollowButton"));
  // The result of the tap is left unchecked, since the button is off; what counts is that the
  // balance stays at 350.
  game->tap("InstaFollowButton");
  EXPECT_EQ(store.getInt(keys::kCoins), 350);
  // The three rewards have separate markers, so collecting one leaves the other two on offer.
  EXPECT_EQ(label("FacebookFollowButton"), "Follow");
  EXPECT_EQ(label("RateGameButton"), "Rate");
}

TEST_F(AboutScreenTest, OnlyTheExactMarkerCountsAsCollected) {
  // The comparison is exact: a capital letter or a leading space makes a different marker, and the
  // reward can still be collected.
  store.setText(keys::kInstaFollow, "Collected");
  store.setText(keys::kFacebookFollow, " collected");
  store.setInt(keys::kRateApp, 1);  // a marker of the wrong kind reads as empty
  openAbout();
  for (const char* b : {"InstaFollowButton", "FacebookFollowButton", "RateGameButton"}) {
    EXPECT_TRUE(pressable(b)) << b;
  }
  EXPECT_EQ(label("InstaFollowButton"), "Follow");
  ASSERT_TRUE(tapNamed("RateGameButton"));
  // The press replaces the number with the text marker, sets the start count to 99 and pays 100 on
  // a balance that was never set.
  EXPECT_EQ(store.getText(keys::kRateApp), "collected");
  EXPECT_EQ(store.getInt(keys::kRateUsLoginCount), 99);
  EXPECT_EQ(store.getInt(keys::kCoins), 100);
}

TEST_F(AboutScreenTest, ARefusedLinkStillPaysItsReward) {
  store.setInt(keys::kCoins, 10);
  openAbout();
  // Changed after the screen has opened, so the address has to be read at the press. The control
  // character at its end gets the link refused, which logs the one expected error; the balance
  // still goes from 10 to 110.
  rt().shared<services::ServiceSettings>().facebook = "https://example.org/\x01";
  game->log().expectErrors(1);
  ASSERT_TRUE(tapNamed("FacebookFollowButton"));
  EXPECT_TRUE(opened().empty());
  EXPECT_EQ(store.getInt(keys::kCoins), 110);
}

TEST_F(AboutScreenTest, TheHubLeadsHereAndBack) {
  start(names::kHub);
  ASSERT_TRUE(tapNamed(names::kAboutEntry));
  waitForScreen(names::kAbout);
  ASSERT_TRUE(tapNamed(names::kBack));
  waitForScreen(names::kHub);
}

// Only where the platform asks first (a browser) is there a reminder button; it asks on the
// player's press and shows the answer once the browser gives it.
TEST_F(AboutScreenTest, TheReminderButtonAsksOnlyWhenPressed) {
  openAbout();
  EXPECT_FALSE(game->get("ReminderRow").shownInHierarchy());
  game.reset();

  store.setInt(keys::kCoins, 0);
  ScreenList list = gameScreens(shipped());
  // Built by hand because the permission state has to be in place before the first screen starts.
  game = std::make_unique<headless::HeadlessGame>(std::move(list), &store, &theme);
  auto& scheduler = game->outside().notifications;
  scheduler.permissionState = NotificationPermission::NotAsked;
  ASSERT_TRUE(game->start(names::kAbout));
  game->stepSeconds(1);
  ASSERT_TRUE(game->get("ReminderRow").shownInHierarchy());
  // A whole second on the open screen must not ask by itself.
  EXPECT_EQ(scheduler.permissionAsks, 0);
  EXPECT_EQ(label("ReminderButton"), "Allow");
  ASSERT_TRUE(tapNamed("ReminderButton"));
  EXPECT_EQ(scheduler.permissionAsks, 1);
  for (auto [answer, text] : {std::pair{NotificationPermission::Granted, "Allowed"},
                              std::pair{NotificationPermission::Denied, "Blocked"}}) {
    // The answer changes under the open screen with no further press, so the screen has to keep
    // looking at the state. Both answers are tried in one game, one after the other, and either
    // turns the button off.
    scheduler.permissionState = answer;
    game->stepSeconds(1);
    EXPECT_EQ(label("ReminderButton"), text);
    EXPECT_FALSE(pressable("ReminderButton"));
  }
}

TEST_F(AboutScreenTest, EachRunCountsOneStart) {
  // The stored values all differ from the expected ones, so none of the checks can pass without
  // the start-up work: 5 becomes 6, version 103 becomes 104 and eighteen '1's become '0's.
  store.setInt(keys::kRateUsLoginCount, 5);
  store.setInt(keys::kAppVersion, 103);
  store.setText(keys::kDawnSaves, std::string(18, '1'));
  start(names::kOpening);
  EXPECT_EQ(store.getInt(keys::kRateUsLoginCount), 6);
  EXPECT_EQ(store.getText(keys::kDawnSaves), std::string(18, '0'));
  EXPECT_EQ(store.getInt(keys::kAppVersion), 104);
  game->stepSeconds(3);  // on to the next screens: no more counting
  EXPECT_EQ(store.getInt(keys::kRateUsLoginCount), 6);
}

}  // namespace
}  // namespace lq::screens
