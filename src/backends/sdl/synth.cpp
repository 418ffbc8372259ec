#include "backends/sdl/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lq::sdl {
namespace {

constexpr double kRate = kSampleRate;
constexpr double kTwoPi = 2 * std::numbers::pi;

std::size_t samplesFor(double seconds) {
  return static_cast<std::size_t>(seconds * kRate + 0.5);
}

// A sine by rotation instead of std::sin per sample: the music loop has tens of
// millions of oscillator steps and this keeps start-up quick.
class SineOsc {
 public:
  SineOsc(double frequency, double phase = 0)
      : c_(std::cos(phase)),
        s_(std::sin(phase)),
        cw_(std::cos(kTwoPi * frequency / kRate)),
        sw_(std::sin(kTwoPi * frequency / kRate)) {}
  double next() {
    const double out = s_;
    const double c = c_ * cw_ - s_ * sw_;
    s_ = s_ * cw_ + c_ * sw_;
    c_ = c;
    if (++steps_ == 4096) {  // keep the amplitude from drifting
      steps_ = 0;
      const double norm = 1.0 / std::sqrt(c_ * c_ + s_ * s_);
      c_ *= norm;
      s_ *= norm;
    }
    return out;
  }

 private:
  double c_, s_, cw_, sw_;
  int steps_ = 0;
};

// Deterministic noise: the same clip every run.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};

// A struck note: partials (frequency ratio, level) under a soft attack and an
// exponential decay.
struct Note {
  double frequency = 440;
  double level = 0.5;
  double attack = 0.004;
  double decay = 0.3;     // time constant in seconds
  double length = 1.0;    // how long it sounds before the tail is cut
  double release = 0.03;  // fade at the end of `length`, so the cut is silent
  std::array<std::pair<double, double>, 3> partials{{{1.0, 1.0}, {2.0, 0.25}, {3.0, 0.06}}};
};

enum class Wrap { Clip, Loop };

void addNote(std::vector<float>& out, double start, const Note& note, Wrap wrap = Wrap::Clip) {
  // A loop may start a note before its beginning (the pad that swells into the first
  // chord): that part lands at the end.
  const auto signedFirst = static_cast<long long>(std::llround(start * kRate));
  const auto size = static_cast<long long>(out.size());
  if (size == 0 || (wrap == Wrap::Clip && signedFirst < 0)) return;
  const std::size_t first = static_cast<std::size_t>(
      wrap == Wrap::Loop ? ((signedFirst % size) + size) % size : signedFirst);
  const std::size_t count = samplesFor(note.length);
  const std::size_t attack = std::max<std::size_t>(1, samplesFor(note.attack));
  const std::size_t release =
      std::max<std::size_t>(1, std::min(samplesFor(note.release), count / 2));
  for (const auto& [ratio, level] : note.partials) {
    if (level <= 0) continue;
    SineOsc osc(note.frequency * ratio);
    // Higher partials die sooner, as on a real string or bell. The decay is a running
    // product rather than exp() per sample: the music has millions of these steps.
    const double fall = std::exp(-1.0 / (note.decay / ratio * kRate));
    double decay = note.level * level;
    std::size_t at = first;
    for (std::size_t i = 0; i < count; ++i, ++at) {
      if (at >= out.size()) {
        if (wrap == Wrap::Clip) break;
        at = 0;
      }
      double env = decay;
      if (i < attack) env *= static_cast<double>(i) / static_cast<double>(attack);
      if (count - i < release) env *= static_cast<double>(count - i) / static_cast<double>(release);
      out[at] += static_cast<float>(env * osc.next());
      decay *= fall;
    }
  }
}

// Scales to the given peak and fades the last milliseconds to silence.
void finish(std::vector<float>& out, double peak, double fadeSeconds = 0.01) {
  float highest = 0;
  for (float v : out) highest = std::max(highest, std::abs(v));
  if (highest > 0) {
    const float gain = static_cast<float>(peak) / highest;
    for (float& v : out) v *= gain;
  }
  const std::size_t fade = std::min(out.size(), samplesFor(fadeSeconds));
  for (std::size_t i = 0; i < fade; ++i)
    out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  if (!out.empty()) out.front() = 0;
}

double noteHz(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A tone gliding from one pitch down to another with a breath of smoothed noise under
// it, each fading on its own.
struct Glide {
  double length;
  double fromHz;
  double toHz;
  double glideTime;  // time constant of the fall in pitch
  double toneDecay;
  double noiseLevel;
  double noiseDecay;
  double smoothing;  // 0..1: lower is a darker noise
  double attack;
  std::uint32_t seed;
};

std::vector<float> glide(const Glide& g) {
  std::vector<float> out(samplesFor(g.length));
  Noise noise(g.seed);
  double low = 0;
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    phase += kTwoPi * (g.toHz + (g.fromHz - g.toHz) * std::exp(-t / g.glideTime)) / kRate;
    low += g.smoothing * (noise.next() - low);
    const double attack = std::min(1.0, t / g.attack);
    out[i] = static_cast<float>(attack * (std::sin(phase) * std::exp(-t / g.toneDecay) +
                                          g.noiseLevel * low * std::exp(-t / g.noiseDecay)));
  }
  return out;
}

// A muted click: a short falling blip.
std::vector<float> buttonPressed() {
  std::vector<float> out = glide({0.06, 1200, 700, 0.01, 0.012, 0.6, 0.004, 0.12, 0.0015, 7});
  finish(out, 0.45);
  return out;
}

// Air moving past: noise through a band-pass whose centre rises.
std::vector<float> swipe() {
  const double length = 0.28;
  std::vector<float> out(samplesFor(length));
  Noise noise(11);
  double lowState = 0;
  double bandState = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double centre = 450 + 1800 * (t / length);
    const double f = 2 * std::sin(std::numbers::pi * centre / kRate);
    const double q = 0.35;
    const double high = noise.next() - lowState - q * bandState;
    bandState += f * high;
    lowState += f * bandState;
    const double env = std::pow(std::sin(std::numbers::pi * t / length), 2);
    out[i] = static_cast<float>(env * bandState);
  }
  finish(out, 0.32);
  return out;
}

