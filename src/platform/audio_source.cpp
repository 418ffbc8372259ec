/*
 * Forwards playback to the audio backend under a number of the player's own. Play, pause and
 * one-shot calls are dropped once the owner is destroyed.
 */
#include "platform/audio_source.h"

#include "platform/platform.h"

namespace lq {

namespace {
int nextSourceId() {
  static int next = 1;
  return next++;
}
}  // namespace

AudioSource::AudioSource() : id_(nextSourceId()) {}

// The copy starts with playing_ false, even when its original is playing.
AudioSource::AudioSource(const AudioSource& o)
    : ComponentOf(o),
      clip(o.clip),
      volume(o.volume),
      loop(o.loop),
      playOnCreate(o.playOnCreate),
      id_(nextSourceId()) {}

void AudioSource::play() {
  if (!alive()) return;
  playing_ = true;
  platform().audio.play(id_, clip, loop, volume);
}

void AudioSource::pause() {
  if (!alive()) return;
  playing_ = false;
  platform().audio.pause(id_);
}

void AudioSource::playOneShot(std::string_view oneShotClip, float volumeScale) {
  if (!alive()) return;
  platform().audio.playOneShot(id_, oneShotClip, volume * volumeScale);
}

void AudioSource::onCreate() {
  if (playOnCreate) play();
}

void AudioSource::onDestroy() {
  // No alive() check here: the owner is already destroyed, yet the backend must still be told.
  platform().audio.release(id_);
}

}  // namespace lq
