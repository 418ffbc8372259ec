/*
 * Runs the sound effects: one kept player, the button that mutes it, and the cues played through
 * it. The stored mute setting is the shared state: a press flips it first, and the icon, the
 * player and sfx are then brought in line with it.
 */
#include "settings/fx.h"

#include "platform/image.h"
#include "platform/object.h"
#include "platform/platform.h"
#include "platform/runtime.h"
#include "progress/pref_keys.h"
#include "settings/channel_setting.h"
#include "settings/kept_player.h"

namespace lq::settings {

fxScript* fxScript::fxInstance(Runtime& rt) {
  return rt.singleInstance<fxScript>();
}

void fxScript::onCreate() {
  // Fetched before the claim; a later copy then returns without starting its own sound.
  FxAudio = owner().getComponent<AudioSource>();
  if (!keepFirstInstance(*this)) return;
  startPlaying();
}

void fxScript::startPlaying() {
  if (!FxAudio) return;
  if (platform().prefs.getInt(keys::kFxMuted, 0) != 0) {
    FxAudio->pause();
  } else {
    FxAudio->play();
  }
}

void fxScript::fxToggleSound() {
  flipMuteSetting(platform().prefs, keys::kFxMuted);
}

fxButton* fxButton::findOnScreen(Runtime& rt) {
  return rt.world().getComponentInChildren<fxButton>();
}

void fxButton::onCreate() {
  justIcon();
  if (fxSoundButton) fxSoundButton->onClick.add(lifetime(), [this] { PauseFxMusic(); });
}

void fxButton::showSprite(const std::string& sprite) {
  if (!fxSoundButton) return;
  if (auto* img = fxSoundButton->owner().getComponent<Image>()) img->sprite = sprite;
}

// Sets sfx along with the icon and the player, since playCue decides by sfx and not by the stored
// setting.
bool fxButton::showStored() {
  const std::int32_t stored = platform().prefs.getInt(keys::kFxMuted, 0);
  fxScript* kept = fxScript::fxInstance(runtime());
  AudioSource* player = kept ? kept->FxAudio : nullptr;
  if (stored == 0) {
    sfx = true;
    showSprite(SpriteOn);
    if (player) player->play();
    return true;
  }
  if (stored == 1) {
    sfx = false;
    showSprite(SpriteOff);
    if (player) player->pause();
  }
  return false;
}

// Drops the result, so opening a screen makes no click.
void fxButton::justIcon() {
  showStored();
}

void fxButton::PauseFxMusic() {
  if (fxScript* kept = fxScript::fxInstance(runtime())) {
    kept->fxToggleSound();
  } else {
    // No player yet: the setting still flips, as the music button's does, so the button
    // never looks dead and the next player starts in the chosen state.
    flipMuteSetting(platform().prefs, keys::kFxMuted);
  }
  // Must follow the flip, because updateIcon reads the stored setting again.
  updateIcon();
}

void fxButton::updateIcon() {
  // Switching effects on is heard.
  if (showStored()) playCue(ButtonPressed);
}

// The clip is dropped when there is no kept player.
void fxButton::playCue(std::string_view clip) {
  fxScript* kept = fxScript::fxInstance(runtime());
  if (!kept || !kept->FxAudio) return;
  if (sfx) {
    kept->FxAudio->playOneShot(clip, kCueVolume);
  } else {
    kept->FxAudio->pause();
  }
}

void fxSound::onCreate() {
  // A player that is already bound wins over the one on the same object.
  if (!fxSounds) fxSounds = owner().getComponent<AudioSource>();
}

void fxSound::normalButtonSound() {
  if (fxSounds) fxSounds->playOneShot(ButtonPressed, kCueVolume);
}

}  // namespace lq::settings
