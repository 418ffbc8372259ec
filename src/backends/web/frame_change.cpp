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
  // How far ahead an item is looked for once the lists disagree: a few items born or gone
  // in one place (a letter's marks landing) are found as that, not as all after them
  // having changed.
  constexpr std::size_t kLookAhead = 16;
  std::vector<ItemChange> changes;
  std::size_t i = 0;
  std::size_t j = 0;
  const auto found = [](const std::vector<DrawItem>& in, std::size_t from, const DrawItem& item) {
    const std::size_t end = std::min(in.size(), from + kLookAhead);
    for (std::size_t k = from; k < end; ++k) {
      if (in[k] == item) return k;
    }
    return in.size();
  };
  while (i < was.size() && j < now.size()) {
    if (was[i] == now[j]) {
      ++i;
      ++j;
      continue;
    }
    // The item now is a little further on in the frame before: those before it went.
    if (const std::size_t k = found(was, i + 1, now[j]); k < was.size()) {
      for (; i < k; ++i) changes.push_back({static_cast<int>(i), -1});
      continue;
    }
    // The item before is a little further on now: those before it came.
    if (const std::size_t k = found(now, j + 1, was[i]); k < now.size()) {
      for (; j < k; ++j) changes.push_back({-1, static_cast<int>(j)});
      continue;
    }
    changes.push_back({static_cast<int>(i++), static_cast<int>(j++)});
  }
  for (; i < was.size(); ++i) changes.push_back({static_cast<int>(i), -1});
  for (; j < now.size(); ++j) changes.push_back({-1, static_cast<int>(j)});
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
