#include "platform/runtime.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/draw_builder.h"
#include "platform/hit_area.h"
#include "platform/schedule.h"
#include "platform/text_field.h"
#include "platform/tr.h"

namespace lq {

namespace {
// A long stall (a debugger, a suspended laptop) must not run hundreds of physics steps.
constexpr int kMaxPhysicsStepsPerFrame = 8;
}  // namespace

Runtime::Runtime(Platform& platform, ScreenList screens, const Style* style)
    : platform_(platform), screens_(std::move(screens)), style_(style ? style : &defaultStyle_) {
  world_ = std::make_unique<ScreenObject>(*this, "world");
  world_->rect = {0, 0, kCanvasWidth, kCanvasHeight};
  languageSeen_ = i18n::languageGeneration();
}

Runtime::~Runtime() {
  // Components hear onDestroy while the whole tree still exists.
  endLives(*world_);
  world_.reset();
}

void Runtime::setStyle(const Style* style) {
  style_ = style ? style : &defaultStyle_;
}

void Runtime::setScreenSize(Vec2 size) {
  // A minimised window reports nothing useful; the last real size stays.
  if (size.x >= 1 && size.y >= 1) screenSize_ = size;
}

void Runtime::loadScreen(std::string_view name) {
  if (!screens_.find(name)) {
    platform_.log.error(fmt::format("screen not found: \"{}\"", name));
    return;
  }
  pendingLoad_ = std::string(name);
  loadRequested_ = true;
}

bool Runtime::startScreen(std::string_view name) {
  if (!screens_.find(name)) {
    platform_.log.error(fmt::format("screen not found: \"{}\"", name));
    return false;
  }
  performLoad(std::string(name));
  return true;
}

void Runtime::performLoad(const std::string& name) {
  const ScreenBuilder* build = screens_.find(name);
  if (!build) return;
  focus_.clear();
  wholeWindow_ = false;
  for (ScreenObject* top : world_->children()) {
    if (!top->keptAcrossLoads()) top->destroy();
  }
  applyDestroys();
  ScreenObject& root = world_->addChild(name);
  root.rect = {0, 0, kCanvasWidth, kCanvasHeight};
  screenRoot_ = &root;
  currentScreen_ = name;
  for (ScreenObject* top : world_->children()) {
    if (top->staysOnTop()) top->bringToFront();
  }
  ++building_;
  (*build)(root);
  --building_;
  createAll(root);
}

void Runtime::createAll(ScreenObject& o) {
  if (o.destroyed()) return;
  // Index loops: onCreate may add components or children.
  for (std::size_t i = 0; i < o.components().size(); ++i) {
    Component& c = *o.components()[i];
    if (c.created()) continue;
    c.markCreated();
    c.onCreate();
    if (o.destroyed()) return;
  }
  // A snapshot: an onCreate may move a child elsewhere (kept across loads) or add one.
  std::vector<ScreenObject*> kids;
  kids.reserve(o.ownedChildren().size());
  for (const auto& c : o.ownedChildren()) kids.push_back(c.get());
  for (ScreenObject* c : kids) createAll(*c);
}

bool Runtime::isLive(const ScreenObject& o) const {
  const ScreenObject* top = &o;
  while (top->parent()) top = top->parent();
  return top == world_.get() && !o.destroyed();
}

void Runtime::componentAdded(Component& c) {
  if (building_ > 0 || !isLive(c.owner())) return;
  c.markCreated();
  c.onCreate();
}

ScreenObject& Runtime::instantiate(const ScreenObject& original, ScreenObject& parent) {
  ++building_;
  struct Copier {
    static void copy(const ScreenObject& from, ScreenObject& to) {
      to.rect = from.rect;
      to.visual = from.visual;
      to.setShown(from.shownSelf());
      for (const auto& c : from.components()) to.attachComponent(c->clone());
      for (const auto& ch : from.ownedChildren()) {
        if (ch->destroyed()) continue;
        copy(*ch, to.addChild(ch->name()));
      }
    }
  };
  ScreenObject& made = parent.addChild(original.name());
  Copier::copy(original, made);
  --building_;
  if (building_ == 0 && isLive(made)) createAll(made);
  return made;
}

void Runtime::objectDestroyed(ScreenObject& o) {
  pendingDestroy_.push_back(&o);
}

void Runtime::endLives(ScreenObject& o) {
  for (std::size_t i = 0; i < o.components().size(); ++i) {
    Component& c = *o.components()[i];
    if (c.ended()) continue;
    if (c.created()) c.onDestroy();
    c.endLife();
  }
  for (std::size_t i = 0; i < o.ownedChildren().size(); ++i) endLives(*o.ownedChildren()[i]);
}

void Runtime::applyDestroys() {
  while (!pendingDestroy_.empty()) {
    std::vector<ScreenObject*> batch;
    batch.swap(pendingDestroy_);
    // Only the topmost destroyed objects: removing one removes its subtree.
    std::vector<ScreenObject*> tops;
    for (ScreenObject* o : batch) {
      if (o->parent() && o->parent()->destroyed()) continue;
      if (std::find(tops.begin(), tops.end(), o) == tops.end()) tops.push_back(o);
    }
    for (ScreenObject* o : tops) endLives(*o);
    for (ScreenObject* o : tops) {
      if (o == screenRoot_) screenRoot_ = nullptr;
      if (ScreenObject* p = o->parent()) p->detachChild(*o);
    }
  }
}

void Runtime::pointerDown(Vec2 p) {
  input_.push_back({PendingInput::Kind::Down, p, {}, {}});
}
void Runtime::pointerMove(Vec2 p) {
  input_.push_back({PendingInput::Kind::Move, p, {}, {}});
}
void Runtime::pointerUp(Vec2 p) {
  input_.push_back({PendingInput::Kind::Up, p, {}, {}});
}
void Runtime::pointerCancel() {
  input_.push_back({PendingInput::Kind::Cancel, {}, {}, {}});
}
void Runtime::wheel(const WheelEvent& e) {
  input_.push_back({PendingInput::Kind::Wheel, e.position, {}, e.delta});
}
void Runtime::key(const KeyEvent& e) {
  input_.push_back({PendingInput::Kind::Key, {}, e, {}});
}

void Runtime::deliverInput() {
  std::vector<PendingInput> events;
  events.swap(input_);
  for (const auto& e : events) {
    switch (e.kind) {
      case PendingInput::Kind::Down:
        pointer_.down(*this, e.pos);
        break;
      case PendingInput::Kind::Move:
        pointer_.move(*this, e.pos);
        break;
      case PendingInput::Kind::Up:
        pointer_.up(*this, e.pos);
        break;
      case PendingInput::Kind::Cancel:
        pointer_.cancel();
        break;
      case PendingInput::Kind::Wheel:
        pointer_.wheel(*this, {e.pos, e.wheel});
        break;
      case PendingInput::Kind::Key:
        onKey_.emit(e.key);
        break;
    }
  }
}

namespace {
ScreenObject* hitIn(ScreenObject& o, Vec2 p) {
  if (!o.shownSelf() || o.destroyed()) return nullptr;
  const auto kids = o.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (ScreenObject* h = hitIn(**it, p)) return h;
  }
  bool blocks = false;
  for (const auto& c : o.components()) {
    const auto* b = dynamic_cast<const PointerBlocker*>(c.get());
    if (b && c->enabled() && b->blocksPointer()) {
      blocks = true;
      break;
    }
  }
  if (!blocks) return nullptr;
  const auto at = o.placement();
  Rect area{0, 0, o.rect.width, o.rect.height};
  float scale = at.scale;
  if (const auto* h = o.getComponent<HitArea>()) {
    if (!h->takesTaps()) return nullptr;
    area = h->area;
    // A tap area shares the gaps with its neighbours: its own pulse or bounce leaves it be,
    // so that it never grows into theirs.
    if (o.visual.scale > 0 && o.parent()) scale = o.parent()->placement().scale;
  }
  const Rect r{at.centre.x + area.x * scale, at.centre.y + area.y * scale, area.width * scale,
               area.height * scale};
  return r.contains(p) ? &o : nullptr;
}
}  // namespace

