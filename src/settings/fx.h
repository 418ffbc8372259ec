#pragma once
#include <string>
#include <string_view>

#include "platform/audio_source.h"
#include "platform/button.h"
#include "platform/component.h"

namespace lq::settings {

// The one effects player of the run, kept across screen loads like the music player.
class fxScript : public ComponentOf<fxScript> {
 public:
  AudioSource* FxAudio = nullptr;

  static fxScript* fxInstance(Runtime& rt);

  void onCreate() override;
  // Plays unless "FxMuted" is non-zero.
  void startPlaying();
  // Flips "FxMuted".
  void fxToggleSound();
};

inline constexpr float kCueVolume = 0.5f;

// The effects on/off button, and the object every sound cue of the game is played
// through: each cue plays its clip once at half volume on the kept effects player, or,
// while effects are off, plays nothing and pauses that player.
class fxButton : public ComponentOf<fxButton> {
 public:
  Button* fxSoundButton = nullptr;
  std::string SpriteOn = "soundOn";
  std::string SpriteOff = "soundOff";
  bool sfx = true;

  // The cue clips, authored with the screens.
  std::string ButtonPressed = "ButtonPressed";
  std::string swipe = "swipe";
  std::string returnButton = "returnButton";
  std::string playIntro = "playIntro";
  std::string clear = "clear";
  std::string levelSelect = "levelSelect";
  std::string hint = "hint";
  std::string completed = "completed";
  std::string keyLetter = "keyLetter";
  // The coins of a solve being paid, under the celebration.
  std::string reward = "reward";

  void onCreate() override;
  void justIcon();
  void PauseFxMusic();
  void updateIcon();

  void keyLetterPressed() { playCue(keyLetter); }
  void clearPuzzle() { playCue(clear); }
  void completedLevel() { playCue(completed); }
  void hintButton() { playCue(hint); }
  void sfxSwipe() { playCue(swipe); }
  void sfxIntro() { playCue(playIntro); }
  void sfxNormalButton() { playCue(ButtonPressed); }
  void sfxBackButton() { playCue(returnButton); }
  void sfxLevelSelect() { playCue(levelSelect); }
  void rewardCue() { playCue(reward); }

  // The effects button present on the running screens, if any; callers look it up when
  // they are created.
  static fxButton* findOnScreen(Runtime& rt);

 private:
  void playCue(std::string_view clip);
  // Shows the state stored under "FxMuted": 0 on, 1 off, anything else changes nothing.
  // True when effects came on.
  bool showStored();
  void showSprite(const std::string& sprite);
};

// A click on a player of its own, whatever the effects setting says.
class fxSound : public ComponentOf<fxSound> {
 public:
  AudioSource* fxSounds = nullptr;
  std::string ButtonPressed = "ButtonPressed";

  void onCreate() override;
  void normalButtonSound();
};

}  // namespace lq::settings
