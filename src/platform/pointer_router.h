#pragma once
#include <memory>

#include "platform/input.h"

namespace lq {

class Runtime;
class Component;
class ScreenObject;

// Turns pointer down/move/up into presses, clicks and drags on widgets. A press that
// moves further than the drag threshold becomes a drag of the nearest handler that
// wants one, and no longer clicks.
class PointerRouter {
 public:
  static constexpr float kDragThreshold = 8.0f;

  void down(Runtime& rt, Vec2 pos);
  void move(Runtime& rt, Vec2 pos);
  void up(Runtime& rt, Vec2 pos);
  // The press was taken away (the browser began a pinch-zoom): a drag ends where it was,
  // a press ends as one released elsewhere, so nothing is tapped.
  void cancel();
  // A wheel turn goes to the nearest handler that wants one over the object under it.
  void wheel(Runtime& rt, const WheelEvent& e);
  bool pressed() const { return pressed_; }

 private:
  struct Target {
    PointerHandler* handler = nullptr;
    std::weak_ptr<const void> life;
    PointerHandler* get() const { return life.expired() ? nullptr : handler; }
  };
  enum class Want { Click, Drag, Wheel };
  static Target findHandler(ScreenObject* hit, Want want);

  bool pressed_ = false;
  bool dragging_ = false;
  Vec2 pressPos_;
  Vec2 lastPos_;
  Target click_;
  Target drag_;
};

}  // namespace lq