std::vector<float> returnButton() {
  std::vector<float> out(samplesFor(0.22));
  addNote(out, 0.0, {noteHz(76), 0.5, 0.003, 0.05, 0.1});
  addNote(out, 0.07, {noteHz(71), 0.5, 0.003, 0.06, 0.15});
  finish(out, 0.45);
  return out;
}

std::vector<float> levelSelect() {
  std::vector<float> out(samplesFor(0.42));
  addNote(out, 0.0, {noteHz(79), 0.5, 0.003, 0.09, 0.2});
  addNote(out, 0.09, {noteHz(86), 0.5, 0.003, 0.12, 0.33});
  finish(out, 0.45);
  return out;
}

// A soft falling brush.
std::vector<float> clear() {
  std::vector<float> out = glide({0.5, 900, 350, 0.15, 0.16, 1.5, 0.16, 0.05, 0.01, 23});
  finish(out, 0.4, 0.04);
  return out;
}

Note chime(int midi, double level, double decay, double length) {
  Note n{noteHz(midi), level, 0.006, decay, length};
  n.partials = {{{1.0, 1.0}, {2.0, 0.2}, {2.76, 0.08}}};
  return n;
}

std::vector<float> hint() {
  std::vector<float> out(samplesFor(0.95));
  const int notes[] = {88, 92, 95};  // E, G sharp, B: bright but not shrill
  for (int i = 0; i < 3; ++i) addNote(out, 0.09 * i, chime(notes[i], 0.4, 0.22, 0.95 - 0.09 * i));
  finish(out, 0.4, 0.05);
  return out;
}

std::vector<float> playIntro() {
  const double length = 2.0;
  std::vector<float> out(samplesFor(length));
  // A low fifth swelling underneath the arpeggio.
  for (int midi : {48, 55}) {
    Note pad{noteHz(midi), 0.18, 0.5, 1.2, length, 0.5};
    pad.partials = {{{1.0, 1.0}, {2.0, 0.1}, {3.0, 0.0}}};
    addNote(out, 0.0, pad);
  }
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) addNote(out, 0.15 * i, chime(notes[i], 0.45, 0.7, length - 0.15 * i));
  finish(out, 0.45, 0.1);
  return out;
}

// Rings out within the solve's celebration (1.5 s), under the reward cue that follows it.
std::vector<float> completed() {
  const double length = 1.4;
  std::vector<float> out(samplesFor(length));
  const int notes[] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i) addNote(out, 0.11 * i, chime(notes[i], 0.4, 0.45, length - 0.11 * i));
  finish(out, 0.45, 0.15);
  return out;
}

