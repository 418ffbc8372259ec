#pragma once
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/coro.h"

namespace lq {

// A timed sequence: a coroutine a component starts with startSequence(). It runs at once
// up to its first wait, then is resumed by the frame loop:
//   co_await waitSeconds(s)  - once s seconds of frame time have passed (counted from the
//                              next frame on, so waitSeconds(0) also yields one frame)
//   co_await endOfFrame()    - at the end of the current frame, after the physics step
//   co_await nextFrame()     - in the next frame's sequence phase
// A sequence belongs to its component and is destroyed with it, never resumed after.
class Sequence {
 public:
  enum class Wait : std::uint8_t { None, Seconds, EndOfFrame, NextFrame };

  struct promise_type {
    Wait wait = Wait::None;
    float remaining = 0;
    std::uint64_t suspendedFrame = 0;

    Sequence get_return_object() {
      return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_never initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  promise_type& promise() const { return handle_.promise(); }
  // On a copy: libc++'s resume() is not const.
  void resume() const {
    Handle h = handle_;
    h.resume();
  }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_{};
};

// The frame counter the awaiters stamp; the frame loop advances it.
std::uint64_t currentFrameIndex();
void advanceFrameIndex();

struct WaitSecondsAwaiter {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait = Sequence::Wait::Seconds;
    h.promise().remaining = seconds;
    h.promise().suspendedFrame = currentFrameIndex();
  }
  void await_resume() const noexcept {}
};

struct SimpleWaitAwaiter {
  Sequence::Wait kind;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait = kind;
    h.promise().suspendedFrame = currentFrameIndex();
  }
  void await_resume() const noexcept {}
};

inline WaitSecondsAwaiter waitSeconds(float s) {
  return {s};
}
inline SimpleWaitAwaiter endOfFrame() {
  return {Sequence::Wait::EndOfFrame};
}
inline SimpleWaitAwaiter nextFrame() {
  return {Sequence::Wait::NextFrame};
}

// Names of delayed and repeating calls are a component's own enum values.
template <class E>
concept CallName = std::is_enum_v<E>;

// The sequences and delayed/repeating calls of one component.
class Timers {
 public:
  void start(Sequence s);
  void stopAll();

  void invoke(int name, float delay, std::function<void()> fn);
  void invokeRepeating(int name, float first, float interval, std::function<void()> fn);
  void cancel(int name);
  void cancelAll();
  bool isInvoking(int name) const;
  bool isInvoking() const;

  std::size_t sequenceCount() const;
  // Nothing started and nothing waiting: the frame loop passes such timers by.
  bool empty() const { return sequences_.empty() && calls_.empty(); }
  // Seconds of frame time until a sequence or call is due: 0 when one waits for a frame
  // (or the frame's end), infinity when nothing is waiting at all.
  float nextDue() const;

  // Frame loop: resume sequences waiting on time or the next frame, then run due calls.
  // `alive` is checked after every step: a component destroyed by one of its own steps
  // runs nothing more. Both say whether anything ran.
  bool tick(float dt, const std::function<bool()>& alive);
  bool runEndOfFrame(const std::function<bool()>& alive);

 private:
  struct Call {
    int name;
    float remaining;
    float interval;  // < 0: once
    std::function<void()> fn;
    bool cancelled = false;
    std::uint64_t addedFrame;
  };
  void sweep();

  std::vector<Sequence> sequences_;
  std::vector<Call> calls_;
  int running_ = 0;              // depth of tick(): removals wait until it ends
  std::size_t stopPending_ = 0;  // sequences to drop at the next sweep
};

}  // namespace lq