ScreenObject* Runtime::hitTest(Vec2 canvasPos) const {
  return hitIn(*world_, canvasPos);
}

void Runtime::collectComponents(ScreenObject& o, std::vector<Component*>& out, bool shownOnly) {
  if (o.destroyed() || (shownOnly && !o.shownSelf())) return;
  for (const auto& c : o.components()) out.push_back(c.get());
  for (const auto& ch : o.ownedChildren()) collectComponents(*ch, out, shownOnly);
}

void Runtime::updateOnce(ScreenObject& root) {
  const float frameTime = dt_;
  dt_ = 0;
  std::vector<Component*> comps;
  collectComponents(root, comps, true);
  for (Component* c : comps) {
    if (c->alive() && c->created() && c->enabled() && c->owner().shownInHierarchy()) {
      c->update(0);
    }
  }
  dt_ = frameTime;
}

const std::vector<Component*>& Runtime::components(bool shownOnly) {
  ComponentCache& cache = shownOnly ? shownComponents_ : allComponents_;
  if (cache.version != treeVersion_) {
    cache.list.clear();
    collectComponents(*world_, cache.list, shownOnly);
    cache.version = treeVersion_;
  }
  return cache.list;
}

bool Runtime::stillShown(const Component& c) const {
  // While the tree is as it was when the shown list was made, all of it is still shown.
  return shownComponents_.version == treeVersion_ || c.owner().shownInHierarchy();
}

