/*
 * Checks how service settings become outside links and what opening one does. linkAddress either
 * builds a link's address or refuses it with a reason, settingProblems judges the settings as a
 * whole, and openLink and rateGame act on the result through a headless platform that records
 * opened links, log lines and prefs. The address tests work on plain settings, while the last two
 * look at what reached that platform.
 */
#include "services/links.h"

#include <gtest/gtest.h>

#include "backends/headless/headless_game.h"
#include "progress/pref_keys.h"

namespace lq::services {
namespace {

TEST(LinkAddress, EveryLinkFromTheDefaultSettings) {
  const ServiceSettings s;
  const std::pair<OutsideLink, std::string> table[] = {
      {OutsideLink::Store, "market://details?id=" + s.packageId},
      {OutsideLink::Website, s.website + "/lumenquill"},
      {OutsideLink::Policy, s.website + "/datapolicy"},
      {OutsideLink::Faq, s.website + "/faq"},
      {OutsideLink::Instagram, s.instagram},
      {OutsideLink::Facebook, s.facebook},
      {OutsideLink::Youtube, s.youtube},
      {OutsideLink::Feedback, "mailto:" + s.feedbackMail},
  };
  for (const auto& [link, url] : table) {
    // A refusal turns into a text that equals none of the expected addresses, so it shows up as a
    // readable mismatch instead of an access to an empty optional.
    EXPECT_EQ(linkAddress(link, s).value_or("(refused)"), url);
  }
  EXPECT_TRUE(settingProblems(s).empty());
}

TEST(LinkAddress, AWebSiteWithATrailingSlashGivesOneSlash) {
  ServiceSettings s;
  // The default-settings table joins the site and the path with a slash, so a slash already at the
  // end must not be doubled.
  s.website = "https://example.org/";
  EXPECT_EQ(linkAddress(OutsideLink::Faq, s), "https://example.org/faq");
}

// Settings that would make a link unsafe or send the player elsewhere are refused, and
// only the link built from the bad setting.
TEST(LinkAddress, BadSettingsAreRefused) {
  struct Case {
    const char* what;
    void (*spoil)(ServiceSettings&);
    OutsideLink broken;
  };
  const Case cases[] = {
      {"space in the site", [](ServiceSettings& s) { s.website = "https://exa mple.org"; },
       OutsideLink::Policy},
      {"control character", [](ServiceSettings& s) { s.youtube = "https://example.org/\n"; },
       OutsideLink::Youtube},
      {"file scheme", [](ServiceSettings& s) { s.instagram = "file:///etc/passwd"; },
       OutsideLink::Instagram},
      {"program scheme", [](ServiceSettings& s) { s.facebook = "javascript:alert(1)"; },
       OutsideLink::Facebook},
      {"mail as site", [](ServiceSettings& s) { s.website = "mailto:a@example.org"; },
       OutsideLink::Faq},
      {"no host", [](ServiceSettings& s) { s.website = "https:///faq"; }, OutsideLink::Website},
      {"mail with a body", [](ServiceSettings& s) { s.feedbackMail = "a@example.org?body=x"; },
       OutsideLink::Feedback},
      {"two recipients", [](ServiceSettings& s) { s.feedbackMail = "a@example.org,b@x.org"; },
       OutsideLink::Feedback},
      {"package with a query", [](ServiceSettings& s) { s.packageId = "a.b&referrer=x"; },
       OutsideLink::Store},
      {"empty package", [](ServiceSettings& s) { s.packageId = ""; }, OutsideLink::Store},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ServiceSettings s;
    // Each case starts from fresh defaults and spoils one setting, so a refusal can come only from
    // that setting.
    c.spoil(s);
    std::string why;
    EXPECT_FALSE(linkAddress(c.broken, s, &why).has_value());
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(settingProblems(s).empty());
    // The Store link is built from packageId, so a bad site, mail or social address must leave it
    // working. The second half excuses the cases that spoil the package itself.
    EXPECT_TRUE(linkAddress(OutsideLink::Store, s).has_value() || c.broken == OutsideLink::Store);
  }
}

TEST(OpenLink, ARefusedLinkIsLoggedAndNotOpened) {
  headless::HeadlessPlatform outside;
  ServiceSettings s;
  s.website = "https://example.org/a b";
  outside.log.expectErrors(1);
  openLink(outside.platform(), OutsideLink::Faq, s);
  EXPECT_TRUE(outside.links.opened.empty());
  EXPECT_EQ(outside.log.errors().size(), 1u);
  // The same settings still hold the bad site, yet a link that does not use it opens. The list
  // then has this one entry, so the refused link left nothing behind.
  openLink(outside.platform(), OutsideLink::Youtube, s);
  EXPECT_EQ(outside.links.opened, std::vector<std::string>{s.youtube});
}

TEST(RateGame, OpensTheStoreAndEndsThePrompt) {
  headless::HeadlessPlatform outside;
  // Any count other than 99 would do here; it proves that rateGame wrote the final value.
  // CountStart holds a stored 99 at 99, so later starts do not move it.
  outside.prefs().setInt(keys::kRateUsLoginCount, 7);
  rateGame(outside.platform(), ServiceSettings{});
  EXPECT_EQ(outside.links.opened.at(0), "market://details?id=app.lumenquill.game");
  EXPECT_EQ(outside.prefs().getInt(keys::kRateUsLoginCount), 99);
}

}  // namespace
}  // namespace lq::services
