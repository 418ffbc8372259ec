/*
 * Polls for an open device keyboard in an endless sequence, with one direct check at creation
 * ahead of the first frame's end.
 */
#include "puzzle/keyboard_stop.h"

namespace lq::puzzle {

void keyboardStop::onCreate() {
  TextField::onCreate();
  closeDeviceKeyboardIfOpen();
  startSequence([](keyboardStop& self) -> Sequence {
    for (;;) {
      co_await endOfFrame();
      self.closeDeviceKeyboardIfOpen();
    }
  }(*this));
}

void keyboardStop::closeDeviceKeyboardIfOpen() {
  if (deviceKeyboardOpen()) closeDeviceKeyboard();
}

}  // namespace lq::puzzle
