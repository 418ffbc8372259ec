/*
 * Binds a button press to one call of the platform's vibration, nothing more.
 */
#include "settings/vibrate_test.h"

#include "platform/platform.h"

namespace lq::settings {

void vibrateTest::onCreate() {
  if (button) button->onClick.add(lifetime(), [this] { vibrate(); });
}

void vibrateTest::vibrate() {
  platform().haptics.vibrate();
}

}  // namespace lq::settings
