#pragma once
#include <cstddef>
#include <vector>

#include "platform/draw_list.h"

namespace lq::web {

// An item of the frame before (`was`) against the item in its place now (`now`); -1 on a
// side where it is not there: an item that went, or one that came.
struct ItemChange {
  int was = -1;
  int now = -1;
  friend bool operator==(const ItemChange&, const ItemChange&) = default;
};

// What differs between two frames' lists. Items equal at the start and at the end are
// matched up, so a spark born or gone in the middle of the list changes that spark only;
// between them, items are compared in place when as many came as went, and all differ
// otherwise.
std::vector<ItemChange> changedItems(const std::vector<DrawItem>& was,
                                     const std::vector<DrawItem>& now);

// The areas to draw again: overlapping ones (and ones whose joint bounds are no bigger
// than the two apart) become one, and at most `maxAreas` stay, the cheapest pairs joined
// first. A letter landing in many places of a board is drawn again in those places,
// not in the box round all of them.
std::vector<PixelRect> joinedAreas(const std::vector<PixelRect>& areas, std::size_t maxAreas);

float areaOf(const PixelRect& r);
PixelRect unite(const PixelRect& a, const PixelRect& b);
bool isEmpty(const PixelRect& r);
bool meets(const PixelRect& a, const PixelRect& b);

}  // namespace lq::web
