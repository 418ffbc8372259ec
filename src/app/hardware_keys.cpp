#include "app/hardware_keys.h"

#include "platform/button.h"
#include "platform/key_navigator.h"
#include "platform/runtime.h"
#include "progress/pref_keys.h"
#include "screens/kit.h"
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

namespace {

// The way out Escape takes: the control of the topmost panel shown (marked, or a close or
// return by name), else the screen's own back button. Walks the whole world in drawing
// order, so a card kept over every screen (an advert) counts too.
struct WaysBack {
  Button* panel = nullptr;  // the last one drawn
  Button* back = nullptr;
  void visit(ScreenObject& o) {
    if (o.destroyed() || !o.shownSelf()) return;
    if (auto* b = o.getComponent<Button>()) {
      const bool panelWay = o.getComponent<screens::kit::EscapeTarget>() ||
                            o.name() == screens::names::kClose ||
                            o.name() == screens::names::kReturn;
      if (panelWay) panel = b;
      if (!back && o.name() == screens::names::kBack) back = b;
    }
    for (ScreenObject* c : o.children()) visit(*c);
  }
};

}  // namespace

void HardwareKeys::goBack() {
  WaysBack ways;
  ways.visit(runtime().world());
  // A panel's way that cannot be pressed yet (an advert's skip) keeps Escape from going
  // past the panel.
  if (Button* b = ways.panel ? ways.panel : ways.back) b->activate();  // as the player's press
}

}  // namespace lq::app
