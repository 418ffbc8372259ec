#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/drawable.h"

namespace lq {

class Runtime;
class Selectable;

// The controls a tap could press now on the current screen (buttons, toggles and editable
// fields, shown, usable and not covered at their middle), in reading order.
std::vector<Selectable*> reachableControls(Runtime& rt);

// The theme draws this picture round the control the keyboard has reached.
inline constexpr std::string_view kFocusRingSprite = "focusRing";

// Play without a pointer: Tab and Shift+Tab move round the controls a tap could press now
// (buttons, toggles and editable fields, shown, usable and not covered), in reading order;
// Enter and Space press the reached control as a tap would. A reached field takes the
// typing focus, and a field that takes it by other means (arrows, a tap) moves the reach
// along. The ring is drawn over everything while a key has placed it, and goes with the
// control or the screen.
class KeyNavigator : public ComponentOf<KeyNavigator>, public Drawable {
 public:
  // On a kept object of its own.
  static KeyNavigator& install(Runtime& rt);

  // Asked at every key: off, the keys do nothing here and no ring is drawn.
  std::function<bool()> enabled;

  void onCreate() override;
  void update(float dt) override;
  bool resting() const override { return true; }  // follows the focus and its control
  void draw(const DrawContext& ctx, DrawList& out) const override;

  // The controls Tab reaches now, in reading order.
  std::vector<Selectable*> reachable() const;
  Selectable* reached() const;
  void move(int step);
  void press();
  bool ringShown() const;

 private:
  void reach(Selectable* s);
  void placeRing();
  bool on() const { return !enabled || enabled(); }

  Selectable* reached_ = nullptr;
  std::weak_ptr<const void> life_;
  const void* lastTextFocus_ = nullptr;
};

}  // namespace lq
