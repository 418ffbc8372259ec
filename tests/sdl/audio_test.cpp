#include "backends/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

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
  ASSERT_EQ(log.infos.size(), 2u);
  EXPECT_EQ(log.infos[0], "sound drivers tried: SDL_AUDIODRIVER=no-such-driver");
  EXPECT_NE(log.infos[1].find("runs silent"), std::string::npos);
  EXPECT_TRUE(log.errors.empty());
  audio.playOneShot(2, "nonsense", 0.5f);  // a wrong name is still worth an error
  EXPECT_EQ(log.errors.size(), 1u);
}

// What the process writes to stderr while `body` runs.
template <class Body>
std::string stderrOf(Body&& body) {
  char path[] = "/tmp/lq-stderr-XXXXXX";
  const int file = mkstemp(path);
  if (file < 0) return "cannot capture stderr";
  std::fflush(stderr);
  const int saved = dup(2);
  dup2(file, 2);
  body();
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  close(file);
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::remove(path);
  return text.str();
}

// SDL's own choice of driver, as a player's machine makes it: whatever it finds (a card, a
// sound server or nothing at all), the sound libraries write nothing to stderr, and without
// a device the log says which drivers were tried.
TEST(SdlAudio, SdlsOwnDriverChoiceKeepsStderrQuiet) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  unsetenv("SDL_AUDIODRIVER");
  RecordingLog log;
  SoundOutput output = SoundOutput::Device;
  const std::string noise = stderrOf([&] {
    SdlAudio audio(log);
    output = audio.output();
  });
  if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  EXPECT_EQ(noise, "");
  if (output == SoundOutput::Silent) {
    ASSERT_GE(log.infos.size(), 2u);
    EXPECT_EQ(log.infos[log.infos.size() - 2].rfind("sound drivers tried: ", 0), 0u);
    EXPECT_NE(log.infos.back().find("runs silent"), std::string::npos);
  }
}

}  // namespace
}  // namespace lq::sdl
