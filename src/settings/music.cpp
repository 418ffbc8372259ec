/*
 * Runs the background music: one kept player and the button that mutes it. A press flips the
 * stored setting, and the icon and player are then updated from it; any non-zero value counts as
 * muted.
 */
#include "settings/music.h"

#include "platform/image.h"
#include "platform/object.h"
#include "platform/platform.h"
#include "platform/runtime.h"
#include "progress/pref_keys.h"
#include "settings/channel_setting.h"
#include "settings/kept_player.h"

namespace lq::settings {

musicScript* musicScript::musicInstance(Runtime& rt) {
  return rt.singleInstance<musicScript>();
}

void musicScript::onCreate() {
  // Set before the claim, so the kept instance has its player ready when startPlaying runs. A
  // later copy returns before it can start a second track.
  MainAudio = owner().getComponent<AudioSource>();
  if (!keepFirstInstance(*this)) return;
  startPlaying();
}

void musicScript::startPlaying() {
  if (!MainAudio) return;
  if (platform().prefs.getInt(keys::kMuted, 0) != 0) {
    MainAudio->pause();
  } else {
    MainAudio->play();
  }
}

void musicScript::toggleSound() {
  flipMuteSetting(platform().prefs, keys::kMuted);
}

void musicButton::onCreate() {
  justIcon();
  if (soundButton) soundButton->onClick.add(lifetime(), [this] { PauseMusic(); });
}

void musicButton::showSprite(const std::string& sprite) {
  if (!soundButton) return;
  if (auto* img = soundButton->owner().getComponent<Image>()) img->sprite = sprite;
}

// Used when the screen opens. Muted music is paused here, but unmuted music is not started: that
// is left to startPlaying and updateIcon.
void musicButton::justIcon() {
  if (platform().prefs.getInt(keys::kMuted, 0) == 0) {
    showSprite(SpriteOn);
    return;
  }
  showSprite(SpriteOff);
  musicScript* kept = musicScript::musicInstance(runtime());
  if (kept && kept->MainAudio) kept->MainAudio->pause();
}

void musicButton::PauseMusic() {
  if (musicScript* kept = musicScript::musicInstance(runtime())) {
    kept->toggleSound();
  } else {
    // No player yet: the setting still flips, as the effects button's does, so the button
    // never looks dead and the next player starts in the chosen state.
    flipMuteSetting(platform().prefs, keys::kMuted);
  }
  // Reads the setting again, so it has to come after the flip.
  updateIcon();
}

// Unlike justIcon, this also resumes the player when the music is on.
void musicButton::updateIcon() {
  musicScript* kept = musicScript::musicInstance(runtime());
  AudioSource* player = kept ? kept->MainAudio : nullptr;
  if (platform().prefs.getInt(keys::kMuted, 0) != 0) {
    showSprite(SpriteOff);
    if (player) player->pause();
  } else {
    showSprite(SpriteOn);
    if (player) player->play();
  }
}

// Touches the stored setting only, not an icon or a player.
void music::toggleSound() {
  flipMuteSetting(platform().prefs, keys::kMuted);
}

}  // namespace lq::settings
