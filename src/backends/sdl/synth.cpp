#include "backends/sdl/synth.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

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

// One note being added into a clip, a run of samples at a time: the same sums in the same
// order as adding it in one go, so a clip made in slices is the clip made whole.
class NoteRun {
 public:
  NoteRun(std::size_t size, double start, const Note& note, Wrap wrap)
      : note_(note), wrap_(wrap), size_(size) {
    // A loop may start a note before its beginning (the pad that swells into the first
    // chord): that part lands at the end.
    const auto signedFirst = static_cast<long long>(std::llround(start * kRate));
    const auto length = static_cast<long long>(size);
    if (length == 0 || (wrap == Wrap::Clip && signedFirst < 0)) {
      partial_ = note_.partials.size();
      return;
    }
    first_ = static_cast<std::size_t>(
        wrap == Wrap::Loop ? ((signedFirst % length) + length) % length : signedFirst);
    count_ = samplesFor(note.length);
    attack_ = std::max<std::size_t>(1, samplesFor(note.attack));
    release_ = std::max<std::size_t>(1, std::min(samplesFor(note.release), count_ / 2));
    beginPartial();
  }

  bool finished() const { return partial_ >= note_.partials.size(); }

  // Adds at most `budget` more samples into `out`; returns how many steps it took.
  std::size_t run(std::vector<float>& out, std::size_t budget) {
    std::size_t used = 0;
    while (!finished() && used < budget) {
      // Locals, so the loop keeps its state in registers.
      SineOsc osc = *osc_;
      double decay = decay_;
      std::size_t i = i_;
      std::size_t at = at_;
      const std::size_t end = i + std::min(count_ - i, budget - used);
      const double fall = fall_;
      bool cut = false;
      for (; i < end; ++i, ++at) {
        if (at >= size_) {
          if (wrap_ == Wrap::Clip) {
            cut = true;
            break;
          }
          at = 0;
        }
        double env = decay;
        if (i < attack_) env *= static_cast<double>(i) / static_cast<double>(attack_);
        if (count_ - i < release_)
          env *= static_cast<double>(count_ - i) / static_cast<double>(release_);
        out[at] += static_cast<float>(env * osc.next());
        decay *= fall;
      }
      used += i - i_;
      *osc_ = osc;
      decay_ = decay;
      i_ = i;
      at_ = at;
      if (cut || i_ >= count_) {
        ++partial_;
        beginPartial();
      }
    }
    return std::max<std::size_t>(used, 1);
  }

 private:
  // Starts the next partial that sounds.
  void beginPartial() {
    while (partial_ < note_.partials.size() && note_.partials[partial_].second <= 0) ++partial_;
    if (finished()) return;
    const auto [ratio, level] = note_.partials[partial_];
    osc_.emplace(note_.frequency * ratio);
    // Higher partials die sooner, as on a real string or bell. The decay is a running
    // product rather than exp() per sample: the music has millions of these steps.
    fall_ = std::exp(-1.0 / (note_.decay / ratio * kRate));
    decay_ = note_.level * level;
    i_ = 0;
    at_ = first_;
  }

  Note note_;
  Wrap wrap_;
  std::size_t size_;
  std::size_t first_ = 0, count_ = 0, attack_ = 1, release_ = 1;
  std::size_t partial_ = 0, i_ = 0, at_ = 0;
  std::optional<SineOsc> osc_;
  double fall_ = 0, decay_ = 0;
};

// What a clip made of notes is: its length, its notes in the order they are summed, and
// how it is finished.
struct Placed {
  double start;
  Note note;
  Wrap wrap;
};

struct Plan {
  explicit Plan(std::size_t samples) : length(samples) {}
  // A short cue made and finished in one go (noise, glides, a plucked string).
  explicit Plan(std::vector<float> (*make)()) : made(make) {}
  std::size_t length = 0;
  std::vector<Placed> notes;
  std::vector<float> (*made)() = nullptr;
  double peak = 0;
  std::optional<double> fadeSeconds;  // none for the loop: a fade would put a dip in it
};

void addNote(Plan& plan, double start, const Note& note, Wrap wrap = Wrap::Clip) {
  plan.notes.push_back({start, note, wrap});
}

