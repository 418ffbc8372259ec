/*
 * Builds the about page and the small button that leads to it from elsewhere. buildAboutScreen
 * creates a single services::openUrl component and passes it to the follow rows and the page
 * buttons, which call its methods through member pointers. The advert card and the reminder row
 * bring components of their own and take nothing from it. The cards are named where they are built
 * and looked up by those names when the columns are arranged, so the arrangement comes last and a
 * renamed card must be renamed there too.
 */
#include <array>

#include "platform/runtime.h"
#include "platform/tr.h"
#include "screens/columns_window.h"
#include "screens/kit.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"
#include "screens/screens_builders.h"
#include "services/ad_elements.h"
#include "services/open_url.h"
#include "services/reminder.h"
#include "services/service_settings.h"

namespace lq::screens {

using kit::ButtonLook;

namespace {

struct RewardRow {
  const char* name;
  const char* text;
  // Pointers to members let one table row say both which method a press calls and which field of
  // the component receives the finished button.
  void (services::openUrl::*press)();
  Button* services::openUrl::*button;
};

struct PageButton {
  const char* name;
  const char* text;
  void (services::openUrl::*press)();
};

// Builds the follow card and ties each row to links in both directions: the button's address is
// stored in the field the row names, and a press calls the row's method. The buttons are made with
// an empty text, and nothing in this function writes one.
void rewardRows(ScreenObject& root, const Palette& p, services::openUrl& links) {
  ScreenObject& card = kit::panel(root, "FollowCard", {0, 196, 420, 206}, p, sprite::kCard);
  // The 100 is part of the text and so of its translations, whereas the advert card's title takes
  // its figure from the settings.
  kit::label(card, "FollowTitle", {0, 72, 380, 32}, tr("Follow us, 100 coins each"), 19, p.ink,
             true);
  // N_ only marks a text for translation; tr looks it up when the row is built.
  const std::array<RewardRow, 3> rows = {{
      {"InstaFollow", N_("Instagram"), &services::openUrl::followInsta,
       &services::openUrl::instaFollowBut},
      {"FacebookFollow", N_("Facebook"), &services::openUrl::followFaceBook,
       &services::openUrl::faceFollowBut},
      {"RateGame", N_("Rate Lumenquill"), &services::openUrl::ratePriceUs,
       &services::openUrl::rateBut},
  }};
  // The rows stand 46 apart, at 24, -22 and -68 from the card's middle. The last button is 38 high
  // and ends at -87, above the card's lower edge at -103, so a fourth row needs a taller card.
  float y = 24;
  services::openUrl* l = &links;
  for (const RewardRow& r : rows) {
    kit::label(card, std::string(r.name) + "Caption", {-70, y, 230, 34}, tr(r.text), 18, p.ink)
        .halign = HAlign::Left;
    Button& b = kit::button(card, std::string(r.name) + "Button", {124, y, 128, 38}, "", p,
                            ButtonLook::Primary, 16);
    links.*r.button = &b;
    // The member pointer is copied into the handler because r refers to a table that is gone once
    // this function returns.
    kit::onPress(b, [l, f = r.press] { (l->*f)(); });
    y -= 46;
  }
}

void pageButtons(ScreenObject& root, const Palette& p, services::openUrl& links) {
  ScreenObject& card = kit::panel(root, "PagesCard", {0, -52, 420, 250}, p, sprite::kCard);
  kit::label(card, "PagesTitle", {0, 92, 380, 32}, tr("Our pages"), 19, p.ink, true);
  const std::array<PageButton, 6> pages = {{
      {"Website", N_("Our web site"), &services::openUrl::openWebsite},
      {"Youtube", N_("YouTube"), &services::openUrl::openYoutube},
      {"StorePage", N_("Store page"), &services::openUrl::rateUs},
      {"Feedback", N_("Send feedback"), &services::openUrl::Feedback},
      {"Policy", N_("Data policy"), &services::openUrl::policy},
      {"Faq", N_("Questions"), &services::openUrl::faq},
  }};
  services::openUrl* l = &links;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // Two columns filled row by row, where i / 2 drops the remainder: entry 0 stands at (-100,
    // 38), entry 3 at (100, -20) and entry 5 at (100, -78).
    const float x = i % 2 == 0 ? -100.0f : 100.0f;
    const float y = 38.0f - 58.0f * static_cast<float>(i / 2);
    Button& b = kit::button(card, std::string(pages[i].name) + "Button", {x, y, 186, 46},
                            tr(pages[i].text), p, ButtonLook::Secondary, 16);
    kit::onPress(b, [l, f = pages[i].press] { (l->*f)(); });
  }
}

// A short feature of the game's own, watched to the end for coins.
void rewardedAdvert(ScreenObject& root, const Palette& p) {
  // The coins promised in the title and the coins given to the button's component come from this
  // one setting, so the two agree.
  const services::ServiceSettings& s = root.runtime().shared<services::ServiceSettings>();
  ScreenObject& card = kit::panel(root, "AdvertCard", {0, -272, 420, 150}, p, sprite::kCard);
  kit::label(card, "AdvertTitle", {0, 44, 380, 30}, trf("Watch a feature, {} coins", s.rewardCoins),
             19, p.ink, true);
  ScreenObject& icon = card.addChild("AdvertCoinIcon");
  icon.rect = {-170, -22, 24, 24};
  icon.addComponent<Image>(std::string(sprite::kCoin), p.accent).raycastTarget = false;
  TextLabel& coins = kit::label(card, "AdvertCoins", {-96, -22, 120, 30}, "", 18, p.ink, true);
  coins.halign = HAlign::Left;
  // The balance follows every reward of this screen, the follow rewards' as well.
  coins.owner().addComponent<StoreCountLabel>().label = &coins;
  Button& watch = kit::button(card, "WatchAdvertButton", {100, -22, 170, 46}, tr("Watch"), p,
                              ButtonLook::Primary, 17);
  // The advert button's component is completed before the initializer is given its address. It
  // shares the coins label with the StoreCountLabel above, so both hold the same text field.
  auto& rewarded = card.addComponent<services::RewardedAdsButton>();
  rewarded._showAdButton = &watch;
  rewarded._androidAdUnitId = s.rewardedUnit;
  rewarded.addRewardCoins = s.rewardCoins;
  rewarded.coinText = &coins;
  auto& start = card.addComponent<services::AdsInitializer>();
  start._androidGameId = s.adGameId;
  start._testMode = s.adTestMode;
  start.rewardedAdsButton = &rewarded;
}

// Where the platform asks the player before it shows notifications (a browser).
void reminderRow(ScreenObject& root, const Palette& p) {
  ScreenObject& row = root.addChild("ReminderRow");
  row.rect = {0, -384, 420, 48};
  kit::label(row, "ReminderCaption", {-70, 0, 260, 34}, tr("A weekly reminder"), 18, p.ink).halign =
      HAlign::Left;
  Button& allow = kit::button(row, "ReminderButton", {124, 0, 128, 40}, tr("Allow"), p,
                              ButtonLook::Secondary, 16);
  auto& permission = row.addComponent<services::reminderPermission>();
  permission.row = &row;
  permission.button = &allow;
}

}  // namespace

