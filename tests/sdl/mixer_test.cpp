/*
 * Drives the mixer on one thread by applying commands and then mixing a few frames, and judges the
 * result by sample values and voice counts. Time passes only when frames are mixed, so each test
 * decides exactly how far a clip or a fade has run. A clip view points at samples held in a
 * vector, which must outlive the mixing. The last two tests cover the queue, first its order and
 * capacity, then the handover from one producer thread to one consumer.
 */
#include "backends/sdl/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include "backends/sdl/spsc_queue.h"

namespace lq::sdl {
namespace {

constexpr int kRate = 1000;  // a low rate keeps the numbers readable: a fade is 5 frames
constexpr std::size_t kFade = 5;

using Kind = AudioCommand::Kind;

class MixerTest : public ::testing::Test {
 protected:
  // Constant clips make sums easy to read.
  std::vector<float> quarter = std::vector<float>(100, 0.25f);
  // Ten frames, so a cue ends inside a short run, while the music clip lasts 100.
  std::vector<float> half = std::vector<float>(10, 0.5f);
  ClipView music{quarter.data(), static_cast<std::uint32_t>(quarter.size())};
  ClipView cue{half.data(), static_cast<std::uint32_t>(half.size())};
  Mixer mixer{kRate};

  std::vector<float> run(std::size_t frames, int channels = 1) {
    // The buffer starts at 99, far outside full scale, so a sample that mix leaves unwritten or
    // merely adds to would show up.
    std::vector<float> out(frames * static_cast<std::size_t>(channels), 99.0f);
    mixer.mix(out.data(), frames, channels);
    return out;
  }
  void play(int source, ClipView clip, Looping looping, float volume) {
    mixer.apply({Kind::Play, source, clip, looping, volume});
  }
  void oneShot(int source, ClipView clip, float volume) {
    mixer.apply({Kind::PlayOneShot, source, clip, Looping::Once, volume});
  }
  void pause(int source) { mixer.apply({Kind::Pause, source, {}, Looping::Once, 0}); }
  void release(int source) { mixer.apply({Kind::Release, source, {}, Looping::Once, 0}); }
};

TEST_F(MixerTest, SilenceWithNothingPlaying) {
  for (float v : run(16, 2)) EXPECT_EQ(v, 0.0f);
}

TEST_F(MixerTest, SourcesAddUpWithTheirVolumesInEveryChannel) {
  play(1, music, Looping::Loop, 1.0f);
  oneShot(2, cue, 0.5f);
  const auto out = run(4, 2);
  for (float v : out) EXPECT_FLOAT_EQ(v, 0.25f + 0.25f);
}

TEST_F(MixerTest, OneShotsEndAndFreeTheirVoice) {
  oneShot(2, cue, 1.0f);
  // One block spans the clip's end, so the switch from sound to silence happens in the middle of a
  // mix call.
  const auto out = run(15);
  for (std::size_t i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(out[i], 0.5f);
  for (std::size_t i = 10; i < 15; ++i) EXPECT_FLOAT_EQ(out[i], 0.0f);
  EXPECT_EQ(mixer.activeVoices(), 0u);
}

TEST_F(MixerTest, OneShotsLayerOnOneSource) {
  oneShot(2, cue, 1.0f);
  oneShot(2, cue, 1.0f);  // a second key press over the first
  EXPECT_FLOAT_EQ(run(1)[0], 1.0f);
}

TEST_F(MixerTest, LoopingClipWrapsAround) {
  std::vector<float> ramp{0.1f, 0.2f, 0.3f};
  play(1, ClipView{ramp.data(), 3}, Looping::Loop, 1.0f);
  const auto out = run(7);
  const std::vector<float> expected{0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(out[i], expected[i]);
}

TEST_F(MixerTest, PauseFadesOutHoldsThePlaceAndPlayResumes) {
  std::vector<float> ramp(100);
  // Each sample gives away its position: frame i holds 0.001 × (i + 1), so 0.021 can only be frame
  // 20 at full volume.
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.001f * static_cast<float>(i + 1);
  const ClipView clip{ramp.data(), 100};
  play(1, clip, Looping::Once, 1.0f);
  run(10);
  pause(1);
  const auto fading = run(20);
  EXPECT_GT(fading[0], 0.0f);  // a short fade instead of a click
  for (std::size_t i = kFade; i < 20; ++i) EXPECT_FLOAT_EQ(fading[i], 0.0f) << i;
  // A paused voice still counts as active, since it holds its place, but not as playing.
  EXPECT_EQ(mixer.activeVoices(), 1u);
  EXPECT_EQ(mixer.playingVoices(1), 0u);

  play(1, clip, Looping::Once, 1.0f);  // same clip: resume, not restart
  // The last of these six frames lies past the fade-in. Ten frames played, five more during the
  // fade-out and five here lead to frame 20, or 0.021; a restart would give 0.006.
  const auto resumed = run(kFade + 1);
  // It carries on from about where it stopped (10 frames plus the fade), not from 0.
  EXPECT_GT(resumed[kFade], 0.014f);
  EXPECT_LT(resumed[kFade], 0.025f);
}

TEST_F(MixerTest, PauseAlsoHoldsTheSourcesOneShotsButNotOtherSources) {
  oneShot(1, cue, 1.0f);
  play(2, music, Looping::Loop, 1.0f);
  pause(1);
  const auto out = run(10);
  // The cue has ten frames, so without the pause it would still sound in the last one and make the
  // sum 0.75.
  EXPECT_FLOAT_EQ(out[9], 0.25f);
  // Playing with no clip of its own resumes the source (an effects player has none).
  play(1, {}, Looping::Once, 1.0f);
  EXPECT_EQ(mixer.playingVoices(1), 1u);
}

TEST_F(MixerTest, PlayingADifferentClipReplacesTheSourcesOwnClip) {
  play(1, music, Looping::Loop, 1.0f);
  play(1, cue, Looping::Loop, 1.0f);
  // Both commands arrive before anything is mixed, so the first sample must be 0.5 from the cue
  // alone, not 0.75.
  EXPECT_FLOAT_EQ(run(1)[0], 0.5f);
  EXPECT_EQ(mixer.activeVoices(), 1u);
}

TEST_F(MixerTest, PlayingTheSameClipAgainChangesVolumeOnly) {
  play(1, music, Looping::Loop, 1.0f);
  run(3);
  play(1, music, Looping::Loop, 0.0f);
  const auto out = run(10);
  // The tenth frame is checked rather than the first, which leaves room for the volume to change
  // gradually.
  EXPECT_FLOAT_EQ(out[9], 0.0f);
  EXPECT_EQ(mixer.activeVoices(), 1u);
}

TEST_F(MixerTest, ReleaseFadesOutAndFreesEveryVoiceOfTheSource) {
  play(1, music, Looping::Loop, 1.0f);
  oneShot(1, cue, 1.0f);
  play(2, music, Looping::Loop, 1.0f);
  release(1);
  const auto out = run(10);
  // Ten frames outlast the fade of five, so the 1.0 that all three voices would sum to has dropped
  // to source 2's 0.25.
  EXPECT_FLOAT_EQ(out[9], 0.25f);
  EXPECT_EQ(mixer.activeVoices(), 1u);
}

TEST_F(MixerTest, VolumesAreClampedAndNaNIsSilent) {
  oneShot(1, cue, 4.0f);
  EXPECT_FLOAT_EQ(run(1)[0], 0.5f);
  // Clears the first cue, which has nine frames left and would otherwise be heard in the next
  // check.
  release(1);
  run(10);
  oneShot(1, cue, std::nanf(""));
  oneShot(1, cue, -1.0f);
  EXPECT_FLOAT_EQ(run(1)[0], 0.0f);
}

TEST_F(MixerTest, OutputIsClampedToFullScale) {
  for (int i = 0; i < 5; ++i) oneShot(1, cue, 1.0f);  // 2.5 summed
  EXPECT_FLOAT_EQ(run(1)[0], 1.0f);
}

TEST_F(MixerTest, WhenVoicesRunOutTheOldestOneShotGivesWayNeverTheMusic) {
  play(1, music, Looping::Loop, 1.0f);
  // Silent one-shots take up voices without adding to the sum. With the music, 11 more are
  // requested than fit, so 11 one-shots have to give way.
  for (std::size_t i = 0; i < Mixer::kMaxVoices + 10; ++i) oneShot(2, cue, 0.0f);
  EXPECT_EQ(mixer.activeVoices(), Mixer::kMaxVoices);
  EXPECT_EQ(mixer.playingVoices(1), 1u);
  EXPECT_FLOAT_EQ(run(1)[0], 0.25f);
}

TEST_F(MixerTest, EmptyClipsAndUnknownSourcesAreHarmless) {
  // A clip with no frames must not occupy a voice, which the count of 0 below confirms.
  oneShot(1, {}, 1.0f);
  pause(42);
  release(42);
  EXPECT_EQ(mixer.activeVoices(), 0u);
  for (float v : run(4)) EXPECT_EQ(v, 0.0f);
}

TEST(SpscQueue, KeepsOrderAndRefusesWhenFull) {
  // All four slots are usable: the fourth push succeeds and only the fifth is refused.
  SpscQueue<int, 4> q;
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(q.push(i));
  EXPECT_FALSE(q.push(99));
  int v = -1;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(q.pop(v));
    EXPECT_EQ(v, i);
  }
  EXPECT_FALSE(q.pop(v));
  EXPECT_TRUE(q.push(5));  // wraps around the ring
  ASSERT_TRUE(q.pop(v));
  EXPECT_EQ(v, 5);
}

TEST(SpscQueue, HandsEveryItemAcrossThreadsInOrder) {
  // With 64 slots for 100000 items the ring's slots are reused many times over. Either side yields
  // when it finds the queue full or empty, so a refused push is retried and no item is skipped.
  SpscQueue<int, 64> q;
  constexpr int kCount = 100000;
  std::thread producer([&] {
    for (int i = 0; i < kCount; ++i)
      while (!q.push(i)) std::this_thread::yield();
  });
  int expected = 0;
  int v = 0;
  while (expected < kCount) {
    if (q.pop(v)) {
      ASSERT_EQ(v, expected);
      ++expected;
    } else {
      std::this_thread::yield();
    }
  }
  producer.join();
}

}  // namespace
}  // namespace lq::sdl
