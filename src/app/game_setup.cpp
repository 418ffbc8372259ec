/*
 * Construction wires the theme, screens, adverts and keys onto one runtime, and start then opens a
 * screen on it. Problems in the service settings are only logged, while a screen that does not
 * open comes back as text for the caller to report.
 */
#include "app/game_setup.h"

#include <fmt/format.h>

#include "app/hardware_keys.h"
#include "backends/text/text_fit.h"
#include "platform/text_fit_check.h"
#include "platform/tr.h"
#include "progress/language_setting.h"
#include "progress/pref_keys.h"
#include "screens/game_screens.h"
#include "screens/house_ad_card.h"
#include "services/service_settings.h"

namespace lq::app {

namespace {
screens::Theme& withDarkSource(screens::Theme& theme, Prefs& prefs) {
  // Reads the store at each call, so prefs must outlive the theme; no stored value, or one other
  // than 1, gives false.
  theme.setDarkSource([&prefs] { return prefs.getInt(keys::kDarkMode, 0) == 1; });
  return theme;
}
}  // namespace

// theme_ is declared before runtime_, so it is already built when its address is passed here; keep
// that member order.
GameSession::GameSession(Platform& platform, const content::Content& content,
                         services::HouseAds& ads)
    : runtime_(platform, screens::gameScreens(content), &withDarkSource(theme_, platform.prefs)) {
  screens::attachHouseAds(ads, runtime_, content);
  for (const std::string& problem :
       services::settingProblems(runtime_.shared<services::ServiceSettings>()))
    platform.log.error("service setting: " + problem);
  HardwareKeys::install(runtime_);
  // Longer translations shrink where they would not fit, measured with the game's fonts.
  setTextFitCheck(&text::fitsOnEveryScreen);
  progress::applyLanguageSetting(platform.prefs);
}

std::optional<std::string> GameSession::start(std::string_view screen) {
  const std::string name(screen.empty() ? screens::startScreen() : screen);
  if (runtime_.startScreen(name)) return std::nullopt;
  std::string known;
  for (const auto& n : runtime_.screens().names()) known += (known.empty() ? "" : ", ") + n;
  return fmt::format("there is no screen \"{}\"; the screens are: {}", name, known);
}

}  // namespace lq::app
