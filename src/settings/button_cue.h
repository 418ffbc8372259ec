#pragma once
#include "platform/component.h"
#include "settings/component_ref.h"
#include "settings/fx.h"

namespace lq::settings {

// Which sound a button makes when a player taps it.
enum class ButtonSound {
  Normal,  // sfxNormalButton: an ordinary press
  Back,    // sfxBackButton: a press that goes back or closes
  Level,   // sfxLevelSelect: a level is chosen
  Click,   // fxSound's normalButtonSound: heard whatever the effects setting says
};

// Sits beside a button or toggle and plays its sound on every tap that activates it,
// before the widget's own actions. Like every cue caller it finds the effects button (or,
// for Click, the click player) when it is created and holds on to it; with none on the
// screen the tap is silent.
class ButtonCue : public ComponentOf<ButtonCue> {
 public:
  ButtonSound sound = ButtonSound::Normal;

  ButtonCue() = default;
  explicit ButtonCue(ButtonSound s) : sound(s) {}

  void onCreate() override;
  void play();

 private:
  ComponentRef<fxButton> fx_;
  ComponentRef<fxSound> click_;
};

}  // namespace lq::settings
