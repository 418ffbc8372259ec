/*
 * Turns each outside link into an address built from the settings and hands it to the platform
 * only once it has passed its checks. linkAddress does the building: web pages go through webPage,
 * while the store and mail settings are checked character by character before a prefix is added.
 * openLink acts on its result, and settingProblems runs the same builder without opening anything,
 * so a link setting it reports is one that openLink would refuse.
 */
#include "services/links.h"

#include <fmt/format.h>

#include "platform/link_policy.h"
#include "progress/pref_keys.h"

namespace lq::services {
namespace {

// The value countStart also holds the count at: 99 + 1 reaches 100 and is stored as 99 again, so
// later starts leave it alone.
constexpr std::int32_t kNeverAskAgain = 99;

std::string_view linkName(OutsideLink link) {
  switch (link) {
    case OutsideLink::Store:
      return "store page";
    case OutsideLink::Website:
      return "web site";
    case OutsideLink::Instagram:
      return "Instagram page";
    case OutsideLink::Facebook:
      return "Facebook page";
    case OutsideLink::Youtube:
      return "YouTube channel";
    case OutsideLink::Feedback:
      return "feedback mail";
    case OutsideLink::Policy:
      return "data policy";
    case OutsideLink::Faq:
      return "questions page";
  }
  return "link";
}

// Being allowed by the link policy is not enough for a page: the scheme must also be http or
// https. It is lowered first because schemes ignore case, so "HTTPS" is compared as "https".
bool isHttp(std::string_view url) {
  const LinkCheck check = checkLink(url);
  if (check.verdict != LinkVerdict::Allowed) return false;
  const std::size_t colon = url.find(':');
  std::string scheme(url.substr(0, colon));
  for (char& c : scheme) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return scheme == "http" || scheme == "https";
}

// Letters, digits and dots, as store package identifiers are written.
bool isPackageId(std::string_view id) {
  if (id.empty() || id.front() == '.' || id.back() == '.') return false;
  for (char c : id) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '.' || c == '_';
    if (!ok) return false;
  }
  return true;
}

// One plain address: a mail link must not carry a subject, body or further recipients
// from a setting.
bool isMailAddress(std::string_view a) {
  const std::size_t at = a.find('@');
  // Both sides of the @ need at least one character: "a@" has at = 1 and size 2, so at + 1 >= size
  // rejects it.
  if (at == std::string_view::npos || at == 0 || at + 1 >= a.size()) return false;
  if (a.find('@', at + 1) != std::string_view::npos) return false;
  for (char c : a) {
    // Leaving out ?, &, % and the comma is what keeps headers and extra recipients out of the
    // mailto link.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '.' || c == '_' || c == '-' || c == '+' || c == '@';
    if (!ok) return false;
  }
  return true;
}

std::string withoutTrailingSlash(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

std::optional<std::string> fail(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return std::nullopt;
}

// The base loses its trailing slashes so that a base ending in "/" joined with "/faq" has one
// slash between them. The joined address is checked again, since the first check saw the base
// alone.
std::optional<std::string> webPage(const std::string& base, std::string_view path,
                                   std::string* why) {
  if (!isHttp(base)) return fail(why, "the address is not a web page");
  const std::string url = withoutTrailingSlash(base) + std::string(path);
  if (checkLink(url).verdict != LinkVerdict::Allowed) return fail(why, checkLink(url).reason);
  return url;
}

}  // namespace

std::optional<std::string> linkAddress(OutsideLink link, const ServiceSettings& s,
                                       std::string* why) {
  switch (link) {
    case OutsideLink::Store:
      // No character that passes can end the id value or start another query parameter.
      if (!isPackageId(s.packageId)) return fail(why, "the package identifier is not valid");
      return "market://details?id=" + s.packageId;
    case OutsideLink::Website:
      return webPage(s.website, "/lumenquill", why);
    case OutsideLink::Policy:
      return webPage(s.website, "/datapolicy", why);
    case OutsideLink::Faq:
      return webPage(s.website, "/faq", why);
    case OutsideLink::Instagram:
      return webPage(s.instagram, "", why);
    case OutsideLink::Facebook:
      return webPage(s.facebook, "", why);
    case OutsideLink::Youtube:
      return webPage(s.youtube, "", why);
    case OutsideLink::Feedback:
      if (!isMailAddress(s.feedbackMail)) return fail(why, "the mail address is not valid");
      return "mailto:" + s.feedbackMail;
  }
  return fail(why, "unknown link");
}

void openLink(Platform& platform, OutsideLink link, const ServiceSettings& s) {
  std::string why;
  const std::optional<std::string> url = linkAddress(link, s, &why);
  if (!url) {
    platform.log.error(fmt::format("{} not opened: {}", linkName(link), why));
    return;
  }
  platform.links.open(*url);
}

void rateGame(Platform& platform, const ServiceSettings& s) {
  openLink(platform, OutsideLink::Store, s);
  platform.prefs.setInt(keys::kRateUsLoginCount, kNeverAskAgain);
}

std::vector<std::string> settingProblems(const ServiceSettings& s) {
  std::vector<std::string> out;
  // Policy and Faq are left out because they are built from the website setting, which would
  // otherwise be reported three times.
  for (OutsideLink l : {OutsideLink::Store, OutsideLink::Website, OutsideLink::Instagram,
                        OutsideLink::Facebook, OutsideLink::Youtube, OutsideLink::Feedback}) {
    std::string why;
    if (!linkAddress(l, s, &why)) out.push_back(fmt::format("{}: {}", linkName(l), why));
  }
  if (s.adGameId.empty()) out.emplace_back("advert game identifier: empty");
  // Adverts are loaded and shown by unit name alone, so equal names could not tell the two kinds
  // apart.
  if (s.interstitialUnit.empty() || s.rewardedUnit.empty() || s.interstitialUnit == s.rewardedUnit)
    out.emplace_back("advert units: empty or the same");
  if (s.rewardCoins < 0) out.emplace_back("advert reward: below zero");
  return out;
}

}  // namespace lq::services