void finish(Plan& plan, double peak, double fadeSeconds = 0.01) {
  plan.peak = peak;
  plan.fadeSeconds = fadeSeconds;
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

Plan returnButton() {
  Plan out(samplesFor(0.22));
  addNote(out, 0.0, {noteHz(76), 0.5, 0.003, 0.05, 0.1});
  addNote(out, 0.07, {noteHz(71), 0.5, 0.003, 0.06, 0.15});
  finish(out, 0.45);
  return out;
}

Plan levelSelect() {
  Plan out(samplesFor(0.42));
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

Plan hint() {
  Plan out(samplesFor(0.95));
  const int notes[] = {88, 92, 95};  // E, G sharp, B: bright but not shrill
  for (int i = 0; i < 3; ++i) addNote(out, 0.09 * i, chime(notes[i], 0.4, 0.22, 0.95 - 0.09 * i));
  finish(out, 0.4, 0.05);
  return out;
}

Plan playIntro() {
  const double length = 2.0;
  Plan out(samplesFor(length));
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
Plan completed() {
  const double length = 1.4;
  Plan out(samplesFor(length));
  const int notes[] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i) addNote(out, 0.11 * i, chime(notes[i], 0.4, 0.45, length - 0.11 * i));
  finish(out, 0.45, 0.15);
  return out;
}

// Coins paid: a quick run of small high bells over the solve's chord, done within a
// second so it ends with the count on the balance.
Plan reward() {
  const double length = 0.9;
  Plan out(samplesFor(length));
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
Plan music() {
  Plan out(samplesFor(kMusicSeconds));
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
  out.peak = 0.35;
  return out;
}

std::optional<Plan> planOf(std::string_view name) {
  if (name == "ButtonPressed") return Plan(buttonPressed);
  if (name == "swipe") return Plan(swipe);
  if (name == "returnButton") return returnButton();
  if (name == "playIntro") return playIntro();
  if (name == "clear") return Plan(clear);
  if (name == "levelSelect") return levelSelect();
  if (name == "hint") return hint();
  if (name == "completed") return completed();
  if (name == "keyLetter") return Plan(keyLetter);
  if (name == "reward") return reward();
  if (name == kMusicClip) return music();
  return std::nullopt;
}

}  // namespace

// The notes are summed one after another, as whole; the float buffer is kept to the
// end, since the peak that scales it is known only once every note is in.
struct ClipSynth::Work {
  enum class Phase { Clear, Notes, Peak, Scale, Done };
  // The buffer is zeroed in slices too: the first touch of the music's 4 MB is itself a
  // long task on a slow phone.
  explicit Work(Plan p) : plan(std::move(p)) { out.reserve(plan.length); }
  Plan plan;
  std::vector<float> out;
  Phase phase = Phase::Clear;
  std::size_t note = 0;
  std::optional<NoteRun> run;
  std::size_t at = 0;
  float highest = 0;
};

ClipSynth::ClipSynth(std::string_view name, std::unique_ptr<Work> work)
    : name_(name), work_(std::move(work)) {}
ClipSynth::ClipSynth(ClipSynth&&) noexcept = default;
ClipSynth& ClipSynth::operator=(ClipSynth&&) noexcept = default;
ClipSynth::~ClipSynth() = default;

std::optional<ClipSynth> ClipSynth::start(std::string_view name) {
  auto plan = planOf(name);
  if (!plan) return std::nullopt;
  // The name kept is the table's own, which outlives the caller's.
  const auto cue = std::find(kCueClips.begin(), kCueClips.end(), name);
  return ClipSynth(cue != kCueClips.end() ? *cue : kMusicClip,
                   std::make_unique<Work>(std::move(*plan)));
}

bool ClipSynth::step(std::size_t budget) {
  Work& w = *work_;
  using Phase = Work::Phase;
  std::size_t left = std::max<std::size_t>(budget, 1);
  while (w.phase != Phase::Done && left > 0) {
    switch (w.phase) {
      case Phase::Clear: {
        if (w.plan.made) {
          w.out = w.plan.made();
          left -= std::min(left, w.out.size());
          w.phase = Phase::Done;
          break;
        }
        const std::size_t more = std::min(w.plan.length - w.out.size(), left);
        w.out.resize(w.out.size() + more);
        left -= more;
        if (w.out.size() == w.plan.length) w.phase = Phase::Notes;
        break;
      }
      case Phase::Notes:
        if (!w.run) {
          if (w.note == w.plan.notes.size()) {
            w.phase = Phase::Peak;
            break;
          }
          const Placed& p = w.plan.notes[w.note];
          w.run.emplace(w.out.size(), p.start, p.note, p.wrap);
        }
        left -= std::min(left, w.run->run(w.out, left));
        if (w.run->finished()) {
          w.run.reset();
          ++w.note;
        }
        break;
      case Phase::Peak: {
        const std::size_t end = w.at + std::min(w.out.size() - w.at, left);
        for (std::size_t i = w.at; i < end; ++i)
          w.highest = std::max(w.highest, std::abs(w.out[i]));
        left -= end - w.at;
        w.at = end;
        if (w.at == w.out.size()) {
          w.at = 0;
          w.phase = Phase::Scale;
        }
        break;
      }
      case Phase::Scale: {
        const std::size_t end =
            w.highest > 0 ? w.at + std::min(w.out.size() - w.at, left) : w.out.size();
        if (w.highest > 0) {
          const float gain = static_cast<float>(w.plan.peak) / w.highest;
          for (std::size_t i = w.at; i < end; ++i) w.out[i] *= gain;
          left -= end - w.at;
        }
        w.at = end;
        if (w.at < w.out.size()) break;
        if (w.plan.fadeSeconds) {  // a cue's tail: a few thousand samples at most
          auto& out = w.out;
          const std::size_t fade = std::min(out.size(), samplesFor(*w.plan.fadeSeconds));
          for (std::size_t i = 0; i < fade; ++i)
            out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
          if (!out.empty()) out.front() = 0;
        }
        w.phase = Phase::Done;
        break;
      }
      case Phase::Done:
        break;
    }
  }
  return w.phase != Phase::Done;
}

bool ClipSynth::done() const {
  return work_->phase == Work::Phase::Done;
}

std::vector<float> ClipSynth::take() {
  return std::move(work_->out);
}

bool isKnownClip(std::string_view name) {
  return name == kMusicClip ||
         std::find(kCueClips.begin(), kCueClips.end(), name) != kCueClips.end();
}

std::optional<std::vector<float>> synthesiseClip(std::string_view name) {
  auto synth = ClipSynth::start(name);
  if (!synth) return std::nullopt;
  while (synth->step(std::numeric_limits<std::size_t>::max())) {
  }
  return synth->take();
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
