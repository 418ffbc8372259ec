#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/types.h"

namespace lq {

// Where a tap meets its object when that is not where it is drawn: a rectangle in the
// object's own units, its centre relative to the object's centre (a small key's share of
// the gaps round it, a letter's half rows). It scales with the object's parent, not with
// the object's own pulse or bounce, so it keeps to its share of the gaps. An empty area takes no
// tap at all, so a tap there falls to whatever lies under the object.
class HitArea : public ComponentOf<HitArea> {
 public:
  HitArea() = default;
  explicit HitArea(Rect a) : area(a) {}
  Rect area;
  bool takesTaps() const { return area.width > 0 && area.height > 0; }
};

// Tap areas for targets drawn at `drawn` (centred rectangles in one space): each grows by
// `reach` on every side and to at least `least`, and where two grown areas would overlap
// both stop on the line half way between the two drawn rectangles, across the axis they
// stand furthest apart on. So no two areas overlap, each holds its drawn rectangle (unless
// two drawn ones overlap), and an area is smaller than `least` only where a neighbour
// stands closer than that.
std::vector<Rect> spreadHitAreas(const std::vector<Rect>& drawn, Vec2 least, float reach);

}  // namespace lq
