#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/signal.h"

namespace lq {

enum class AdError { NotInitialised, InvalidArgument, NotReady, NoFill, ShowFailed, Internal };
std::string_view adErrorName(AdError e);

enum class AdCompletion { Completed, Skipped, Unknown };

// The callbacks of one request to the advertising service; any may be empty. They run on
// the main thread from the frame loop, never inside the call that asked for them. Once the
// owner's lifetime has ended (its screen is gone) none of them runs.
struct AdListener {
  std::function<void()> initializationComplete;
  std::function<void(AdError, std::string_view message)> initializationFailed;
  std::function<void(std::string_view unit)> adLoaded;
  std::function<void(std::string_view unit, AdError, std::string_view message)> adFailedToLoad;
  std::function<void(std::string_view unit, AdError, std::string_view message)> showFailure;
  std::function<void(std::string_view unit)> showStart;
  std::function<void(std::string_view unit)> showClick;
  std::function<void(std::string_view unit, AdCompletion)> showComplete;

  void ownedBy(const Lifetime& life) { owner_ = life.watch(); }
  bool ownerGone() const { return owner_ && owner_->expired(); }

 private:
  std::optional<std::weak_ptr<const void>> owner_;
};

class Ads {
 public:
  virtual ~Ads() = default;
  virtual void initialise(std::string_view gameId, bool testMode, AdListener listener) = 0;
  virtual void load(std::string_view unit, AdListener listener) = 0;
  virtual void show(std::string_view unit, AdListener listener) = 0;
};

}  // namespace lq
