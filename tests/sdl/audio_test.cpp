#include "backends/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "sdl/recording_log.h"

namespace lq::sdl {
namespace {

using test::RecordingLog;

TEST(SdlAudio, PlaysOnTheDummyDeviceWithoutComplaint) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  RecordingLog log;
  {
    SdlAudio audio(log);
    ASSERT_EQ(audio.output(), SoundOutput::Device) << (log.infos.empty() ? "" : log.infos[0]);
    audio.play(1, "music", true, 0.6f);
    for (auto cue : {"ButtonPressed", "keyLetter", "completed"}) audio.playOneShot(2, cue, 0.5f);
    audio.pause(1);
    audio.play(1, "music", true, 0.6f);
    audio.play(2, "", false, 1.0f);  // resume a source that has no clip of its own
    audio.waitForMusic();            // the loop asked for early now plays
    SDL_Delay(60);                   // let the callback take the commands
    audio.release(1);
    audio.release(2);
  }
  EXPECT_TRUE(log.errors.empty());
  EXPECT_TRUE(log.infos.empty());
}

TEST(SdlAudio, UnknownClipsAreReportedOnceAndPlayNothing) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  RecordingLog log;
  SdlAudio audio(log);
  audio.playOneShot(2, "fanfare", 0.5f);
  audio.playOneShot(2, "fanfare", 0.5f);
  audio.play(1, "song", true, 1.0f);
  ASSERT_EQ(log.errors.size(), 2u);
  EXPECT_EQ(log.errors[0], "unknown sound clip: fanfare");
  EXPECT_EQ(log.errors[1], "unknown sound clip: song");
}

TEST(SdlAudio, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  RecordingLog log;
  SdlAudio audio(log);
  EXPECT_EQ(audio.output(), SoundOutput::Silent);
  audio.play(1, "music", true, 1.0f);
  audio.playOneShot(2, "keyLetter", 0.5f);
  audio.pause(1);
  audio.release(1);
  ASSERT_EQ(log.infos.size(), 1u);
  EXPECT_NE(log.infos[0].find("runs silent"), std::string::npos);
  EXPECT_TRUE(log.errors.empty());
  audio.playOneShot(2, "nonsense", 0.5f);  // a wrong name is still worth an error
  EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
}  // namespace lq::sdl
