#pragma once
#include <string>

#include "platform/audio_source.h"
#include "platform/button.h"
#include "platform/component.h"

namespace lq::settings {

// The one music player of the run. The first one created keeps its object across screen
// loads; copies on later screens remove themselves, so only one track ever sounds.
class musicScript : public ComponentOf<musicScript> {
 public:
  AudioSource* MainAudio = nullptr;  // the player on the same object

  static musicScript* musicInstance(Runtime& rt);

  void onCreate() override;
  // Plays unless "Muted" is non-zero.
  void startPlaying();
  // Flips "Muted".
  void toggleSound();
};

// The music on/off button.
class musicButton : public ComponentOf<musicButton> {
 public:
  Button* soundButton = nullptr;
  std::string SpriteOn = "soundOn";
  std::string SpriteOff = "soundOff";

  void onCreate() override;
  void justIcon();
  void PauseMusic();
  void updateIcon();

 private:
  void showSprite(const std::string& sprite);
};

// A control bound with a screen that only flips "Muted", as the music player does.
class music : public ComponentOf<music> {
 public:
  void toggleSound();
};

}  // namespace lq::settings
