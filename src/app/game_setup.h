#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "content/chapter.h"
#include "platform/platform.h"
#include "platform/runtime.h"
#include "screens/theme.h"
#include "services/house_ads.h"

namespace lq::app {

// The game on a platform, put together the same way by every build (desktop window,
// headless pictures, the web page): the theme follows the stored dark mode, the runtime
// runs the game's screens, the house adverts draw from the content, odd service settings
// are logged, and the hardware keys serve every screen. `content` and `ads` (the
// platform's adverts) must outlive the session.
class GameSession {
 public:
  GameSession(Platform& platform, const content::Content& content, services::HouseAds& ads);
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  Runtime& runtime() { return runtime_; }

  // Opens `screen`, or the game's start screen when it is empty. On a name no screen has,
  // returns the message for the player (naming the screens there are).
  std::optional<std::string> start(std::string_view screen = {});

 private:
  screens::Theme theme_;
  Runtime runtime_;
};

}  // namespace lq::app
