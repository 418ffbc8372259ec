#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace lq::sdl {

// Every sound of the game is made here from a few oscillators, so nothing is shipped
// and nothing is downloaded. All clips are mono at this rate.
inline constexpr int kSampleRate = 44100;

// The cues the effects player knows, and the music loop.
inline constexpr std::array<std::string_view, 10> kCueClips = {
    "ButtonPressed", "swipe", "returnButton", "playIntro", "clear",
    "levelSelect",   "hint",  "completed",    "keyLetter", "reward"};
inline constexpr std::string_view kMusicClip = "music";
inline constexpr double kMusicSeconds = 24.0;

bool isKnownClip(std::string_view name);

// The samples of a clip by name, in -1..1, the same every time; nullopt for a name that
// is not one of the above. Cues start and end at silence; the music loop joins its end
// to its start without a seam.
std::optional<std::vector<float>> synthesiseClip(std::string_view name);

// Makes one clip a slice at a time, so a caller that must keep its frames (the page's idle
// time) can spread the music's long synthesis out; the samples are synthesiseClip's, to
// the bit, however the work is sliced.
class ClipSynth {
 public:
  // Nullopt for a name that is not a clip.
  static std::optional<ClipSynth> start(std::string_view name);
  ClipSynth(ClipSynth&&) noexcept;
  ClipSynth& operator=(ClipSynth&&) noexcept;
  ~ClipSynth();

  std::string_view name() const { return name_; }
  // Does about `budget` samples' worth of work (an oscillator step, or one sample of the
  // scaling passes; a short cue made in one go counts its length); true while more remains.
  bool step(std::size_t budget);
  bool done() const;
  // The finished clip's samples, once step has returned false.
  std::vector<float> take();

 private:
  struct Work;
  ClipSynth(std::string_view name, std::unique_ptr<Work> work);
  std::string_view name_;  // one of the names above, which live for the program
  std::unique_ptr<Work> work_;
};

// 16-bit PCM of float samples, clamped to the range.
std::vector<std::int16_t> toInt16(std::span<const float> samples);

}  // namespace lq::sdl
