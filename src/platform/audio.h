#pragma once
#include <string_view>

namespace lq {

// Sound output. A source is a numbered player (one per AudioSource widget); clips are
// named and the backend knows how to make each one.
class Audio {
 public:
  virtual ~Audio() = default;
  // Starts (or resumes) the source's own clip.
  virtual void play(int source, std::string_view clip, bool loop, float volume) = 0;
  virtual void pause(int source) = 0;
  // Plays a clip once on the source, over whatever it is already playing.
  virtual void playOneShot(int source, std::string_view clip, float volume) = 0;
  // The source is gone; stop what it plays.
  virtual void release(int source) = 0;
};

}  // namespace lq