// Coins paid: a quick run of small high bells over the solve's chord, done within a
// second so it ends with the count on the balance.
std::vector<float> reward() {
  const double length = 0.9;
  std::vector<float> out(samplesFor(length));
  const int notes[] = {91, 96, 100, 103, 108};  // G, C, E, G, C: the completed chord, higher
  for (int i = 0; i < 5; ++i) {
    const double at = 0.06 * i;
    Note bell{noteHz(notes[i]), i == 4 ? 0.4 : 0.3, 0.003, 0.16, length - at, 0.05};
    bell.partials = {{{1.0, 1.0}, {2.0, 0.12}, {3.0, 0.03}}};
    addNote(out, at, bell);
  }
  finish(out, 0.35, 0.05);
  return out;
}

// A plucked string: a burst of soft noise circulating in a delay line that loses its
// brightness a little each pass.
std::vector<float> keyLetter() {
  std::vector<float> out(samplesFor(0.26));
  const double freq = noteHz(74);
  const std::size_t period = static_cast<std::size_t>(kRate / freq);
  std::vector<double> line(period);
  Noise noise(5);
  double low = 0;
  for (double& v : line) {
    low += 0.5 * (noise.next() - low);  // a darker burst plucks more gently
    v = low;
  }
  std::size_t at = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double here = line[at];
    const double next = line[(at + 1) % period];
    line[at] = 0.496 * (here + next);
    at = (at + 1) % period;
    const double t = static_cast<double>(i) / kRate;
    out[i] = static_cast<float>(here * std::min(1.0, t / 0.002));
  }
  finish(out, 0.4, 0.05);
  return out;
}

// A slow pad of four chords with a quiet arpeggio over it. Everything that rings past
// the end is folded back onto the start, so the loop has no seam.
std::vector<float> music() {
  std::vector<float> out(samplesFor(kMusicSeconds));
  const double chordSeconds = kMusicSeconds / 4;
  const int chords[4][4] = {
      {48, 55, 64, 71},  // C major seventh
      {45, 52, 60, 67},  // A minor seventh
      {41, 48, 57, 64},  // F major seventh
      {43, 50, 59, 69},  // G with the ninth
  };
  for (int c = 0; c < 4; ++c) {
    const double start = c * chordSeconds;
    for (int v = 0; v < 4; ++v) {
      // Two slightly detuned voices per note give the pad its slow shimmer.
      for (double detune : {0.9985, 1.0015}) {
        Note pad{noteHz(chords[c][v]) * detune,
                 v == 0 ? 0.13 : 0.09,
                 1.8,
                 60.0,
                 chordSeconds + 2.5,
                 2.5};
        pad.partials = {{{1.0, 1.0}, {2.0, 0.12}, {3.0, 0.0}}};
        addNote(out, start - 1.0, pad, Wrap::Loop);
      }
    }
    // Eight notes rising and falling through the chord, an octave up.
    const int pattern[8] = {1, 2, 3, 2, 3, 1, 2, 0};
    for (int step = 0; step < 8; ++step) {
      const int midi = chords[c][pattern[step]] + 12;
      Note pluck{noteHz(midi), step % 2 == 0 ? 0.11 : 0.08, 0.01, 0.9, 2.4, 0.3};
      pluck.partials = {{{1.0, 1.0}, {2.0, 0.15}, {3.0, 0.0}}};
      addNote(out, start + step * chordSeconds / 8, pluck, Wrap::Loop);
    }
  }
  // Peak scaling only: a fade at the end would put a dip in the loop.
  float highest = 0;
  for (float v : out) highest = std::max(highest, std::abs(v));
  if (highest > 0)
    for (float& v : out) v *= 0.35f / highest;
  return out;
}

}  // namespace

bool isKnownClip(std::string_view name) {
  return name == kMusicClip ||
         std::find(kCueClips.begin(), kCueClips.end(), name) != kCueClips.end();
}

std::optional<std::vector<float>> synthesiseClip(std::string_view name) {
  if (name == "ButtonPressed") return buttonPressed();
  if (name == "swipe") return swipe();
  if (name == "returnButton") return returnButton();
  if (name == "playIntro") return playIntro();
  if (name == "clear") return clear();
  if (name == "levelSelect") return levelSelect();
  if (name == "hint") return hint();
  if (name == "completed") return completed();
  if (name == "keyLetter") return keyLetter();
  if (name == "reward") return reward();
  if (name == kMusicClip) return music();
  return std::nullopt;
}

std::vector<std::int16_t> toInt16(std::span<const float> samples) {
  std::vector<std::int16_t> out(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float v = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
    out[i] = static_cast<std::int16_t>(std::lround(v * 32767.0f));
  }
  return out;
}

}  // namespace lq::sdl
