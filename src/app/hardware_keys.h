#pragma once
#include "platform/component.h"
#include "platform/object.h"

namespace lq::app {

// The desktop keyboard's way back: Escape closes the topmost panel shown (an advert's
// card, a notice, a prompt, the read or completed panel) by pressing its way out, and
// otherwise presses the screen's back control, exactly as a tap would (a control that
// cannot be pressed now stays unpressed). Letters and Backspace need nothing here: the puzzle
// keyboard presses its own keys for them, so disabled keys stay disabled.
//
// The app puts one on an object kept across loads, so it serves every screen.
class HardwareKeys : public ComponentOf<HardwareKeys> {
 public:
  void onCreate() override;

  // Adds the object and its component under the world.
  static HardwareKeys& install(Runtime& rt);

 private:
  void goBack();
};

}  // namespace lq::app
