#pragma once
#include <string_view>

#include "backends/headless/headless_game.h"
#include "menus/menu_wheel.h"

namespace lq::testing {

// Opens the way to a level button on a chapter wheel the way a player does: taps its
// segment (closing another open sub-wheel first) and waits until the button has grown in.
// True at once for a button that is shown already or lies on no wheel.
inline bool revealLevel(headless::HeadlessGame& game, std::string_view name) {
  ScreenObject* button = game.find(name);
  if (!button) return false;
  bool tapped = false;
  for (int frame = 0; frame < 600; ++frame) {
    ScreenObject* root = game.runtime().screenRoot();
    const menus::WheelRoute route = menus::routeToLevel(*root, *button);
    if (route.ready) {
      if (tapped) game.step(20);  // its opening tween
      return true;
    }
    if (route.tapNext && game.tap(*route.tapNext)) {
      tapped = true;
      continue;
    }
    game.step();
  }
  return false;
}

}  // namespace lq::testing
