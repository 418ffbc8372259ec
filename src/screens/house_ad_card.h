#pragma once
#include "content/chapter.h"
#include "platform/random.h"
#include "services/house_ads.h"

namespace lq::screens {

// The house advert's full-screen card, drawn with the theme over whatever screen is on:
// a chapter to discover with one of its quotes, a countdown, and the skip (interstitials)
// or the reward (rewarded adverts).
class HouseAdCardView : public services::HouseAdView {
 public:
  bool present(Runtime& rt, const services::HouseAdShow& show,
               std::function<void(AdCompletion)> finished, std::function<void()> clicked) override;
};

// A quote of the content and its chapter, drawn at random; nullopt when there is none.
std::optional<services::HouseAdContent> houseAdContent(const content::Content& content,
                                                       Random& random);

// Connects the house adverts to a running game: cards drawn by the theme, quotes from
// this content.
void attachHouseAds(services::HouseAds& ads, Runtime& rt, const content::Content& content);

inline constexpr std::string_view kHouseAdCard = "HouseAdCard";
inline constexpr std::string_view kHouseAdSkip = "HouseAdSkip";
inline constexpr std::string_view kHouseAdCollect = "HouseAdCollect";
inline constexpr std::string_view kHouseAdClose = "HouseAdClose";
inline constexpr std::string_view kHouseAdBody = "HouseAdBody";

}  // namespace lq::screens
