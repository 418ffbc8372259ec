#pragma once
#include <string_view>

#include "platform/button.h"
#include "platform/component.h"
#include "services/links.h"

namespace lq::services {

// The links element: every outside page, and the three follow and rate buttons that pay a
// one-time reward of 100 coins on the press itself.
class openUrl : public ComponentOf<openUrl> {
 public:
  Button* instaFollowBut = nullptr;
  Button* faceFollowBut = nullptr;
  Button* rateBut = nullptr;

  void onCreate() override;

  void rateUs();
  void openWebsite() { open(OutsideLink::Website); }
  void openInstergram() { open(OutsideLink::Instagram); }
  void openFacebook() { open(OutsideLink::Facebook); }
  void openYoutube() { open(OutsideLink::Youtube); }
  void Feedback() { open(OutsideLink::Feedback); }
  void policy() { open(OutsideLink::Policy); }
  void faq() { open(OutsideLink::Faq); }

  void followInsta();
  void followFaceBook();
  void ratePriceUs();

 private:
  void open(OutsideLink link);
  const ServiceSettings& settings();
  void showButton(Button* b, std::string_view key, std::string_view unclaimedText);
  void payOnce(Button* b, std::string_view key);
};

inline constexpr std::string_view kCollected = "collected";
inline constexpr std::int32_t kFollowReward = 100;

}  // namespace lq::services
