#pragma once
#include "platform/component.h"
#include "platform/input.h"
#include "platform/signal.h"
#include "platform/types.h"

namespace lq {

// The five colours of an interactive widget, each multiplied by `multiplier`; the tint
// moves to a new state's colour over `fadeDuration` seconds.
struct ColorBlock {
  Color normal{1, 1, 1, 1};
  Color highlighted{0.96f, 0.96f, 0.96f, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color selected{0.96f, 0.96f, 0.96f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  float multiplier = 1;
  float fadeDuration = 0.1f;
  friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

enum class SelectState { Normal, Highlighted, Pressed, Selected, Disabled };

// Common part of buttons, toggles, text fields and scroll bars: interactable flag,
// colour states and press tracking. Its tint colours the picture on the same object.
class Selectable : public Component, public PointerHandler {
 public:
  ColorBlock colors;
  // A player's tap has activated the widget; it runs before the widget's own actions.
  // Programmatic presses do not run it, so feedback (a click sound) follows the player.
  Signal<> onActivated;

  bool interactable() const { return interactable_; }
  void setInteractable(bool on);

  SelectState state() const;
  // The colour the picture is tinted with now (after fading).
  Color currentTint() const { return settled_ ? tint_ : targetTint(); }
  Color targetTint() const;

  void update(float dt) override;
  // Settled on its state's colour: the next update changes nothing unless the state does.
  bool resting() const override {
    return settled_ && targetTint() == fadeTo_ &&
           (colors.fadeDuration <= 0 || fadeTime_ >= colors.fadeDuration);
  }
  bool wantsClick() const override { return true; }
  void onPointerDown(const PointerEvent&) override { pressedNow_ = interactable_; }
  void onPointerUp(const PointerEvent&, bool) override { pressedNow_ = false; }

 protected:
  Selectable() = default;
  Selectable(const Selectable& o)
      : Component(o),
        colors(o.colors),
        onActivated(o.onActivated),
        interactable_(o.interactable_) {}
  // Whether a tap now would do anything: interactable, alive and shown.
  bool canActivate() const;
  virtual bool isSelectedNow() const { return false; }

 private:
  bool interactable_ = true;
  bool pressedNow_ = false;
  Color tint_{1, 1, 1, 1};
  Color fadeFrom_{1, 1, 1, 1};
  Color fadeTo_{1, 1, 1, 1};
  float fadeTime_ = 0;
  bool settled_ = false;  // until the first update the tint is the state's colour
};

}  // namespace lq
