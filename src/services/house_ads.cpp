/*
 * Serves adverts from the game's own card source and view behind the usual initialise, load and
 * show calls. Answers are not given inside those calls: post queues them and deliver runs them
 * later. A unit must be loaded after initialisation before it can be shown, each loaded card
 * serves one show, and only one show runs at a time. The serial in showing_ ties a card's answer
 * to the show it belongs to.
 */
#include "services/house_ads.h"

#include <fmt/format.h>

#include "platform/runtime.h"
#include "services/service_settings.h"

namespace lq::services {

// Must come before load and show can succeed, as both need the runtime. The runtime and view are
// kept as plain pointers and have to outlive their use here. The pump object is kept across screen
// loads so that the service stays connected to it.
void HouseAds::attach(Runtime& rt, HouseAdView* view, CardSource source) {
  rt_ = &rt;
  view_ = view;
  source_ = std::move(source);
  ScreenObject& pump = rt.world().addChild("HouseAdsService");
  pump.keepAcrossLoads();
  pump.addComponent<HouseAdsPump>().service = this;
}

void HouseAds::post(AdListener listener, std::function<void(const AdListener&)> call) {
  pending_.push_back([l = std::move(listener), c = std::move(call)] {
    // The owner is tested at delivery, not when queued, because it may be destroyed in between.
    if (!l.ownerGone()) c(l);
  });
}

void HouseAds::deliver() {
  std::vector<std::function<void()>> now;
  // The queue is emptied before the calls run, so a callback can post again, for example by
  // loading another advert, without disturbing this loop. Such new answers wait for the next
  // deliver.
  now.swap(pending_);
  for (auto& fn : now) fn();
}

std::optional<HouseAdKind> HouseAds::kindOf(std::string_view unit) const {
  if (!rt_) return std::nullopt;
  const ServiceSettings& s = rt_->shared<ServiceSettings>();
  if (unit == s.interstitialUnit) return HouseAdKind::Interstitial;
  if (unit == s.rewardedUnit) return HouseAdKind::Rewarded;
  return std::nullopt;
}

void HouseAds::initialise(std::string_view gameId, bool testMode, AdListener listener) {
  // An empty identifier is refused in the same way as a service that is down, but with its own
  // message; in both cases initialised_ is left as it was.
  if (faults.initialise || gameId.empty()) {
    const std::string message = gameId.empty() ? "no game identifier" : "the service is down";
    post(std::move(listener), [message](const AdListener& l) {
      if (l.initializationFailed) l.initializationFailed(AdError::Internal, message);
    });
    return;
  }
  initialised_ = true;
  testMode_ = testMode;
  post(std::move(listener), [](const AdListener& l) {
    if (l.initializationComplete) l.initializationComplete();
  });
}

void HouseAds::load(std::string_view unit, AdListener listener) {
  const std::string u(unit);
  // Moves the listener into the queue, so it may be called only once, and each use returns
  // straight away.
  auto fail = [&](AdError e, std::string message) {
    post(std::move(listener), [u, e, message](const AdListener& l) {
      if (l.adFailedToLoad) l.adFailedToLoad(u, e, message);
    });
  };
  if (!initialised_) return fail(AdError::NotInitialised, "initialise the service first");
  if (!kindOf(unit)) return fail(AdError::InvalidArgument, "no such advert unit");
  // The source is not asked when faults.load is set or no source was given; like a source with
  // nothing to offer, that ends in NoFill.
  std::optional<HouseAdContent> card = faults.load || !source_ ? std::nullopt : source_();
  if (!card) return fail(AdError::NoFill, "no card to show");
  // Loading a unit again replaces a card that was not shown yet.
  loaded_[u] = std::move(*card);
  post(std::move(listener), [u](const AdListener& l) {
    if (l.adLoaded) l.adLoaded(u);
  });
}

void HouseAds::show(std::string_view unit, AdListener listener) {
  const std::string u(unit);
  auto fail = [&](AdError e, std::string message) {
    post(std::move(listener), [u, e, message](const AdListener& l) {
      if (l.showFailure) l.showFailure(u, e, message);
    });
  };
  if (showing_) return fail(AdError::ShowFailed, "another advert is showing");
  auto it = loaded_.find(unit);
  const std::optional<HouseAdKind> kind = kindOf(unit);
  if (it == loaded_.end() || !kind) return fail(AdError::NotReady, "no advert loaded");
  if (faults.show || !view_ || !rt_) return fail(AdError::ShowFailed, "the card cannot be shown");

  HouseAdShow card;
  card.kind = *kind;
  card.unit = u;
  card.content = std::move(it->second);
  // Erased before the view is asked, so a card the view refuses is used up as well and the unit
  // needs a new load.
  loaded_.erase(it);  // one show per load
  card.testMode = testMode_;
  card.seconds = *kind == HouseAdKind::Rewarded ? rewardedSeconds : interstitialSeconds;
  card.skipAfter = skipAfter;
  const std::uint64_t serial = ++serial_;
  // The listener is copied here because it is still needed below, for the failure or the start
  // answer.
  auto done = [this, serial, u, listener](AdCompletion how) { finished(serial, u, listener, how); };
  auto clicked = [this, u, listener] {
    post(listener, [u](const AdListener& l) {
      if (l.showClick) l.showClick(u);
    });
  };
  if (!view_->present(*rt_, card, done, clicked)) {
    return fail(AdError::ShowFailed, "the card cannot be shown");
  }
  // Set only once the view has accepted the card; finished compares against it, so a card's
  // completion counts from here on.
  showing_ = serial;
  log_.info(fmt::format("house advert {} on show", u));
  post(std::move(listener), [u](const AdListener& l) {
    if (l.showStart) l.showStart(u);
  });
}

void HouseAds::finished(std::uint64_t serial, const std::string& unit, const AdListener& listener,
                        AdCompletion how) {
  // A card answers once; a late or repeated answer of an old show changes nothing.
  if (showing_ != serial) return;
  // Freed before the listener hears of the end, so its callback can show another advert.
  showing_.reset();
  post(listener, [unit, how](const AdListener& l) {
    if (l.showComplete) l.showComplete(unit, how);
  });
}

}  // namespace lq::services
