#pragma once
#include <SDL.h>

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "backends/sdl/alsa_quiet.h"
#include "backends/sdl/mixer.h"
#include "backends/sdl/once_log.h"
#include "backends/sdl/spsc_queue.h"
#include "platform/audio.h"
#include "platform/log.h"

namespace lq::sdl {

enum class SoundOutput { Device, Silent };
// Later: the device opens at start(), so a window can show its first frame before the
// sound library has read its configuration; music asked for meanwhile plays once it is.
enum class SoundStart { Now, Later };

// The game's sound on an SDL audio device. Calls from the game thread become commands
// that the device callback takes before it mixes; the callback never waits or
// allocates. The cues and the long music loop are made on a thread of its own so start-up
// does not wait for them (the first cue waits for the cues), and a request to play it before it
// is ready is kept and carried out as soon as it is (unless paused or released first).
// Without a device the game runs silent and says so once; what SDL tried, and what the
// sound library said meanwhile, become information lines instead of stderr noise.
class SdlAudio : public Audio {
 public:
  explicit SdlAudio(Log& log, SoundStart when = SoundStart::Now);
  ~SdlAudio() override;
  // Opens the device (once; later calls do nothing).
  void start();
  // At the process's end: the device falls silent at once and is left to the exit, which
  // spares waiting for SDL's audio threads (the device's and the sound library's device
  // watcher) to wake up and finish.
  void stopForExit();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void play(int source, std::string_view clip, bool loop, float volume) override;
  void pause(int source) override;
  void playOneShot(int source, std::string_view clip, float volume) override;
  void release(int source) override;

  SoundOutput output() const { return device_ ? SoundOutput::Device : SoundOutput::Silent; }
  // Blocks until the music loop has been made (tests, benchmarks).
  void waitForMusic();

 private:
  struct PendingPlay {
    Looping looping;
    float volume;
    bool paused = false;
  };
  static void SDLCALL fill(void* self, Uint8* stream, int bytes);
  std::optional<ClipView> find(std::string_view clip);
  // Callers hold producerLock_: the queue has one producer at a time. The game thread's
  // callers say so when the queue was full (the log is the game thread's).
  bool send(const AudioCommand& command);
  void sendOrSay(const AudioCommand& command);
  void makeMusic();
  void sayWhatWasTried(const std::string& why);

  // First, so it is the last to go: the library may speak until SDL lets it go.
  AlsaQuiet alsa_;
  OnceLog log_;
  bool startTried_ = false;
  bool audioStarted_ = false;
  bool leftToExit_ = false;
  SDL_AudioDeviceID device_ = 0;
  int channels_ = 2;
  // Written by the maker thread before cuesReady_ is set, read-only afterwards.
  std::unordered_map<std::string, std::vector<float>> cues_;
  std::shared_future<void> cuesReady_;
  std::mutex producerLock_;
  // Guarded by producerLock_.
  std::vector<float> music_;
  bool musicReady_ = false;
  std::map<int, PendingPlay> pendingMusic_;
  // Touched by the audio thread only, once the device runs.
  std::unique_ptr<Mixer> mixer_;
  SpscQueue<AudioCommand, 256> queue_;
  std::thread musicMaker_;
};

}  // namespace lq::sdl
