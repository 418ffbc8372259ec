/*
 * Plays a button's sound when the widget beside it is activated. onCreate looks up the one player
 * the chosen sound needs and listens to the first Selectable on its own object; play then picks
 * the effect.
 */
#include "settings/button_cue.h"

#include "platform/object.h"
#include "platform/runtime.h"
#include "platform/selectable.h"

namespace lq::settings {

void ButtonCue::onCreate() {
  // Switching between Click and another sound after this point leaves play without its player, so
  // the tap is silent.
  if (sound == ButtonSound::Click) {
    click_ = runtime().world().getComponentInChildren<fxSound>();
  } else {
    fx_ = fxButton::findOnScreen(runtime());
  }
  for (const auto& c : owner().components()) {
    if (auto* widget = dynamic_cast<Selectable*>(c.get())) {
      widget->onActivated.add(lifetime(), [this] { play(); });
      // Stopping at the first widget keeps one tap to one sound.
      return;
    }
  }
}

void ButtonCue::play() {
  if (!enabled()) return;
  switch (sound) {
    case ButtonSound::Normal:
      if (fx_) fx_->sfxNormalButton();
      break;
    case ButtonSound::Back:
      if (fx_) fx_->sfxBackButton();
      break;
    case ButtonSound::Level:
      if (fx_) fx_->sfxLevelSelect();
      break;
    case ButtonSound::Click:
      if (click_) click_->normalButtonSound();
      break;
  }
}

}  // namespace lq::settings
