/*
 * Turns commands into state changes on a fixed array of voices, and the voices into one clamped
 * signal copied to each channel. A pause or release only marks a playing voice; mix() then fades
 * its level to zero and parks or frees it. Both apply() and mix() change the voices without a
 * lock, so calls to them must not overlap.
 */
#include "backends/sdl/mixer.h"

#include <algorithm>
#include <cmath>

namespace lq::sdl {
namespace {
// clamp would let NaN through, and one NaN level would spoil the whole sum.
float cleanVolume(float v) {
  return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
bool sounding(const auto& v) {
  return v.state != decltype(v.state)::Free;
}
}  // namespace

// The level change per frame: at 48000 Hz a full fade takes about 240 frames. The floor of 1 keeps
// the divisor positive for a zero rate.
Mixer::Mixer(int sampleRate)
    : fadeStep_(1.0f / std::max(1.0f, kFadeSeconds * static_cast<float>(sampleRate))) {}

// A releasing voice is passed over, so a new play gets another voice while the old clip fades out
// beside it.
Mixer::Voice* Mixer::ownVoice(int source) {
  for (auto& v : voices_)
    if (sounding(v) && v.role == Role::Own && v.source == source && v.state != State::Releasing)
      return &v;
  return nullptr;
}

// Null when own clips hold all the voices; the callers then start nothing.
Mixer::Voice* Mixer::freeVoice() {
  for (auto& v : voices_)
    if (v.state == State::Free) return &v;
  // All busy: the oldest one-shot gives way; a source's own clip (the music) never does.
  Voice* oldest = nullptr;
  for (auto& v : voices_)
    if (v.role == Role::OneShot && (!oldest || v.started < oldest->started)) oldest = &v;
  return oldest;
}

void Mixer::start(Voice& v, const AudioCommand& c, Role role) {
  v.state = State::Playing;
  v.role = role;
  v.looping = role == Role::Own ? c.looping : Looping::Once;
  v.source = c.source;
  v.clip = c.clip;
  v.position = 0;
  v.volume = cleanVolume(c.volume);
  v.level = v.volume;  // clips begin at silence themselves
  v.started = ++counter_;
}

// Position and level stay as they are, so the clip goes on where it stopped and fades up from its
// current level.
void Mixer::resume(int source) {
  for (auto& v : voices_)
    if (v.source == source && (v.state == State::Paused || v.state == State::Pausing))
      v.state = State::Playing;
}

void Mixer::apply(const AudioCommand& c) {
  switch (c.kind) {
    case AudioCommand::Kind::Play: {
      resume(c.source);
      if (c.clip.empty()) return;  // nothing of its own: only resume
      Voice* own = ownVoice(c.source);
      // The same clip again keeps its position, and mix() glides to the new volume. Another clip
      // restarts this voice from its first sample.
      if (own && own->clip == c.clip) {
        own->volume = cleanVolume(c.volume);
        own->looping = c.looping;
        return;
      }
      if (!own) own = freeVoice();
      if (own) start(*own, c, Role::Own);
      return;
    }
    case AudioCommand::Kind::Pause:
      for (auto& v : voices_)
        if (v.source == c.source && v.state == State::Playing) v.state = State::Pausing;
      return;
    case AudioCommand::Kind::PlayOneShot:
      if (c.clip.empty()) return;
      if (Voice* v = freeVoice()) start(*v, c, Role::OneShot);
      return;
    case AudioCommand::Kind::Release:
      for (auto& v : voices_) {
        if (v.source != c.source || !sounding(v)) continue;
        // A paused voice is already silent.
        v.state = v.state == State::Paused ? State::Free : State::Releasing;
      }
      return;
  }
}

void Mixer::mix(float* out, std::size_t frames, int channels) {
  const std::size_t stride = static_cast<std::size_t>(std::max(channels, 1));
  for (std::size_t i = 0; i < frames * stride; ++i) out[i] = 0;
  for (auto& v : voices_) {
    if (v.state == State::Free || v.state == State::Paused) continue;
    for (std::size_t i = 0; i < frames; ++i) {
      const bool fadingOut = v.state == State::Pausing || v.state == State::Releasing;
      const float target = fadingOut ? 0.0f : v.volume;
      // min and max stop the step at the target, so the level never overshoots and swings around
      // it.
      if (v.level < target)
        v.level = std::min(target, v.level + fadeStep_);
      else if (v.level > target)
        v.level = std::max(target, v.level - fadeStep_);
      // Tested before a sample is taken, so a paused voice still points at the next one to play.
      if (fadingOut && v.level <= 0) {
        v.state = v.state == State::Pausing ? State::Paused : State::Free;
        break;
      }
      // apply() starts no empty clip and the wrap below keeps position under length, so this read
      // stays in range.
      out[i * stride] += v.clip.samples[v.position] * v.level;
      if (++v.position >= v.clip.length) {
        if (v.looping == Looping::Loop) {
          v.position = 0;
        } else {
          v.state = State::Free;
          break;
        }
      }
    }
  }
  // The sum sits in the first channel only. It is clamped after all voices are added: two at 0.8
  // make 1.6, written as 1.
  for (std::size_t i = 0; i < frames; ++i) {
    const float s = std::clamp(out[i * stride], -1.0f, 1.0f);
    for (std::size_t ch = 0; ch < stride; ++ch) out[i * stride + ch] = s;
  }
}

std::size_t Mixer::activeVoices() const {
  return static_cast<std::size_t>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return sounding(v); }));
}

std::size_t Mixer::playingVoices(int source) const {
  return static_cast<std::size_t>(std::count_if(
      voices_.begin(), voices_.end(),
      [&](const Voice& v) { return v.source == source && v.state == State::Playing; }));
}

}  // namespace lq::sdl
