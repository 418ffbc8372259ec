#pragma once
#include <string>
#include <string_view>

#include "platform/component.h"

namespace lq {

// A sound player on an object. Its number names it to the audio backend; a copy is a
// new player.
class AudioSource : public ComponentOf<AudioSource> {
 public:
  std::string clip;
  float volume = 1;
  bool loop = false;
  bool playOnCreate = false;

  AudioSource();
  AudioSource(const AudioSource& o);

  int id() const { return id_; }
  bool isPlaying() const { return playing_; }
  void play();
  void pause();
  void playOneShot(std::string_view oneShotClip, float volumeScale);

  void onCreate() override;
  void onDestroy() override;

 private:
  int id_;
  bool playing_ = false;
};

}  // namespace lq
