#pragma once
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/screens.h"
#include "platform/types.h"

namespace lq::screens {

// Gives the controls under `groups` tap areas larger than they are drawn: every button,
// toggle and editable field reaches into the gaps round it (platform/hit_area.h), at
// least kLeast wide and high where its neighbours leave room, never into a neighbour's.
// Only what shows counts: a control beyond the window, or beyond the window of the list it
// is in, is left out, and none reaches past those; a shade over the whole window (a
// dialog's) leaves out what lies under it.
// A field that cannot be edited (a shown letter, a clue, a hyphen) takes no tap, so the
// blank beside it can have that room. Worked out again whenever a control is placed
// anew (a layout, a fit, another window); a press's own bounce does not count.
class SpreadTaps : public ComponentOf<SpreadTaps> {
 public:
  // 44 CSS px on a 360 x 640 phone, where a canvas unit is 0.75 px.
  static constexpr float kLeast = 59;
  static constexpr float kReach = 15;

  std::vector<ScreenObject*> groups;
  std::vector<const ScreenObject*> skip;  // subtrees left as they are (pop-ups)
  void update(float dt) override;
  bool resting() const override { return true; }  // follows what the others placed

 private:
  std::vector<Rect> placedFor_;
  // The frame drawn when the areas were last looked at: nothing is placed anew without
  // the drawing changing too.
  std::uint64_t lookedAt_ = ~std::uint64_t{0};
};

// Every screen's controls reach into the gaps round them (those that spread their own taps
// are left as they are).
ScreenList withSpreadTaps(ScreenList screens);

}  // namespace lq::screens
