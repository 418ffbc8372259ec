/*
 * Builds the child objects that play and switch sound. Each builder adds a named child to the
 * parent, gives it the platform components it needs, then adds the script and returns a reference
 * to it, so the caller can set it up further.
 */
#include "settings/audio_objects.h"

#include "platform/audio_source.h"
#include "platform/button.h"
#include "platform/image.h"

namespace lq::settings {

musicScript& addMusicPlayer(ScreenObject& parent, std::string track) {
  ScreenObject& o = parent.addChild(kMusicPlayerName);
  auto& source = o.addComponent<AudioSource>();
  source.clip = std::move(track);
  source.loop = true;
  return o.addComponent<musicScript>();
}

fxScript& addEffectsPlayer(ScreenObject& parent) {
  ScreenObject& o = parent.addChild(kFxPlayerName);
  // No clip or loop is set here, unlike the music player.
  o.addComponent<AudioSource>();
  return o.addComponent<fxScript>();
}

fxSound& addClickPlayer(ScreenObject& parent) {
  ScreenObject& o = parent.addChild(kClickPlayerName);
  auto& source = o.addComponent<AudioSource>();
  auto& click = o.addComponent<fxSound>();
  // The click script is handed its source through this pointer, and both sit on the same object.
  click.fxSounds = &source;
  return click;
}

musicButton& addMusicButton(ScreenObject& parent, Rect rect) {
  ScreenObject& o = parent.addChild(kMusicButtonName);
  o.rect = rect;
  o.addComponent<Image>();
  auto& b = o.addComponent<Button>();
  auto& m = o.addComponent<musicButton>();
  m.soundButton = &b;
  return m;
}

fxButton& addEffectsButton(ScreenObject& parent, Rect rect) {
  ScreenObject& o = parent.addChild(kFxButtonName);
  o.rect = rect;
  o.addComponent<Image>();
  auto& b = o.addComponent<Button>();
  auto& f = o.addComponent<fxButton>();
  f.fxSoundButton = &b;
  return f;
}

}  // namespace lq::settings
