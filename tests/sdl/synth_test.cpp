#include "backends/sdl/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace lq::sdl {
namespace {

struct Span {
  double minSeconds;
  double maxSeconds;
};

// Cues are short (a click well under a tenth of a second, the longest chimes a couple of
// seconds); the music loop is the long one.
Span expectedLength(std::string_view name) {
  if (name == "ButtonPressed") return {0.02, 0.1};
  if (name == "keyLetter" || name == "swipe" || name == "returnButton" || name == "levelSelect")
    return {0.1, 0.5};
  if (name == "clear" || name == "hint") return {0.3, 1.2};
  // The solve's two cues are over within its 1.5 s celebration (the reward cue starts 0.3 s in).
  if (name == "completed") return {1.0, 1.5};
  if (name == "reward") return {0.3, 1.2};
  if (name == "music") return {20, 30};
  return {1.0, 3.0};  // playIntro
}

std::vector<std::string_view> allClips() {
  std::vector<std::string_view> names(kCueClips.begin(), kCueClips.end());
  names.push_back(kMusicClip);
  return names;
}

TEST(Synth, EveryClipIsFiniteUnclippedAndOfItsLength) {
  for (auto name : allClips()) {
    SCOPED_TRACE(std::string(name));
    const auto clip = synthesiseClip(name);
    ASSERT_TRUE(clip.has_value());
    const double seconds = static_cast<double>(clip->size()) / kSampleRate;
    const Span span = expectedLength(name);
    EXPECT_GE(seconds, span.minSeconds);
    EXPECT_LE(seconds, span.maxSeconds);
    float peak = 0;
    double energy = 0;
    for (float v : *clip) {
      ASSERT_TRUE(std::isfinite(v));
      peak = std::max(peak, std::abs(v));
      energy += static_cast<double>(v) * v;
    }
    // Soft: well below full scale, so a few cues together on one source do not clip.
    EXPECT_LE(peak, 0.5f);
    EXPECT_GT(peak, 0.1f);  // and not silent
    EXPECT_GT(energy / static_cast<double>(clip->size()), 1e-4);
  }
}

TEST(Synth, CuesStartAndEndAtSilenceSoTheyDoNotClick) {
  for (auto name : kCueClips) {
    SCOPED_TRACE(std::string(name));
    const auto clip = synthesiseClip(name).value();
    EXPECT_LE(std::abs(clip.front()), 1e-3f);
    EXPECT_LE(std::abs(clip.back()), 1e-3f);
    // No jump bigger than a steep waveform makes in one sample within the first millisecond.
    for (std::size_t i = 1; i < 44; ++i) EXPECT_LE(std::abs(clip[i] - clip[i - 1]), 0.2f) << i;
  }
}

TEST(Synth, MusicLoopsWithoutASeam) {
  const auto music = synthesiseClip(kMusicClip).value();
  // The step from the last sample back to the first is no bigger than the steps just
  // before it: the waveform carries on rather than jumping.
  float nearbyStep = 0;
  for (std::size_t i = music.size() - 200; i < music.size(); ++i)
    nearbyStep = std::max(nearbyStep, std::abs(music[i] - music[i - 1]));
  EXPECT_LE(std::abs(music.front() - music.back()), nearbyStep * 1.2f);
  // And the loop never falls silent: no second without sound.
  const std::size_t second = kSampleRate;
  for (std::size_t start = 0; start + second <= music.size(); start += second) {
    float peak = 0;
    for (std::size_t i = start; i < start + second; ++i) peak = std::max(peak, std::abs(music[i]));
    EXPECT_GT(peak, 0.05f) << "second " << start / second;
  }
}

TEST(Synth, IsDeterministic) {
  for (auto name : allClips()) EXPECT_EQ(synthesiseClip(name), synthesiseClip(name)) << name;
}

TEST(Synth, CuesSoundDifferent) {
  for (std::size_t i = 0; i < kCueClips.size(); ++i)
    for (std::size_t j = i + 1; j < kCueClips.size(); ++j)
      EXPECT_NE(synthesiseClip(kCueClips[i]), synthesiseClip(kCueClips[j]))
          << kCueClips[i] << " vs " << kCueClips[j];
}

TEST(Synth, UnknownNamesGiveNothing) {
  for (std::string_view name : {"", "music ", "buttonpressed", "Completed", "beep"}) {
    EXPECT_FALSE(synthesiseClip(name).has_value()) << name;
    EXPECT_FALSE(isKnownClip(name)) << name;
  }
}

// The page makes clips a slice at a time: however small the slices, the samples (the
// scaling by the whole clip's peak and the cues' fades included) are the whole clip's to
// the bit, and no slice does the whole clip's work at once.
TEST(ClipSynth, SlicedClipsAreTheWholeClipsToTheBit) {
  constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();
  for (auto name : allClips()) {
    const auto whole = synthesiseClip(name).value();
    for (std::size_t slice : {std::size_t{1}, std::size_t{997}, std::size_t{4096}, kWhole}) {
      SCOPED_TRACE(std::string(name) + " in slices of " + std::to_string(slice));
      auto synth = ClipSynth::start(std::string(name));  // the caller's name may go
      ASSERT_TRUE(synth.has_value());
      std::size_t steps = 1;
      while (synth->step(slice)) ++steps;
      EXPECT_TRUE(synth->done());
      EXPECT_EQ(synth->name(), name);
      const auto sliced = synth->take();
      ASSERT_EQ(sliced.size(), whole.size());
      EXPECT_EQ(std::memcmp(sliced.data(), whole.data(), whole.size() * sizeof(float)), 0);
      if (slice == kWhole) {
        EXPECT_EQ(steps, 1u);
      }
    }
  }
  // A clip begun in slices and then wanted at once is finished whole from where it stood,
  // at every point of its making.
  for (auto name : allClips()) {
    const auto whole = synthesiseClip(name).value();
    for (std::size_t begun : {std::size_t{1}, std::size_t{3}, std::size_t{40}, std::size_t{400}}) {
      SCOPED_TRACE(std::string(name) + " finished whole after " + std::to_string(begun) +
                   " slices");
      auto synth = ClipSynth::start(name).value();
      for (std::size_t i = 0; i < begun && synth.step(4096); ++i) {
      }
      while (synth.step(kWhole)) {
      }
      EXPECT_EQ(synth.take(), whole);
    }
  }
  // The music's notes alone are many times its length in oscillator steps: small slices
  // spread it over many calls.
  auto music = ClipSynth::start(kMusicClip).value();
  std::size_t steps = 1;
  while (music.step(65536)) ++steps;
  EXPECT_GT(steps * 65536, 10 * kMusicSeconds * kSampleRate);
  EXPECT_FALSE(ClipSynth::start("beep").has_value());
}

TEST(ToInt16, ScalesAndClampsToTheRange) {
  const float nan = std::nanf("");
  const std::vector<float> in{0.0f, 1.0f, -1.0f, 0.5f, 2.0f, -3.0f, nan};
  const std::vector<std::int16_t> expected{0, 32767, -32767, 16384, 32767, -32767, 0};
  EXPECT_EQ(toInt16(in), expected);
}

}  // namespace
}  // namespace lq::sdl
