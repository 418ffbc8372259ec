#pragma once
#include <functional>
#include <memory>

#include "platform/schedule.h"
#include "platform/signal.h"

namespace lq {

class ScreenObject;
class Runtime;
struct Platform;
class Drawable;

// Behaviour attached to one screen object.
//
// Lifecycle: onCreate() once, in build order, when the component's screen is created (or
// at once when it is added to, or copied into, a live screen); update(dt) every frame
// while the object is shown in the hierarchy and the component is enabled; onDestroy()
// when the object is removed at the end of the frame in which it was destroyed.
// Everything the component started ends with it: its timed sequences and calls stop at
// once, and handlers it added with its lifetime() stop running.
class Component {
 public:
  virtual ~Component() = default;
  Component& operator=(const Component&) = delete;

  ScreenObject& owner() const { return *owner_; }
  Runtime& runtime() const;
  Platform& platform() const;

  virtual void onCreate() {}
  // The base does nothing, and notes that: such a component never needs a frame.
  virtual void update(float /*dt*/) { updatesNothing_ = true; }
  virtual void onDestroy() {}
  // Once a frame after every update, timer and end-of-frame wait, just before the frame is
  // drawn: for parts that show what others changed in the same frame.
  virtual void lateUpdate() { lateUpdatesNothing_ = true; }
  // False once the base lateUpdate() has run: the frame's last looks skip this one.
  bool looksLate() const { return !lateUpdatesNothing_; }
  // Whether the next update() would change nothing by itself, so that a still screen may
  // sleep until input, a timer or the store changes something. A component with an
  // update() of its own needs every frame unless it says otherwise here.
  virtual bool resting() const { return updatesNothing_; }
  // A copy with the same settings, not yet attached to any object.
  virtual std::unique_ptr<Component> clone() const = 0;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }
  // False once the owner has been destroyed (even before the end of that frame).
  bool alive() const;
  const Lifetime& lifetime() const { return lifetime_; }

  // Timed sequences (see schedule.h).
  void startSequence(Sequence s) { timers_.start(std::move(s)); }
  void stopAllSequences() { timers_.stopAll(); }

  // Delayed and repeating calls, by a name of the component's own enum.
  template <CallName E>
  void invoke(E name, float delay, std::function<void()> fn) {
    timers_.invoke(static_cast<int>(name), delay, std::move(fn));
  }
  template <CallName E>
  void invokeRepeating(E name, float first, float interval, std::function<void()> fn) {
    timers_.invokeRepeating(static_cast<int>(name), first, interval, std::move(fn));
  }
  template <CallName E>
  void cancelInvoke(E name) {
    timers_.cancel(static_cast<int>(name));
  }
  void cancelInvoke() { timers_.cancelAll(); }
  template <CallName E>
  bool isInvoking(E name) const {
    return timers_.isInvoking(static_cast<int>(name));
  }

  // Used by the runtime.
  Timers& timers() { return timers_; }
  bool created() const { return created_; }
  void markCreated() { created_ = true; }
  void attach(ScreenObject& o);
  // The component as a drawable, or null: found once, when it is attached, rather than
  // cast for every frame's draw list.
  const Drawable* drawable() const { return drawable_; }
  // The owner was destroyed: handlers and calls stop at once.
  void ownerDestroyed();
  // The owner is removed: sequences are freed.
  void endLife();
  bool ended() const { return ended_; }

 protected:
  Component() = default;
  // Settings are copied; the owner, timers, lifetime and lifecycle state are not.
  Component(const Component& o) : enabled_(o.enabled_) {}

 private:
  ScreenObject* owner_ = nullptr;
  const Drawable* drawable_ = nullptr;
  Timers timers_;
  Lifetime lifetime_;
  bool enabled_ = true;
  bool updatesNothing_ = false;
  bool lateUpdatesNothing_ = false;
  bool created_ = false;
  bool ended_ = false;
};

// Gives a component class its clone() from its copy constructor.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }

 protected:
  using Base::Base;
};

}  // namespace lq
