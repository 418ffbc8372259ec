#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace lq {

enum class AdFormat { Banner, Interstitial, Rewarded };

// What an advert unit reports back; each runs on the main thread.
struct AdCallbacks {
  std::function<void()> loaded;
  std::function<void(std::string_view reason)> failedToLoad;
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void()> rewarded;
};

class Ads {
 public:
  virtual ~Ads() = default;
  virtual void initialise(std::function<void()> done) = 0;
  virtual void load(AdFormat format, std::string_view unitId, AdCallbacks callbacks) = 0;
  virtual bool isLoaded(AdFormat format, std::string_view unitId) const = 0;
  virtual void show(AdFormat format, std::string_view unitId) = 0;
  virtual void hide(AdFormat format, std::string_view unitId) = 0;
};

}  // namespace lq
