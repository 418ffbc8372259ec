#include "backends/web/frame_change.h"

#include <algorithm>
#include <limits>

namespace lq::web {

bool isEmpty(const PixelRect& r) {
  return !(r.width > 0) || !(r.height > 0);
}

float areaOf(const PixelRect& r) {
  return isEmpty(r) ? 0.0f : r.width * r.height;
}

PixelRect unite(const PixelRect& a, const PixelRect& b) {
  if (isEmpty(a)) return b;
  if (isEmpty(b)) return a;
  const float left = std::min(a.left, b.left);
  const float top = std::min(a.top, b.top);
  return {left, top, std::max(a.left + a.width, b.left + b.width) - left,
          std::max(a.top + a.height, b.top + b.height) - top};
}

bool meets(const PixelRect& a, const PixelRect& b) {
  return !isEmpty(a) && !isEmpty(b) && a.left < b.left + b.width && b.left < a.left + a.width &&
         a.top < b.top + b.height && b.top < a.top + a.height;
}

std::vector<ItemChange> changedItems(const std::vector<DrawItem>& was,
                                     const std::vector<DrawItem>& now) {
  const std::size_t nw = was.size();
  const std::size_t nn = now.size();
  std::size_t prefix = 0;
  while (prefix < nw && prefix < nn && was[prefix] == now[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < nw - prefix && suffix < nn - prefix &&
         was[nw - 1 - suffix] == now[nn - 1 - suffix]) {
    ++suffix;
  }
  std::vector<ItemChange> changes;
  const std::size_t midWas = nw - prefix - suffix;
  const std::size_t midNow = nn - prefix - suffix;
  if (midWas == midNow) {
    for (std::size_t i = prefix; i < prefix + midNow; ++i) {
      if (!(was[i] == now[i])) changes.push_back({static_cast<int>(i), static_cast<int>(i)});
    }
    return changes;
  }
  for (std::size_t i = prefix; i < prefix + midWas; ++i)
    changes.push_back({static_cast<int>(i), -1});
  for (std::size_t i = prefix; i < prefix + midNow; ++i)
    changes.push_back({-1, static_cast<int>(i)});
  return changes;
}

namespace {

// Drawing the two as one costs no more than drawing them apart.
bool worthJoining(const PixelRect& a, const PixelRect& b) {
  return meets(a, b) || areaOf(unite(a, b)) <= areaOf(a) + areaOf(b);
}

}  // namespace

std::vector<PixelRect> joinedAreas(const std::vector<PixelRect>& areas, std::size_t maxAreas) {
  std::vector<PixelRect> out;
  for (PixelRect r : areas) {
    if (isEmpty(r)) continue;
    // A grown area may now meet one it did not: look again until none joins.
    for (std::size_t k = 0; k < out.size();) {
      if (worthJoining(out[k], r)) {
        r = unite(out[k], r);
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(k));
        k = 0;
      } else {
        ++k;
      }
    }
    out.push_back(r);
  }
  while (out.size() > std::max<std::size_t>(maxAreas, 1)) {
    std::size_t bestA = 0;
    std::size_t bestB = 1;
    float bestCost = std::numeric_limits<float>::infinity();
    for (std::size_t a = 0; a < out.size(); ++a) {
      for (std::size_t b = a + 1; b < out.size(); ++b) {
        const float cost = areaOf(unite(out[a], out[b])) - areaOf(out[a]) - areaOf(out[b]);
        if (cost < bestCost) {
          bestCost = cost;
          bestA = a;
          bestB = b;
        }
      }
    }
    out[bestA] = unite(out[bestA], out[bestB]);
    out.erase(out.begin() + static_cast<std::ptrdiff_t>(bestB));
    // The joined area may now overlap others: they join it too.
    for (std::size_t k = 0; k < out.size();) {
      if (k != bestA && meets(out[k], out[bestA])) {
        out[bestA] = unite(out[bestA], out[k]);
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(k));
        if (k < bestA) --bestA;
        k = 0;
      } else {
        ++k;
      }
    }
  }
  return out;
}

}  // namespace lq::web
