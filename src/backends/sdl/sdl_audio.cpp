#include "backends/sdl/sdl_audio.h"

#include <fmt/format.h>

#include "backends/sdl/synth.h"

namespace lq::sdl {

SdlAudio::SdlAudio(Log& log) : log_(log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_.info(fmt::format("no sound device ({}); the game runs silent", SDL_GetError()));
    return;
  }
  audioStarted_ = true;

  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;  // about 23 ms: short enough for a key click to feel immediate
  want.callback = &SdlAudio::fill;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the hardware wants.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    log_.info(fmt::format("no sound device ({}); the game runs silent", SDL_GetError()));
    return;
  }
  channels_ = have.channels;
  // The device opens paused: every clip exists before the callback first runs, and none changes
  // afterwards.
  std::vector<std::string_view> names(kCueClips.begin(), kCueClips.end());
  names.push_back(kMusicClip);
  for (auto name : names) {
    clipIndex_.emplace(std::string(name), clips_.size());
    clips_.push_back(synthesiseClip(name).value_or(std::vector<float>{}));
  }
  mixer_ = std::make_unique<Mixer>(kSampleRate);

  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  // Closing waits for the callback to finish, so the clips and the mixer outlive it.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlAudio::fill(void* self, Uint8* stream, int bytes) {
  auto& audio = *static_cast<SdlAudio*>(self);
  AudioCommand command;
  while (audio.queue_.pop(command)) audio.mixer_->apply(command);
  const std::size_t frames =
      static_cast<std::size_t>(bytes) / (sizeof(float) * static_cast<std::size_t>(audio.channels_));
  audio.mixer_->mix(reinterpret_cast<float*>(stream), frames, audio.channels_);
}

std::optional<ClipView> SdlAudio::find(std::string_view clip) {
  if (!isKnownClip(clip)) {
    log_.error(fmt::format("unknown sound clip: {}", clip));
    return std::nullopt;
  }
  if (!device_) return std::nullopt;
  const auto it = clipIndex_.find(std::string(clip));
  if (it == clipIndex_.end()) return std::nullopt;
  const auto& samples = clips_[it->second];
  return ClipView{samples.data(), static_cast<std::uint32_t>(samples.size())};
}

void SdlAudio::send(const AudioCommand& command) {
  if (!device_) return;
  if (!queue_.push(command))
    log_.error("sound commands came faster than the device took them; some were dropped");
}

void SdlAudio::play(int source, std::string_view clip, bool loop, float volume) {
  ClipView view;
  if (!clip.empty()) {
    const auto found = find(clip);
    if (!found) return;
    view = *found;
  }
  send({AudioCommand::Kind::Play, source, view, loop ? Looping::Loop : Looping::Once, volume});
}

void SdlAudio::pause(int source) {
  send({AudioCommand::Kind::Pause, source, {}, Looping::Once, 0});
}

void SdlAudio::playOneShot(int source, std::string_view clip, float volume) {
  const auto found = find(clip);
  if (!found) return;
  send({AudioCommand::Kind::PlayOneShot, source, *found, Looping::Once, volume});
}

void SdlAudio::release(int source) {
  send({AudioCommand::Kind::Release, source, {}, Looping::Once, 0});
}

}  // namespace lq::sdl
