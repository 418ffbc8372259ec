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

// What differs between two frames' lists, walking both in drawing order: equal items are
// matched up, and where they disagree an item found a little further on in the other
// list makes those before it gone (or come), so a spark born or a letter's mark added
// changes that item only; otherwise the two in place differ.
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
