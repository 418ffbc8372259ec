#include "platform/scroll_view.h"

#include <algorithm>

#include "platform/object.h"

namespace lq {
namespace {

// How far below `pageTop` (in the frame of the page's parent, y up) `o` and its shown
// descendants reach.
float deepest(const ScreenObject& o, float pageTop, float parentCentreY) {
  if (!o.shownSelf() || o.destroyed()) return 0;
  const float centreY = parentCentreY + o.rect.y;
  float reach = pageTop - (centreY - o.rect.height / 2);
  for (const ScreenObject* c : o.children()) reach = std::max(reach, deepest(*c, pageTop, centreY));
  return reach;
}

}  // namespace

float ScrollView::contentHeight() const {
  if (!content) return 0;
  return deepest(*content, content->rect.y + content->rect.height / 2, 0);
}

float ScrollView::maxOffset() const {
  if (!content) return 0;
  return std::max(0.0f, contentHeight() + endPadding - owner().rect.height);
}

void ScrollView::onDrag(const PointerEvent& e) {
  const float scale = owner().placement().scale;
  scrollBy(scale > 0 ? e.delta.y / scale : e.delta.y);
}

void ScrollView::scrollBy(float dy) {
  scrollTo(offset_ + dy);
}

void ScrollView::scrollTo(float offset) {
  offset_ = std::clamp(offset, 0.0f, maxOffset());
  place();
}

void ScrollView::update(float) {
  scrollTo(offset_);  // keeps it in range after the page changes size
}

void ScrollView::place() {
  if (!content) return;
  Rect& r = content->rect;
  r.y = owner().rect.height / 2 + offset_ - r.height / 2;
}

}  // namespace lq
