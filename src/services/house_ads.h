#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/component.h"
#include "platform/log.h"

namespace lq {
class Runtime;
}

namespace lq::services {

enum class HouseAdKind { Interstitial, Rewarded };

// What a house advert shows: a quote of the game's own and the chapter it comes from.
struct HouseAdContent {
  std::string quote;
  std::string author;
  std::string chapterName;
  std::string chapterLine;
};

struct HouseAdShow {
  HouseAdKind kind = HouseAdKind::Interstitial;
  std::string unit;
  HouseAdContent content;
  bool testMode = true;
  float seconds = 8;    // the countdown to the end
  float skipAfter = 3;  // interstitials: the skip is offered after this much
};

// Draws the full-screen card and tells the service how the show ended (once) and of
// taps on the card.
class HouseAdView {
 public:
  virtual ~HouseAdView() = default;
  virtual bool present(Runtime& rt, const HouseAdShow& show,
                       std::function<void(AdCompletion)> finished,
                       std::function<void()> clicked) = 0;
};

// The advertising service of builds without an advert network: the game's own cards,
// with the service's rules (initialise before load, one show per load, one show at a
// time) and every callback delivered from the frame loop.
class HouseAds : public Ads {
 public:
  using CardSource = std::function<std::optional<HouseAdContent>()>;

  explicit HouseAds(Log& log) : log_(log) {}

  // Connects the service to the running game: the view that draws the cards, where their
  // contents come from, and a kept object that delivers the callbacks every frame.
  void attach(Runtime& rt, HouseAdView* view, CardSource source);

  void initialise(std::string_view gameId, bool testMode, AdListener listener) override;
  void load(std::string_view unit, AdListener listener) override;
  void show(std::string_view unit, AdListener listener) override;

  // Runs the callbacks queued before this call; what they queue waits for the next one.
  void deliver();
  bool showing() const { return showing_.has_value(); }
  std::size_t pendingCallbacks() const { return pending_.size(); }

  // Failures on demand, for tests and for trying the game without adverts.
  struct Faults {
    bool initialise = false;
    bool load = false;
    bool show = false;
  } faults;
  float interstitialSeconds = 8;
  float skipAfter = 3;
  float rewardedSeconds = 12;

 private:
  void post(AdListener listener, std::function<void(const AdListener&)> call);
  std::optional<HouseAdKind> kindOf(std::string_view unit) const;
  void finished(std::uint64_t serial, const std::string& unit, const AdListener& listener,
                AdCompletion how);

  Log& log_;
  Runtime* rt_ = nullptr;
  HouseAdView* view_ = nullptr;
  CardSource source_;
  bool initialised_ = false;
  bool testMode_ = true;
  std::map<std::string, HouseAdContent, std::less<>> loaded_;
  std::optional<std::uint64_t> showing_;
  std::uint64_t serial_ = 0;
  std::vector<std::function<void()>> pending_;
};

// Delivers the house adverts' callbacks once per frame, across screen loads.
class HouseAdsPump : public ComponentOf<HouseAdsPump> {
 public:
  HouseAds* service = nullptr;
  void update(float) override {
    if (service) service->deliver();
  }
  bool resting() const override { return !service || service->pendingCallbacks() == 0; }
};

}  // namespace lq::services
