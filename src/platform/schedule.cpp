/*
 * Runs a component's timed work: coroutine sequences that wait for seconds, a frame or its end,
 * and named calls that are delayed or repeat. The frame loop advances the shared frame index,
 * calls tick, then runEndOfFrame, and asks nextDue how long it may sleep. While either pass runs,
 * running_ is above zero and stopping or cancelling only marks entries, so indices and the running
 * coroutine stay valid; sweep removes the marked ones when the pass ends.
 */
#include "platform/schedule.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace lq {

namespace {
std::uint64_t gFrameIndex = 1;
}

std::uint64_t currentFrameIndex() {
  return gFrameIndex;
}
void advanceFrameIndex() {
  ++gFrameIndex;
}

void Sequence::promise_type::unhandled_exception() noexcept {
  // The game is built to report, not throw; an escaping exception is a bug worth a stop.
  std::fputs("lumenquill: exception escaped a timed sequence\n", stderr);
  std::abort();
}

void Timers::start(Sequence s) {
  if (s.done()) return;
  sequences_.push_back(std::move(s));
}

void Timers::stopAll() {
  if (running_ > 0) {
    // A sequence may be the caller: its frame must outlive this call, so only mark.
    for (auto& s : sequences_) {
      // With no wait set, neither tick nor runEndOfFrame picks it up again.
      if (!s.done()) s.promise().wait = Sequence::Wait::None;
    }
    // Counts only what exists now: a sequence started later in the same pass is appended behind
    // these and survives the sweep.
    stopPending_ = sequences_.size();
    return;
  }
  sequences_.clear();
}

void Timers::invoke(int name, float delay, std::function<void()> fn) {
  // The negative interval marks a call that runs once.
  calls_.push_back({name, delay, -1.0f, std::move(fn), false, currentFrameIndex()});
}

void Timers::invokeRepeating(int name, float first, float interval, std::function<void()> fn) {
  calls_.push_back({name, first, interval, std::move(fn), false, currentFrameIndex()});
}

void Timers::cancel(int name) {
  for (auto& c : calls_) {
    if (c.name == name) c.cancelled = true;
  }
  sweep();
}

void Timers::cancelAll() {
  for (auto& c : calls_) c.cancelled = true;
  sweep();
}

bool Timers::isInvoking(int name) const {
  for (const auto& c : calls_) {
    if (!c.cancelled && c.name == name) return true;
  }
  return false;
}

bool Timers::isInvoking() const {
  for (const auto& c : calls_) {
    if (!c.cancelled) return true;
  }
  return false;
}

std::size_t Timers::sequenceCount() const {
  std::size_t n = 0;
  for (const auto& s : sequences_) n += s.done() ? 0 : 1;
  return n;
}

bool Timers::tick(float dt, const std::function<bool()>& alive) {
  const std::uint64_t frame = currentFrameIndex();
  bool ran = false;
  ++running_;
  // Index loops: a step may start new sequences or calls, which grows the vectors.
  for (std::size_t i = 0; i < sequences_.size() && alive(); ++i) {
    if (sequences_[i].done()) continue;
    auto& p = sequences_[i].promise();
    // A sequence suspended in this frame starts counting in the next, so one frame's dt is not
    // charged to a wait that began within it.
    if (p.suspendedFrame >= frame) continue;
    bool due = false;
    if (p.wait == Sequence::Wait::Seconds) {
      p.remaining -= dt;
      due = p.remaining <= 0;
    } else if (p.wait == Sequence::Wait::NextFrame) {
      due = true;
    }
    if (due) {
      // Cleared before resuming, because the sequence may set its next wait while it runs.
      p.wait = Sequence::Wait::None;
      ran = true;
      sequences_[i].resume();
    }
  }
  for (std::size_t i = 0; i < calls_.size() && alive(); ++i) {
    if (calls_[i].cancelled || calls_[i].addedFrame >= frame) continue;
    calls_[i].remaining -= dt;
    if (calls_[i].remaining > 0) continue;
    // The call may add calls; run a copy so the vector can grow under it.
    auto fn = calls_[i].fn;
    if (calls_[i].interval < 0) {
      calls_[i].cancelled = true;
    } else {
      // The overshoot carries over: with interval 0.5 and remaining at -0.1, the next run is due
      // in 0.4. A zero interval adds dt back, so the call comes due again on the next tick.
      calls_[i].remaining += calls_[i].interval > 0 ? calls_[i].interval : dt;
    }
    ran = true;
    fn();
  }
  --running_;
  sweep();
  return ran;
}

bool Timers::runEndOfFrame(const std::function<bool()>& alive) {
  // Indices are gathered first, so a sequence that waits for the end of the frame again once
  // resumed is left for the next frame.
  std::vector<std::size_t> due;
  for (std::size_t i = 0; i < sequences_.size(); ++i) {
    if (!sequences_[i].done() && sequences_[i].promise().wait == Sequence::Wait::EndOfFrame) {
      due.push_back(i);
    }
  }
  if (due.empty()) return false;
  ++running_;
  for (std::size_t i : due) {
    if (!alive()) break;
    auto& p = sequences_[i].promise();
    if (p.wait != Sequence::Wait::EndOfFrame) continue;  // stopped meanwhile
    p.wait = Sequence::Wait::None;
    sequences_[i].resume();
  }
  --running_;
  sweep();
  return true;
}

float Timers::nextDue() const {
  float due = std::numeric_limits<float>::infinity();
  for (const auto& s : sequences_) {
    if (s.done()) continue;
    const auto& p = s.promise();
    if (p.wait == Sequence::Wait::Seconds) {
      due = std::min(due, std::max(0.0f, p.remaining));
    } else if (p.wait != Sequence::Wait::None) {
      // A wait for a frame or its end needs the next step at once.
      return 0;
    }
  }
  for (const auto& c : calls_) {
    if (!c.cancelled) due = std::min(due, std::max(0.0f, c.remaining));
  }
  return due;
}

void Timers::sweep() {
  if (running_ > 0) return;
  if (stopPending_ > 0) {
    sequences_.erase(sequences_.begin(),
                     sequences_.begin() + static_cast<std::ptrdiff_t>(stopPending_));
    stopPending_ = 0;
  }
  std::erase_if(sequences_, [](const Sequence& s) { return s.done(); });
  std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace lq
