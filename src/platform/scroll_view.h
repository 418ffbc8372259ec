#pragma once
#include "platform/component.h"
#include "platform/input.h"

namespace lq {

class ScreenObject;

// A window onto taller content: its object's rect is the window, `content` (a child) the
// page that moves in it. A drag anywhere in the window moves the page with the finger, a
// wheel notch moves it `wheelStep`; the page's top edge stays between the window's top and
// the point where the page's end meets the window's bottom. The page ends where the lowest
// of its rect and its shown children's rects ends. The window blocks the pointer, so drags
// that start on text (which takes no taps) still reach it; buttons drawn over it keep
// their taps.
class ScrollView : public ComponentOf<ScrollView>, public PointerHandler, public PointerBlocker {
 public:
  ScreenObject* content = nullptr;
  float wheelStep = 48;
  float endPadding = 16;  // room under the page's end

  bool wantsDrag() const override { return true; }
  bool wantsWheel() const override { return true; }
  bool blocksPointer() const override { return true; }
  // The finger's move is in canvas units; the page moves as far on screen, at any scale.
  void onDrag(const PointerEvent& e) override;
  void onWheel(const WheelEvent& e) override { scrollBy(-e.delta.y * wheelStep); }
  void update(float dt) override;
  bool resting() const override { return true; }  // follows the page's size

  // How far the page is scrolled from its top, and how far it can go.
  float offset() const { return offset_; }
  float maxOffset() const;
  // From the page's top edge to its lowest part.
  float contentHeight() const;
  void scrollBy(float dy);
  void scrollTo(float offset);

 private:
  void place();
  float offset_ = 0;
};

}  // namespace lq