void buildAboutScreen(ScreenObject& root) {
  const Palette& p = kit::paletteFor(root);
  kit::backdrop(root, p);
  kit::topBar(root, p, tr("About"), std::string(names::kHub));
  kit::label(root, "AboutLine", {0, 340, 420, 26}, tr("Follow, rate and tell us what you think"),
             17, p.inkSoft);
  kit::label(root, "TranslationLine", {0, 313, 420, 22},
             tr("Every quote is a verse of the King James Version"), 14, p.inkSoft);
  // Its buttons are wired before it is created, so it shows the stored rewards at once.
  auto& links = root.addChild("Links").addComponent<services::openUrl>();
  rewardRows(root, p, links);
  pageButtons(root, p, links);
  rewardedAdvert(root, p);
  reminderRow(root, p);
  // Sideways and on wide windows: the lines, the rewards and the reminder on the left, the
  // pages and the feature on the right.
  arrangeUnderTopBar(root, {{"AboutLine", "TranslationLine", "FollowCard"}, {"ReminderRow"}},
                     {{"PagesCard"}, {"AdvertCard"}});
}

// Works on the root of whichever screen calls it, with that screen's palette. The position is
// fixed, so the caller has to keep that corner free.
void addAboutEntry(ScreenObject& root, const Palette& p) {
  Button& b = kit::button(root, std::string(names::kAboutEntry), {-186, 386, 88, 44}, tr("About"),
                          p, ButtonLook::Secondary, 16);
  Runtime* rt = &root.runtime();
  kit::onPress(b, [rt] { rt->loadScreen(names::kAbout); });
}

}  // namespace lq::screens
