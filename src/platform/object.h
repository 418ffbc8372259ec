#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/types.h"

namespace lq {

class Runtime;

// Visual offsets an animation tween applies on top of the placed rectangle; they scale,
// fade and move the object and everything under it when it is drawn.
struct VisualState {
  float scale = 1.0f;
  float alpha = 1.0f;
  Vec2 offset;
};

// A node of a screen: a name, ordered children, shown/hidden, a placed rectangle and its
// components. That is all it is; behaviour lives in components.
//
// Lifetimes: a parent owns its children. destroy() takes effect at once for events,
// updates and drawing, and the object is removed at the end of the frame, so walking
// siblings while destroying some of them is safe.
class ScreenObject {
 public:
  ScreenObject(Runtime& rt, std::string name);
  ~ScreenObject();
  ScreenObject(const ScreenObject&) = delete;
  ScreenObject& operator=(const ScreenObject&) = delete;

  Runtime& runtime() const { return *runtime_; }

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  ScreenObject* parent() const { return parent_; }
  // Live children in order (destroyed ones are left out). A copy, so the tree may change
  // while the caller walks it.
  std::vector<ScreenObject*> children() const;
  std::size_t childCount() const;
  ScreenObject* child(std::size_t index) const;
  // Index among the parent's live children.
  std::size_t siblingIndex() const;

  ScreenObject& addChild(std::string name);
  // Moves this object under another parent (at the end of its children), keeping its
  // place on screen.
  void setParent(ScreenObject& newParent);
  // Moves this object to the end of its parent's children: drawn last, tapped first.
  void bringToFront();

  // A direct child by name, or any descendant (depth first, in order).
  ScreenObject* findChild(std::string_view name) const;
  ScreenObject* find(std::string_view name) const;
  template <class T>
  T* find(std::string_view name) const {
    ScreenObject* o = find(name);
    return o ? o->getComponent<T>() : nullptr;
  }

  // Shown flag of its own, and whether it and every ancestor are shown.
  bool shownSelf() const { return shown_; }
  bool shownInHierarchy() const;
  void setShown(bool on);

  Rect rect;
  VisualState visual;
  // Position of the centre in canvas units relative to the canvas centre (placed
  // rectangles only).
  Vec2 worldPosition() const;
  // Where the object is drawn now: placed rectangles plus the tweens' offsets and scales
  // of it and its ancestors. Taps are tested against this.
  struct Placement {
    Vec2 centre;
    float scale = 1;
  };
  Placement placement() const;

  template <class T, class... A>
  T& addComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    attachComponent(std::move(c));
    return ref;
  }
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  T* getComponentInChildren() const {
    if (auto* t = getComponent<T>()) return t;
    for (const auto& ch : children_) {
      if (ch->destroyed_) continue;
      if (auto* t = ch->getComponentInChildren<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  void destroy();
  bool destroyed() const { return destroyed_; }

  // Survives screen loads (moved to the top of the tree if it is not there already).
  void keepAcrossLoads();
  bool keptAcrossLoads() const { return kept_; }
  // Kept across loads and drawn over every screen loaded later (a full-screen advert that
  // outlives the press which also changed the screen).
  void stayOnTop();
  bool staysOnTop() const { return onTop_; }

  // Used by the runtime.
  void attachComponent(std::unique_ptr<Component> c);
  std::unique_ptr<ScreenObject> detachChild(ScreenObject& c);
  void adoptChild(std::unique_ptr<ScreenObject> c);
  const std::vector<std::unique_ptr<ScreenObject>>& ownedChildren() const { return children_; }
  void markDestroyed();

 private:
  Runtime* runtime_;
  std::string name_;
  ScreenObject* parent_ = nullptr;
  std::vector<std::unique_ptr<ScreenObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool shown_ = true;
  bool destroyed_ = false;
  bool kept_ = false;
  bool onTop_ = false;
};

}  // namespace lq
