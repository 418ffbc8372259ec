/*
 * Moves a keyboard ring among the controls a tap could press. The handler registered in onCreate
 * turns Tab into a move and Enter or Space into a press. A move gathers the reachable controls
 * afresh, so it follows the screen as it changes, and stores the chosen one with a watch on its
 * lifetime. Each update takes over text focus changed elsewhere and places the owner's rectangle
 * round the control, which draw then paints.
 */
#include "platform/key_navigator.h"

#include <algorithm>
#include <cmath>

#include "platform/button.h"
#include "platform/runtime.h"
#include "platform/text_field.h"
#include "platform/toggle.h"

namespace lq {

namespace {

constexpr float kRowTolerance = 12;  // canvas units: controls this close in height share a row
constexpr float kRingGap = 4;

// The hit object may be a descendant of the control, such as its label, so the search climbs the
// parents. A null hit covers nothing.
bool covers(const ScreenObject* hit, const ScreenObject& control) {
  for (const ScreenObject* o = hit; o; o = o->parent()) {
    if (o == &control) return true;
  }
  return false;
}

void collect(ScreenObject& o, std::vector<Selectable*>& out) {
  if (o.destroyed() || !o.shownSelf()) return;
  for (const auto& c : o.components()) {
    auto* s = dynamic_cast<Selectable*>(c.get());
    if (!s || !s->interactable() || !s->enabled()) continue;
    if (dynamic_cast<Button*>(s) || dynamic_cast<Toggle*>(s) || dynamic_cast<TextField*>(s)) {
      out.push_back(s);
      // One entry per object, even when it carries several matching components.
      break;
    }
  }
  for (ScreenObject* ch : o.children()) collect(*ch, out);
}

}  // namespace

KeyNavigator& KeyNavigator::install(Runtime& rt) {
  ScreenObject& o = rt.world().addChild("KeyNavigator");
  o.keepAcrossLoads();
  return o.addComponent<KeyNavigator>();
}

void KeyNavigator::onCreate() {
  runtime().onKey().add(lifetime(), [this](const KeyEvent& e) {
    if (!on()) return;
    if (e.key == KeyEvent::Key::Tab) move(e.shift ? -1 : 1);
    if (e.key == KeyEvent::Key::Enter || e.key == KeyEvent::Key::Space) press();
  });
}

std::vector<Selectable*> KeyNavigator::reachable() const {
  return reachableControls(runtime());
}

std::vector<Selectable*> reachableControls(Runtime& rt) {
  std::vector<Selectable*> all;
  ScreenObject* root = rt.screenRoot();
  if (!root) return all;
  collect(*root, all);
  // What stays on top of every screen (a full-screen advert) is reached over it.
  for (ScreenObject* top : rt.world().children()) {
    if (top->staysOnTop()) collect(*top, all);
  }
  struct Place {
    Selectable* s;
    Vec2 at;
    int row = 0;
  };
  std::vector<Place> places;
  for (Selectable* s : all) {
    const Vec2 at = s->owner().placement().centre;
    // Only what a tap at its middle would reach: panels and notices cover what is under.
    if (!covers(rt.hitTest(at), s->owner())) continue;
    places.push_back({s, at});
  }
  std::stable_sort(places.begin(), places.end(),
                   [](const Place& a, const Place& b) { return a.at.y > b.at.y; });
  // Rows are numbered before sorting by x because a comparison with a tolerance built in would not
  // be a consistent ordering. Each control is compared with the one just above it, so heights 100,
  // 92 and 84 form one row although the ends are 16 apart.
  int row = 0;
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (i > 0 && places[i - 1].at.y - places[i].at.y > kRowTolerance) ++row;
    places[i].row = row;
  }
  std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
    return a.row != b.row ? a.row < b.row : a.at.x < b.at.x;
  });
  std::vector<Selectable*> out;
  out.reserve(places.size());
  for (const Place& p : places) out.push_back(p.s);
  return out;
}

Selectable* KeyNavigator::reached() const {
  // The watch comes first: reached_ must not be dereferenced after its control is gone.
  if (life_.expired() || !reached_ || !reached_->alive()) return nullptr;
  return reached_;
}

void KeyNavigator::reach(Selectable* s) {
  reached_ = s;
  life_ = s ? s->lifetime().watch() : std::weak_ptr<const void>{};
  if (auto* field = dynamic_cast<TextField*>(s)) {
    field->activateForTyping();
    field->select();
  }
  // Recorded after any select above, so the next update does not mistake the current focus for a
  // new one and pull the ring back to a field the player has just tabbed away from.
  lastTextFocus_ = runtime().focus().selected();
  placeRing();
}

void KeyNavigator::move(int step) {
  const std::vector<Selectable*> ring = reachable();
  if (ring.empty()) {
    reach(nullptr);
    return;
  }
  const auto n = static_cast<std::ptrdiff_t>(ring.size());
  const auto at = std::find(ring.begin(), ring.end(), reached());
  // With nothing reached, a forward step starts from -1 and lands on the first control, and a
  // backward step starts from 0 and wraps to the last. The second modulo is needed because % keeps
  // the sign: with five controls, (0 - 1) % 5 is -1, and adding 5 gives 4.
  std::ptrdiff_t i = at == ring.end() ? (step > 0 ? -1 : 0) : at - ring.begin();
  i = ((i + step) % n + n) % n;
  reach(ring[static_cast<std::size_t>(i)]);
}

void KeyNavigator::press() {
  Selectable* s = reached();
  // The control may have been disabled or hidden since it was reached.
  if (!s || !s->interactable() || !s->owner().shownInHierarchy()) return;
  if (auto* b = dynamic_cast<Button*>(s)) {
    b->activate();  // heard as the player's own press
  } else if (auto* t = dynamic_cast<Toggle*>(s)) {
    t->onTap(PointerEvent{});
  }
}

bool KeyNavigator::ringShown() const {
  const Selectable* s = reached();
  return on() && s && s->owner().shownInHierarchy() && s->interactable();
}

void KeyNavigator::update(float) {
  // A field that takes the typing focus some other way takes the ring along, while the
  // ring is out.
  const void* focus = runtime().focus().selected();
  if (focus != lastTextFocus_) {
    lastTextFocus_ = focus;
    // When focus goes to no field, the ring stays where it is.
    if (reached() && focus) {
      reached_ = runtime().focus().selected();
      life_ = reached_->lifetime().watch();
    }
  }
  placeRing();
}

void KeyNavigator::placeRing() {
  ScreenObject& o = owner();
  const Selectable* s = reached();
  if (!ringShown()) {
    // The zero width also stops draw until the ring is placed again.
    o.rect = {0, 0, 0, 0};
    return;
  }
  const ScreenObject::Placement p = s->owner().placement();
  // The gap counts on both sides: a 100 by 40 control at scale 1 gets a 108 by 48 ring.
  o.rect = {p.centre.x, p.centre.y, s->owner().rect.width * p.scale + 2 * kRingGap,
            s->owner().rect.height * p.scale + 2 * kRingGap};
  o.bringToFront();  // over the screen, drawn last
}

void KeyNavigator::draw(const DrawContext& ctx, DrawList& out) const {
  if (!ringShown() || ctx.rect.width <= 0) return;
  ctx.style->paintSprite({kFocusRingSprite, ctx.rect, Color{1, 1, 1, 1}}, out);
}

}  // namespace lq
