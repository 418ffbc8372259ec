#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace lq::sdl {

// A clip's samples, owned elsewhere and never changed while the mixer can see them.
struct ClipView {
  const float* samples = nullptr;
  std::uint32_t length = 0;
  bool empty() const { return length == 0 || samples == nullptr; }
  friend bool operator==(const ClipView&, const ClipView&) = default;
};

enum class Looping { Once, Loop };

// What the game thread asks of the mixer; small and copyable so it can cross to the
// audio thread through a fixed queue.
struct AudioCommand {
  enum class Kind : std::uint8_t { Play, Pause, PlayOneShot, Release };
  Kind kind = Kind::Play;
  int source = 0;
  ClipView clip;
  Looping looping = Looping::Once;
  float volume = 1;
};

// Mixes numbered sources on the audio thread. Each source has at most one clip of its
// own (play) and any number of one-shots over it; a pause holds all of them where they
// are and a later play resumes them. Fixed storage: nothing here allocates, locks or
// waits, so it is safe inside the device callback.
class Mixer {
 public:
  static constexpr std::size_t kMaxVoices = 32;
  // Pauses and releases fade over this long instead of cutting with a click.
  static constexpr float kFadeSeconds = 0.005f;

  explicit Mixer(int sampleRate);

  void apply(const AudioCommand& command);

  // Writes `frames` frames of `channels` interleaved samples, the same signal in every
  // channel, clamped to -1..1.
  void mix(float* out, std::size_t frames, int channels);

  // Voices still holding a clip (playing, paused or fading).
  std::size_t activeVoices() const;
  std::size_t playingVoices(int source) const;

 private:
  enum class Role : std::uint8_t { Own, OneShot };
  enum class State : std::uint8_t { Free, Playing, Pausing, Paused, Releasing };
  struct Voice {
    State state = State::Free;
    Role role = Role::Own;
    Looping looping = Looping::Once;
    int source = 0;
    ClipView clip;
    std::uint32_t position = 0;
    float volume = 1;  // what the game asked for
    float level = 1;   // what is applied now, moving towards volume (or 0 when fading out)
    std::uint64_t started = 0;
  };

  Voice* ownVoice(int source);
  Voice* freeVoice();
  void start(Voice& v, const AudioCommand& c, Role role);
  void resume(int source);

  std::array<Voice, kMaxVoices> voices_{};
  float fadeStep_;
  std::uint64_t counter_ = 0;
};

}  // namespace lq::sdl
