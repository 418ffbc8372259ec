#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "services/service_settings.h"

namespace lq::services {

enum class OutsideLink { Store, Website, Instagram, Facebook, Youtube, Feedback, Policy, Faq };

// The address a link opens, built from the settings; nullopt with `why` filled when the
// setting it comes from would make an unsafe or broken link (another scheme, spaces or
// control characters, a mail address carrying more than an address).
std::optional<std::string> linkAddress(OutsideLink link, const ServiceSettings& s,
                                       std::string* why = nullptr);

// Hands the link to the platform's opener; a link that cannot be built is logged as an
// error and not opened. Returns at once either way.
void openLink(Platform& platform, OutsideLink link, const ServiceSettings& s);

// The rate action: the store page, and the rating prompt is never shown again.
void rateGame(Platform& platform, const ServiceSettings& s);

}  // namespace lq::services
