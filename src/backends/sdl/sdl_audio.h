#pragma once
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "backends/sdl/mixer.h"
#include "backends/sdl/once_log.h"
#include "backends/sdl/spsc_queue.h"
#include "platform/audio.h"
#include "platform/log.h"

namespace lq::sdl {

enum class SoundOutput { Device, Silent };

// The game's sound on an SDL audio device. Clips are made by the synthesiser when the
// device opens and stay unchanged until it closes; calls from the game thread become
// commands that the device callback takes before it mixes. Without a device the game
// runs silent and says so once.
class SdlAudio : public Audio {
 public:
  explicit SdlAudio(Log& log);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void play(int source, std::string_view clip, bool loop, float volume) override;
  void pause(int source) override;
  void playOneShot(int source, std::string_view clip, float volume) override;
  void release(int source) override;

  SoundOutput output() const { return device_ ? SoundOutput::Device : SoundOutput::Silent; }

 private:
  static void SDLCALL fill(void* self, Uint8* stream, int bytes);
  std::optional<ClipView> find(std::string_view clip);
  void send(const AudioCommand& command);

  OnceLog log_;
  bool audioStarted_ = false;
  SDL_AudioDeviceID device_ = 0;
  int channels_ = 2;
  std::vector<std::vector<float>> clips_;
  std::unordered_map<std::string, std::size_t> clipIndex_;
  // The two below are touched by the audio thread only, once the device runs.
  std::unique_ptr<Mixer> mixer_;
  SpscQueue<AudioCommand, 256> queue_;
};

}  // namespace lq::sdl
