#include "backends/sdl/sdl_audio.h"

#include <fmt/format.h>

#include "backends/sdl/synth.h"

namespace lq::sdl {
namespace {
ClipView viewOf(const std::vector<float>& samples) {
  return {samples.data(), static_cast<std::uint32_t>(samples.size())};
}
}  // namespace

SdlAudio::SdlAudio(Log& log, SoundStart when) : log_(log) {
  if (when == SoundStart::Now) start();
}

void SdlAudio::start() {
  if (startTried_) return;
  startTried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    sayWhatWasTried(SDL_GetError());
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
    sayWhatWasTried(SDL_GetError());
    return;
  }
  for (const std::string& line : alsa_.take()) log_.info(line);
  channels_ = have.channels;
  // The cues exist before the callback first runs (the device opens paused) and never
  // change afterwards, so the callback may read them without a lock.
  mixer_ = std::make_unique<Mixer>(kSampleRate);
  SDL_PauseAudioDevice(device_, 0);
  // The sounds are made beside the start-up, cues first: the first cue asked for waits
  // for them (a few milliseconds at most), the music loop is played once it exists.
  std::promise<void> cuesMade;
  cuesReady_ = cuesMade.get_future().share();
  musicMaker_ = std::thread([this, made = std::move(cuesMade)]() mutable {
    for (auto name : kCueClips)
      cues_.emplace(std::string(name), synthesiseClip(name).value_or(std::vector<float>{}));
    made.set_value();
    makeMusic();
  });
}

void SdlAudio::sayWhatWasTried(const std::string& why) {
  for (const std::string& line : alsa_.take()) log_.info(line);
  std::string tried;
  if (const char* asked = SDL_getenv("SDL_AUDIODRIVER"); asked && *asked) {
    tried = fmt::format("SDL_AUDIODRIVER={}", asked);
  } else {
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
      tried += fmt::format("{}{}", i ? ", " : "", SDL_GetAudioDriver(i));
  }
  log_.info(fmt::format("sound drivers tried: {}", tried.empty() ? "none built in" : tried));
  log_.info(fmt::format("no sound device ({}); the game runs silent", why));
}

void SdlAudio::stopForExit() {
  // Pausing waits for a callback that is running and keeps later ones from running, so
  // the mixer and clips may go; the open device is the process's to end.
  if (device_ != 0) SDL_PauseAudioDevice(device_, 1);
  leftToExit_ = true;
}

SdlAudio::~SdlAudio() {
  if (musicMaker_.joinable()) musicMaker_.join();
  if (leftToExit_) return;
  // Closing waits for the callback to finish, so the clips and the mixer outlive it.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::makeMusic() {
  std::vector<float> samples = synthesiseClip(kMusicClip).value_or(std::vector<float>{});
  const std::lock_guard lock(producerLock_);
  music_ = std::move(samples);
  musicReady_ = true;
  for (const auto& [source, pending] : pendingMusic_) {
    send({AudioCommand::Kind::Play, source, viewOf(music_), pending.looping, pending.volume});
    if (pending.paused) send({AudioCommand::Kind::Pause, source, {}, Looping::Once, 0});
  }
  pendingMusic_.clear();
}

void SdlAudio::waitForMusic() {
  if (musicMaker_.joinable()) musicMaker_.join();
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
  cuesReady_.wait();
  const auto it = cues_.find(std::string(clip));
  if (it == cues_.end()) return std::nullopt;
  return viewOf(it->second);
}

bool SdlAudio::send(const AudioCommand& command) {
  return queue_.push(command);
}

void SdlAudio::sendOrSay(const AudioCommand& command) {
  if (!send(command))
    log_.error("sound commands came faster than the device took them; some were dropped");
}

void SdlAudio::play(int source, std::string_view clip, bool loop, float volume) {
  const Looping looping = loop ? Looping::Loop : Looping::Once;
  if (clip == kMusicClip) {
    if (startTried_ && !device_) return;
    const std::lock_guard lock(producerLock_);
    if (!musicReady_) {
      pendingMusic_[source] = {looping, volume};
      return;
    }
    sendOrSay({AudioCommand::Kind::Play, source, viewOf(music_), looping, volume});
    return;
  }
  ClipView view;
  if (!clip.empty()) {
    const auto found = find(clip);
    if (!found) return;
    view = *found;
  }
  if (startTried_ && !device_) return;
  const std::lock_guard lock(producerLock_);
  if (!clip.empty()) {
    pendingMusic_.erase(source);  // another clip of its own replaces it
  } else if (auto it = pendingMusic_.find(source); it != pendingMusic_.end()) {
    it->second.paused = false;  // a resume reaches a loop still being made
  }
  if (device_) sendOrSay({AudioCommand::Kind::Play, source, view, looping, volume});
}

void SdlAudio::pause(int source) {
  if (startTried_ && !device_) return;
  const std::lock_guard lock(producerLock_);
  if (auto it = pendingMusic_.find(source); it != pendingMusic_.end()) it->second.paused = true;
  if (device_) sendOrSay({AudioCommand::Kind::Pause, source, {}, Looping::Once, 0});
}

void SdlAudio::playOneShot(int source, std::string_view clip, float volume) {
  std::optional<ClipView> found;
  if (clip == kMusicClip) {
    // The whole loop as a one-shot is odd but allowed; before it exists it is skipped.
    if (!device_) return;
    const std::lock_guard lock(producerLock_);
    if (musicReady_)
      sendOrSay({AudioCommand::Kind::PlayOneShot, source, viewOf(music_), Looping::Once, volume});
    return;
  }
  found = find(clip);
  if (!found) return;
  const std::lock_guard lock(producerLock_);
  sendOrSay({AudioCommand::Kind::PlayOneShot, source, *found, Looping::Once, volume});
}

void SdlAudio::release(int source) {
  if (startTried_ && !device_) return;
  const std::lock_guard lock(producerLock_);
  pendingMusic_.erase(source);
  if (device_) sendOrSay({AudioCommand::Kind::Release, source, {}, Looping::Once, 0});
}

}  // namespace lq::sdl
