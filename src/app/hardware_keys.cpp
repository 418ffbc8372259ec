#include "app/hardware_keys.h"

#include "platform/button.h"
#include "platform/key_navigator.h"
#include "platform/runtime.h"
#include "progress/pref_keys.h"
#include "screens/screen_names.h"

namespace lq::app {

HardwareKeys& HardwareKeys::install(Runtime& rt) {
  // Tab, Enter and Space reach and press every control, while the player wants it.
  KeyNavigator& keys = KeyNavigator::install(rt);
  Prefs* prefs = &rt.platform().prefs;
  keys.enabled = [prefs] { return prefs->getInt(keys::kKeyboardPlay, 1) != 0; };
  ScreenObject& o = rt.world().addChild("HardwareKeys");
  o.keepAcrossLoads();
  return o.addComponent<HardwareKeys>();
}

void HardwareKeys::onCreate() {
  runtime().onKey().add(lifetime(), [this](const KeyEvent& e) {
    if (e.key == KeyEvent::Key::Escape) goBack();
  });
}

void HardwareKeys::goBack() {
  ScreenObject* root = runtime().screenRoot();
  if (!root) return;
  // A panel's close or the completed panel's return lies over the screen's own back
  // button; they come first.
  for (std::string_view name :
       {screens::names::kClose, screens::names::kReturn, screens::names::kBack}) {
    ScreenObject* o = root->find(name);
    if (!o || !o->shownInHierarchy()) continue;
    if (auto* b = o->getComponent<Button>()) {
      b->activate();  // heard as the player's own press
      return;
    }
  }
}

}  // namespace lq::app
