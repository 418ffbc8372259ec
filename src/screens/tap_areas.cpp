#include "screens/tap_areas.h"

#include <algorithm>

#include "platform/button.h"
#include "platform/hit_area.h"
#include "platform/runtime.h"
#include "platform/text_field.h"
#include "platform/toggle.h"

namespace lq::screens {

namespace {

struct Target {
  ScreenObject* object;
  Rect drawn;   // canvas units, as placed (the object's own tween left out)
  float scale;  // from the object's units to canvas units
};

void collect(ScreenObject& o, const std::vector<const ScreenObject*>& skip,
             std::vector<Target>& targets, std::vector<ScreenObject*>& quiet) {
  if (!o.shownSelf() || o.destroyed()) return;
  if (std::find(skip.begin(), skip.end(), &o) != skip.end()) return;
  const bool tappable = o.getComponent<Button>() || o.getComponent<Toggle>();
  const auto* field = o.getComponent<TextField>();
  if (tappable || field) {
    const ScreenObject* parent = o.parent();
    const ScreenObject::Placement at =
        parent ? parent->placement() : ScreenObject::Placement{{0, 0}, 1};
    const Rect drawn{at.centre.x + o.rect.x * at.scale, at.centre.y + o.rect.y * at.scale,
                     o.rect.width * at.scale, o.rect.height * at.scale};
    if (tappable || field->interactable()) {
      targets.push_back({&o, drawn, at.scale});
    } else {
      quiet.push_back(&o);
    }
  }
  for (ScreenObject* c : o.children()) collect(*c, skip, targets, quiet);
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
  for (ScreenObject* g : groups) {
    if (g) collect(*g, skip, targets, quiet);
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
    const Rect& a = areas[i];
    const float s = t.scale > 0 ? t.scale : 1;
    hitAreaOf(*t.object).area = {(a.x - t.drawn.x) / s, (a.y - t.drawn.y) / s, a.width / s,
                                 a.height / s};
  }
  for (ScreenObject* q : quiet) hitAreaOf(*q).area = {};
}

}  // namespace lq::screens
