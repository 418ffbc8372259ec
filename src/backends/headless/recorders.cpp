/*
 * Keeps what the game asked of its log, random numbers, audio and adverts, so that a test can
 * query it afterwards. Calls append to a list in order, and the queries filter that list; audio
 * also keeps a playing flag for each source, because the event list alone would have to be
 * replayed to answer that.
 */
#include "backends/headless/recorders.h"

#include <algorithm>
#include <cstdio>

namespace lq::headless {

void RecordingLog::info(std::string_view line) {
  lines_.push_back({false, std::string(line)});
  if (echo) std::fprintf(stderr, "info: %.*s\n", static_cast<int>(line.size()), line.data());
}

void RecordingLog::error(std::string_view line) {
  lines_.push_back({true, std::string(line)});
  if (echo) std::fprintf(stderr, "error: %.*s\n", static_cast<int>(line.size()), line.data());
}

std::vector<std::string> RecordingLog::infos() const {
  std::vector<std::string> out;
  for (const auto& l : lines_) {
    if (!l.error) out.push_back(l.text);
  }
  return out;
}

std::vector<std::string> RecordingLog::errors() const {
  std::vector<std::string> out;
  for (const auto& l : lines_) {
    if (l.error) out.push_back(l.text);
  }
  return out;
}

bool RecordingLog::contains(std::string_view text) const {
  return count(text) > 0;
}

// Matches whole lines, not parts of them: "load" does not count a line "load failed".
std::size_t RecordingLog::count(std::string_view text) const {
  return static_cast<std::size_t>(
      std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; }));
}

std::vector<std::string> RecordingLog::unexpectedErrors() const {
  auto all = errors();
  // Expected errors are matched by number, not by text: the earliest ones are forgiven. With 2
  // expected and 3 logged, only the third is returned.
  if (all.size() <= expectedErrors_) return {};
  return {all.begin() + static_cast<std::ptrdiff_t>(expectedErrors_), all.end()};
}

int ScriptedRandom::range(int lo, int hi) {
  ++calls_;
  // An empty range gives lo and leaves the script untouched, though the call is still counted.
  if (hi <= lo) return lo;
  if (!script_.empty()) {
    const int v = script_.front();
    script_.pop_front();
    // hi is exclusive, so a scripted 9 for range(0, 5) becomes 4. Each scripted value is used
    // once.
    return std::clamp(v, lo, hi - 1);
  }
  return std::uniform_int_distribution<int>(lo, hi - 1)(gen_);
}

void RecordingAudio::play(int source, std::string_view clip, bool loop, float volume) {
  events_.push_back({PlayedSound::Kind::Play, source, std::string(clip), volume, loop});
  state_[source] = true;
}

void RecordingAudio::pause(int source) {
  events_.push_back({PlayedSound::Kind::Pause, source, {}, 0, false});
  state_[source] = false;
}

void RecordingAudio::playOneShot(int source, std::string_view clip, float volume) {
  // A one-shot leaves state_ alone, so it never makes its source count as playing.
  events_.push_back({PlayedSound::Kind::OneShot, source, std::string(clip), volume, false});
}

void RecordingAudio::release(int source) {
  events_.push_back({PlayedSound::Kind::Release, source, {}, 0, false});
  // A released source is forgotten, and playing() then answers false as for one never seen.
  state_.erase(source);
}

std::vector<std::string> RecordingAudio::oneShots() const {
  std::vector<std::string> out;
  for (const auto& e : events_) {
    if (e.kind == PlayedSound::Kind::OneShot) out.push_back(e.clip);
  }
  return out;
}

std::size_t RecordingAudio::oneShotCount(std::string_view clip) const {
  return static_cast<std::size_t>(std::count_if(events_.begin(), events_.end(), [&](const auto& e) {
    return e.kind == PlayedSound::Kind::OneShot && e.clip == clip;
  }));
}

bool RecordingAudio::playing(int source) const {
  auto it = state_.find(source);
  return it != state_.end() && it->second;
}

std::vector<int> RecordingAudio::playingSources() const {
  std::vector<int> out;
  // The map is ordered, so sources come out in ascending number.
  for (const auto& [s, on] : state_) {
    if (on) out.push_back(s);
  }
  return out;
}

std::size_t RecordingAds::count(Request::Kind kind, std::string_view unit) const {
  std::size_t n = 0;
  // An empty unit matches requests for every unit.
  for (const Request& r : requests) n += r.kind == kind && (unit.empty() || r.unit == unit);
  return n;
}

RecordingAds::Request* RecordingAds::last(Request::Kind kind, std::string_view unit) {
  for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
    // The pointer goes into the requests vector, so recording another request may invalidate it;
    // use it before then.
    if (it->kind == kind && (unit.empty() || it->unit == unit)) return &*it;
  }
  return nullptr;
}

}  // namespace lq::headless
