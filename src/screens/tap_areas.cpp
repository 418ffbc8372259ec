#include "screens/tap_areas.h"

#include <algorithm>

#include "platform/button.h"
#include "platform/hit_area.h"
#include "platform/runtime.h"
#include "platform/scroll_view.h"
#include "platform/text_field.h"
#include "platform/toggle.h"

namespace lq::screens {

namespace {

struct Target {
  ScreenObject* object;
  Rect drawn;   // canvas units, as placed (the object's own tween left out), in its bound
  float scale;  // from the object's units to canvas units
  Rect bound;   // what of the window shows it: the window, or a list's window
};

Rect intersect(const Rect& a, const Rect& b) {
  const float left = std::max(a.x - a.width / 2, b.x - b.width / 2);
  const float right = std::min(a.x + a.width / 2, b.x + b.width / 2);
  const float bottom = std::max(a.y - a.height / 2, b.y - b.height / 2);
  const float top = std::min(a.y + a.height / 2, b.y + b.height / 2);
  return {(left + right) / 2, (bottom + top) / 2, std::max(0.0f, right - left),
          std::max(0.0f, top - bottom)};
}

bool covers(const Rect& a, const Rect& b) {
  const Rect both = intersect(a, b);
  return both.width >= b.width - 0.5f && both.height >= b.height - 0.5f;
}

bool blocks(const ScreenObject& o) {
  for (const auto& c : o.components()) {
    const auto* b = dynamic_cast<const PointerBlocker*>(c.get());
    if (b && c->enabled() && b->blocksPointer()) return true;
  }
  return false;
}

void collect(ScreenObject& o, const std::vector<const ScreenObject*>& skip, Rect bound,
             std::vector<Target>& targets, std::vector<ScreenObject*>& quiet) {
  if (!o.shownSelf() || o.destroyed()) return;
  if (std::find(skip.begin(), skip.end(), &o) != skip.end()) return;
  const bool tappable = o.getComponent<Button>() || o.getComponent<Toggle>();
  const auto* field = o.getComponent<TextField>();
  const ScreenObject* parent = o.parent();
  const ScreenObject::Placement at =
      parent ? parent->placement() : ScreenObject::Placement{{0, 0}, 1};
  const Rect placed{at.centre.x + o.rect.x * at.scale, at.centre.y + o.rect.y * at.scale,
                    o.rect.width * at.scale, o.rect.height * at.scale};
  if (blocks(o) && covers(placed, intersect(bound, {0, 0, kCanvasWidth, kCanvasHeight}))) {
    // A shade over all of it (a dialog's, or one tap anywhere): what lies under it takes
    // no tap, so what is on it shares the room only among itself.
    targets.clear();
  } else if (tappable || field) {
    const Rect drawn = intersect(placed, bound);
    if (drawn.width <= 0 || drawn.height <= 0) {
      // Out of sight (a page swiped aside, an item scrolled away): it keeps its area.
    } else if (tappable || field->interactable()) {
      targets.push_back({&o, drawn, at.scale, bound});
    } else {
      quiet.push_back(&o);
    }
  }
  // A list's items reach no further than the list's window.
  if (o.getComponent<ScrollView>()) bound = intersect(bound, placed);
  for (ScreenObject* c : o.children()) collect(*c, skip, bound, targets, quiet);
}

HitArea& hitAreaOf(ScreenObject& o) {
  if (auto* h = o.getComponent<HitArea>()) return *h;
  return o.addComponent<HitArea>();
}

}  // namespace

void SpreadTaps::update(float) {
  const std::uint64_t version = runtime().drawVersion();
  if (version == lookedAt_) return;
  lookedAt_ = version;
  std::vector<Target> targets;
  std::vector<ScreenObject*> quiet;
  const Vec2 window = runtime().screenSize();
  for (ScreenObject* g : groups) {
    if (g) collect(*g, skip, {0, 0, window.x, window.y}, targets, quiet);
  }
  std::vector<Rect> drawn;
  drawn.reserve(targets.size() + quiet.size());
  for (const Target& t : targets) drawn.push_back(t.drawn);
  // A shown letter turning into a blank (or back) changes the areas too.
  drawn.push_back({static_cast<float>(quiet.size()), 0, 0, 0});
  if (drawn == placedFor_) return;
  placedFor_ = drawn;
  drawn.pop_back();
  const std::vector<Rect> areas = spreadHitAreas(drawn, {kLeast, kLeast}, kReach);
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const Target& t = targets[i];
    const Rect a = intersect(areas[i], t.bound);
    const float s = t.scale > 0 ? t.scale : 1;
    hitAreaOf(*t.object).area = {(a.x - t.drawn.x) / s, (a.y - t.drawn.y) / s, a.width / s,
                                 a.height / s};
  }
  for (ScreenObject* q : quiet) hitAreaOf(*q).area = {};
}

ScreenList withSpreadTaps(ScreenList screens) {
  ScreenList out;
  for (const std::string& name : screens.names()) {
    out.add(name, [build = *screens.find(name)](ScreenObject& root) {
      build(root);
      if (!root.getComponent<SpreadTaps>()) root.addComponent<SpreadTaps>().groups = {&root};
    });
  }
  return out;
}

}  // namespace lq::screens
