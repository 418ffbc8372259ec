/*
 * Keeps the tree of screen objects: a parent owns its children, and each child points back with a
 * raw pointer. Moves between parents go through detachChild() and adoptChild(), which keep both
 * directions in step. Destruction has two stages: destroy() marks the object and everything under
 * it, and the lookups here skip marked objects while they still sit in the lists. Changes to the
 * tree's structure or to a shown flag are reported to the runtime through treeChanged().
 */
#include "platform/object.h"

#include <algorithm>

#include "platform/runtime.h"

namespace lq {

ScreenObject::ScreenObject(Runtime& rt, std::string name) : runtime_(&rt), name_(std::move(name)) {}

ScreenObject::~ScreenObject() = default;

std::vector<ScreenObject*> ScreenObject::children() const {
  std::vector<ScreenObject*> out;
  out.reserve(children_.size());
  for (const auto& c : children_) {
    if (!c->destroyed_) out.push_back(c.get());
  }
  return out;
}

std::size_t ScreenObject::childCount() const {
  return static_cast<std::size_t>(std::count_if(children_.begin(), children_.end(),
                                                [](const auto& c) { return !c->destroyed_; }));
}

ScreenObject* ScreenObject::child(std::size_t index) const {
  for (const auto& c : children_) {
    if (c->destroyed_) continue;
    if (index == 0) return c.get();
    --index;
  }
  return nullptr;
}

// Counts the live siblings ahead of this object. The test for itself comes before the destroyed
// test, so a destroyed object still gets the place it held: with A, a destroyed B, then C, both B
// and C give 1.
std::size_t ScreenObject::siblingIndex() const {
  if (!parent_) return 0;
  std::size_t i = 0;
  for (const auto& c : parent_->children_) {
    if (c.get() == this) return i;
    if (!c->destroyed_) ++i;
  }
  return i;
}

ScreenObject& ScreenObject::addChild(std::string name) {
  auto c = std::make_unique<ScreenObject>(*runtime_, std::move(name));
  c->parent_ = this;
  children_.push_back(std::move(c));
  runtime_->treeChanged();
  return *children_.back();
}

void ScreenObject::setShown(bool on) {
  if (shown_ == on) return;
  shown_ = on;
  runtime_->treeChanged();
}

void ScreenObject::setParent(ScreenObject& newParent) {
  if (!parent_ || parent_ == &newParent) return;
  // Refuse cycles: an object cannot go under its own descendant.
  for (const ScreenObject* p = &newParent; p; p = p->parent_) {
    if (p == this) return;
  }
  // The placed rectangle absorbs the difference between the two parents. With rect.x 20 under a
  // parent at 10 the object is at 30; under a parent at 25 it lands at 45, so rect.x becomes 20 +
  // 30 - 45 = 5.
  const Vec2 before = worldPosition();
  auto self = parent_->detachChild(*this);
  newParent.adoptChild(std::move(self));
  const Vec2 after = worldPosition();
  rect.x += before.x - after.x;
  rect.y += before.y - after.y;
}

void ScreenObject::bringToFront() {
  if (!parent_) return;
  ScreenObject* p = parent_;
  p->adoptChild(p->detachChild(*this));
}

// Hands ownership to the caller, so dropping the result deletes the object. Gives null when c is
// not a direct child, which adoptChild() cannot take.
std::unique_ptr<ScreenObject> ScreenObject::detachChild(ScreenObject& c) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& p) { return p.get() == &c; });
  if (it == children_.end()) return nullptr;
  auto owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  runtime_->treeChanged();
  return owned;
}

void ScreenObject::adoptChild(std::unique_ptr<ScreenObject> c) {
  c->parent_ = this;
  children_.push_back(std::move(c));
  runtime_->treeChanged();
}

ScreenObject* ScreenObject::findChild(std::string_view name) const {
  for (const auto& c : children_) {
    if (!c->destroyed_ && c->name_ == name) return c.get();
  }
  return nullptr;
}

// A match deep under an earlier child wins over a direct child that comes later.
ScreenObject* ScreenObject::find(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->destroyed_) continue;
    if (c->name_ == name) return c.get();
    if (auto* d = c->find(name)) return d;
  }
  return nullptr;
}

bool ScreenObject::shownInHierarchy() const {
  for (const ScreenObject* o = this; o; o = o->parent_) {
    if (!o->shown_ || o->destroyed_) return false;
  }
  return true;
}

Vec2 ScreenObject::worldPosition() const {
  Vec2 p{rect.x, rect.y};
  for (const ScreenObject* o = parent_; o; o = o->parent_) {
    p.x += o->rect.x;
    p.y += o->rect.y;
  }
  return p;
}

ScreenObject::Placement ScreenObject::placement() const {
  Placement parent;
  if (parent_) parent = parent_->placement();
  return {{parent.centre.x + (rect.x + visual.offset.x) * parent.scale,
           parent.centre.y + (rect.y + visual.offset.y) * parent.scale},
          parent.scale * visual.scale};
}

void ScreenObject::attachComponent(std::unique_ptr<Component> c) {
  c->attach(*this);
  // Taken before the move, which leaves c empty.
  Component& ref = *c;
  components_.push_back(std::move(c));
  runtime_->treeChanged();
  runtime_->componentAdded(ref);
}

void ScreenObject::destroy() {
  if (destroyed_) return;
  markDestroyed();
  // The runtime is told of the top object only, after its whole subtree is marked.
  runtime_->objectDestroyed(*this);
}

void ScreenObject::markDestroyed() {
  destroyed_ = true;
  runtime_->treeChanged();
  // The flag is already set, so components that ask see a destroyed owner. ownerDestroyed() must
  // not add or remove components of this object, as the list is being walked.
  for (auto& c : components_) c->ownerDestroyed();
  for (auto& ch : children_) ch->markDestroyed();
}

void ScreenObject::keepAcrossLoads() {
  kept_ = true;
  ScreenObject& top = runtime_->world();
  if (parent_ != &top && this != &top) setParent(top);
}

void ScreenObject::stayOnTop() {
  keepAcrossLoads();
  onTop_ = true;
  // Needed when the object already sat at the top of the tree, since keepAcrossLoads() then leaves
  // its order alone.
  bringToFront();
}

}  // namespace lq
