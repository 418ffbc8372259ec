#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace lq {

// A liveness token. Handlers added with a Lifetime stop running once it dies, so a
// component's handlers on another object's widget end with the component.
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  // A copy is a new life: copying a component must not tie it to the original.
  Lifetime(const Lifetime&) : Lifetime() {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  ~Lifetime() = default;

  void end() { token_.reset(); }
  bool alive() const { return token_ != nullptr; }
  std::weak_ptr<const void> watch() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

// Typed callbacks in the order they were added. A notification runs the handlers that
// were registered when it began: handlers added or removed while it runs take effect
// from the next notification on.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Signal() = default;
  // Copying a widget keeps its authored handlers (added without a lifetime) and drops the
  // ones components wired at run time: those belong to the original's wiring.
  Signal(const Signal& o) { copyAuthored(o); }
  Signal& operator=(const Signal& o) {
    if (this != &o) copyAuthored(o);
    return *this;
  }
  Signal(Signal&&) noexcept = default;
  Signal& operator=(Signal&&) noexcept = default;

  void add(Handler fn) { mutate().push_back({std::move(fn), {}, false}); }
  void add(const Lifetime& owner, Handler fn) {
    mutate().push_back({std::move(fn), owner.watch(), true});
  }
  void removeAll() { slots_.reset(); }
  bool empty() const { return !slots_ || slots_->empty(); }
  std::size_t size() const { return slots_ ? slots_->size() : 0; }

  void emit(Args... args) const {
    // Holding the list keeps it intact whatever the handlers do to this signal.
    const std::shared_ptr<const std::vector<Slot>> snapshot = slots_;
    if (!snapshot) return;
    for (const Slot& s : *snapshot) {
      if (s.tracked && s.owner.expired()) continue;
      s.fn(args...);
    }
  }

 private:
  struct Slot {
    Handler fn;
    std::weak_ptr<const void> owner;
    bool tracked = false;
  };

  void copyAuthored(const Signal& o) {
    slots_.reset();
    if (!o.slots_) return;
    for (const Slot& s : *o.slots_) {
      if (!s.tracked) mutate().push_back(s);
    }
  }

  // Copy on write: a running notification keeps the old list.
  std::vector<Slot>& mutate() {
    auto next = slots_ ? std::make_shared<std::vector<Slot>>(*slots_)
                       : std::make_shared<std::vector<Slot>>();
    std::erase_if(*next, [](const Slot& s) { return s.tracked && s.owner.expired(); });
    slots_ = next;
    return *next;
  }

  std::shared_ptr<std::vector<Slot>> slots_;
};

}  // namespace lq
