#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Every address and identifier the game hands to an outside service, in one place. The
// values here are the game's own; a build for another store or another maker changes
// them here and nowhere else.
namespace lq::services {

struct ServiceSettings {
  // Links.
  std::string packageId = "app.lumenquill.game";
  std::string website = "https://lumenquill.app";
  std::string instagram = "https://www.instagram.com/lumenquill";
  std::string facebook = "https://www.facebook.com/lumenquill";
  std::string youtube = "https://www.youtube.com/@lumenquill";
  std::string feedbackMail = "feedback@lumenquill.app";

  // Adverts.
  std::string adGameId = "lumenquill-house";
  // Test adverts, labelled as such, are for test and QA runs (the desktop's screenshot and
  // autoplay runs turn them on); a player's game shows its own card without the label.
  bool adTestMode = false;
  std::string interstitialUnit = "Interstitial_Android";
  std::string rewardedUnit = "Rewarded_Android";
  std::int32_t rewardCoins = 25;

  // Online services start-up.
  std::string environment = "production";
};

// What is wrong with the settings, one line per setting, empty when all are usable. A link
// whose setting is wrong is not opened; nothing else is affected.
std::vector<std::string> settingProblems(const ServiceSettings& s);

}  // namespace lq::services