void Runtime::step(float dt) {
  if (!std::isfinite(dt) || dt < 0) dt = 0;
  dt_ = dt;
  time_ += dt;
  ++frames_;
  // A new language: the screen in view is built again in it at the end of this frame, which
  // re-reads every text; the game's state lives in the store and the shared objects, so
  // none of it is lost.
  if (languageSeen_ != i18n::languageGeneration()) {
    languageSeen_ = i18n::languageGeneration();
    if (!currentScreen_.empty() && !loadRequested_) loadScreen(currentScreen_);
  }
  advanceFrameIndex();

  const bool hadInput = !input_.empty();
  deliverInput();

  // The cached lists stay as they are while they are walked: a change of the tree during
  // a phase shows in the next phase's list, as a fresh collection would.
  const std::vector<Component*>* comps = &components(true);
  bool resting = !hadInput;
  for (Component* c : *comps) {
    // An earlier update may have hidden or destroyed this one.
    if (c->alive() && c->created() && c->enabled() && stillShown(*c)) {
      c->update(dt);
      resting = resting && c->resting();
    }
  }

  comps = &components(false);
  for (Component* c : *comps) {
    // Whatever a timer did, the next frame's updates have to see it.
    if (c->timers().empty()) continue;
    if (c->alive() && c->timers().tick(dt, [c] { return c->alive(); })) resting = false;
  }

  physicsAccumulator_ += dt;
  int steps = 0;
  while (physicsAccumulator_ >= OverlapWorld::kStep && steps < kMaxPhysicsStepsPerFrame) {
    physicsAccumulator_ -= OverlapWorld::kStep;
    overlaps_.step();
    ++steps;
  }
  if (steps == kMaxPhysicsStepsPerFrame) physicsAccumulator_ = 0;

  comps = &components(false);
  for (Component* c : *comps) {
    if (c->timers().empty()) continue;
    if (c->alive() && c->timers().runEndOfFrame([c] { return c->alive(); })) resting = false;
  }

  resting = resting && pendingDestroy_.empty() && !loadRequested_;
  applyDestroys();
  if (loadRequested_) {
    loadRequested_ = false;
    performLoad(pendingLoad_);
    // A screen is drawn as its components place it: what they lay out or restyle in
    // update (fitted rows, counts, faded controls) shows from its first frame on.
    if (screenRoot_) updateOnce(*screenRoot_);
    applyDestroys();
  }

  // Last looks before the frame is drawn: whatever changed anywhere in this frame shows
  // in it. They follow what others did, so they never keep a still screen awake.
  for (Component* c : components(true)) {
    if (c->looksLate() && c->alive() && c->created() && c->enabled() && stillShown(*c)) {
      c->lateUpdate();
    }
  }

  float rest = resting && input_.empty() ? std::numeric_limits<float>::infinity() : 0.0f;
  if (rest > 0) {
    for (Component* c : components(false)) {
      if (!c->timers().empty() && c->alive()) rest = std::min(rest, c->timers().nextDue());
    }
  }
  restFor_ = rest;

  buildDrawList(*world_, *style_, nextDrawList_);
  nextDrawList_.wholeWindow = wholeWindow_;
  if (drawVersion_ == 0 || !(nextDrawList_.items == drawList_.items) ||
      !(nextDrawList_.clearColor == drawList_.clearColor) ||
      nextDrawList_.wholeWindow != drawList_.wholeWindow) {
    std::swap(drawList_, nextDrawList_);
    ++drawVersion_;
  }
  platform_.prefs.endFrame();
}

bool Runtime::claimSingle(std::type_index t, Component& c) {
  auto it = singles_.find(t);
  if (it != singles_.end() && !it->second.life.expired() && it->second.component->alive()) {
    return it->second.component == &c;
  }
  singles_[t] = {&c, c.lifetime().watch()};
  return true;
}

Component* Runtime::single(std::type_index t) const {
  auto it = singles_.find(t);
  if (it == singles_.end() || it->second.life.expired() || !it->second.component->alive()) {
    return nullptr;
  }
  return it->second.component;
}

}  // namespace lq
