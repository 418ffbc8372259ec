/*
 * Finds overlapping pairs of regions at each step, compares them with the pairs of the step
 * before, and signals begin, stay or end to both sides. Regions add themselves when created and
 * remove themselves when destroyed; the world holds plain pointers, so that removal must come
 * before a region's memory goes.
 */
#include "platform/overlap.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"

namespace lq {

void OverlapWorld::add(OverlapRegion& r) {
  if (std::find(regions_.begin(), regions_.end(), &r) == regions_.end()) regions_.push_back(&r);
}

void OverlapWorld::remove(OverlapRegion& r) {
  std::erase(regions_, &r);
  std::vector<Pair> ended;
  for (const auto& p : touching_) {
    if (p.a == &r || p.b == &r) ended.push_back(p);
  }
  // Forgotten before any signal goes out, so the next step does not report the same end again.
  std::erase_if(touching_, [&](const Pair& p) { return p.a == &r || p.b == &r; });
  // The one left behind hears that the overlap is over.
  for (const auto& p : ended) {
    OverlapRegion& other = p.a == &r ? *p.b : *p.a;
    if (other.active()) other.onEnd.emit(r);
  }
}

void OverlapWorld::step() {
  std::vector<Pair> now;
  for (std::size_t i = 0; i < regions_.size(); ++i) {
    OverlapRegion* a = regions_[i];
    if (!a->active()) continue;
    // Each pair is tested once, with the earlier registered region as a. The order is the same at
    // every step, so equal pairs can be found again in touching_.
    for (std::size_t j = i + 1; j < regions_.size(); ++j) {
      OverlapRegion* b = regions_[j];
      if (!b->active() || (!a->moving && !b->moving)) continue;
      if (a->overlaps(*b)) now.push_back({a, b});
    }
  }
  std::vector<std::pair<Pair, int>> events;  // 0 begin, 1 stay, 2 end
  for (const auto& p : now) {
    const bool was = std::find(touching_.begin(), touching_.end(), p) != touching_.end();
    events.push_back({p, was ? 1 : 0});
  }
  for (const auto& p : touching_) {
    if (std::find(now.begin(), now.end(), p) == now.end()) events.push_back({p, 2});
  }
  // Replaced before delivery, so a remove() made by a handler works on the new state.
  touching_ = std::move(now);
  // Deliver after the step. A handler may destroy a region: check before each event.
  for (const auto& [p, kind] : events) {
    for (int side = 0; side < 2; ++side) {
      OverlapRegion* self = side == 0 ? p.a : p.b;
      OverlapRegion* other = side == 0 ? p.b : p.a;
      if (std::find(regions_.begin(), regions_.end(), self) == regions_.end()) continue;
      if (std::find(regions_.begin(), regions_.end(), other) == regions_.end()) continue;
      // An end is still delivered when the other region has been hidden, as hiding is one way an
      // overlap ends.
      if (!self->active() || (kind != 2 && !other->active())) continue;
      auto& sig = kind == 0 ? self->onBegin : kind == 1 ? self->onStay : self->onEnd;
      sig.emit(*other);
    }
  }
}

void OverlapRegion::onCreate() {
  runtime().overlaps().add(*this);
  registered_ = true;
}

void OverlapRegion::onDestroy() {
  if (registered_) runtime().overlaps().remove(*this);
  registered_ = false;
}

bool OverlapRegion::active() const {
  return alive() && enabled() && owner().shownInHierarchy();
}

bool OverlapRegion::overlaps(const OverlapRegion& other) const {
  const Vec2 pa = owner().worldPosition();
  const Vec2 pb = other.owner().worldPosition();
  const Rect& a = owner().rect;
  const Rect& b = other.owner().rect;
  // Compares twice the distance between centres with the summed sizes. Widths 10 and 20 overlap
  // below a distance of 15; at exactly 15 the edges only touch, and that does not count.
  return std::abs(pa.x - pb.x) * 2 < a.width + b.width &&
         std::abs(pa.y - pb.y) * 2 < b.height + a.height;
}

}  // namespace lq
