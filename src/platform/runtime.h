#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/draw_list.h"
#include "platform/focus.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/overlap.h"
#include "platform/platform.h"
#include "platform/pointer_router.h"
#include "platform/screens.h"
#include "platform/signal.h"
#include "platform/style.h"

namespace lq {

// The game runtime: the object tree, the current screen, the frame loop.
//
// One frame (step): deliver queued input -> update(dt) of every live component -> due
// sequences and calls -> fixed physics steps with overlap events -> end-of-frame waits ->
// destroys and a requested screen load -> the draw list -> the store commits the frame.
class Runtime {
 public:
  Runtime(Platform& platform, ScreenList screens, const Style* style = nullptr);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Platform& platform() const { return platform_; }
  const Style& style() const { return *style_; }
  void setStyle(const Style* style);

  // The top of the tree: the current screen's root and the objects kept across loads.
  ScreenObject& world() { return *world_; }
  ScreenObject* screenRoot() const { return screenRoot_; }
  const std::string& currentScreen() const { return currentScreen_; }
  const ScreenList& screens() const { return screens_; }

  // Loads a screen at the end of the current frame. An unknown name is logged as an
  // error and the current screen stays.
  void loadScreen(std::string_view name);
  // Builds a screen at once; for start-up, before the first frame. False if unknown.
  bool startScreen(std::string_view name);

  void step(float dt);
  float time() const { return time_; }
  float deltaTime() const { return dt_; }
  std::uint64_t frameCount() const { return frames_; }

  // A copy of a template object (its components with their settings, its children)
  // under `parent`. The copy's components are created at once when the parent is live.
  ScreenObject& instantiate(const ScreenObject& original, ScreenObject& parent);

  // Input, queued by backends and delivered at the start of the next frame.
  void pointerDown(Vec2 canvasPos);
  void pointerMove(Vec2 canvasPos);
  void pointerUp(Vec2 canvasPos);
  // The press ends without a tap (taken by the system, a pinch-zoom for one).
  void pointerCancel();
  void wheel(const WheelEvent& e);
  void key(const KeyEvent& e);
  Signal<const KeyEvent&>& onKey() { return onKey_; }
  // Input queued for the next frame.
  bool inputPending() const { return !input_.empty(); }
  // Whether the primary pointer (first touch or left button) is held down now.
  bool pointerHeld() const { return pointer_.pressed(); }
  // The object a tap at this position reaches (topmost that blocks the pointer).
  ScreenObject* hitTest(Vec2 canvasPos) const;

  Focus& focus() { return focus_; }
  OverlapWorld& overlaps() { return overlaps_; }

  const DrawList& drawList() const { return drawList_; }
  // Counts the frames whose draw list differed from the one before: a backend redraws
  // when it moved, without comparing or copying the list itself.
  std::uint64_t drawVersion() const { return drawVersion_; }
  // After a step: how many seconds the game may sleep before the next step would change
  // anything, unless input arrives first. 0 while something moves, input waits, a screen
  // loads or a sequence waits for a frame; infinity when nothing waits for time at all.
  float restFor() const { return restFor_; }

  // Used by ScreenObject: the tree's shape or what is shown in it changed.
  void treeChanged() { ++treeVersion_; }
  // Counts those changes: equal twice, the same objects are live and shown.
  std::uint64_t treeVersion() const { return treeVersion_; }

  // The area the player sees, in canvas units: the canvas itself, or more of it on one
  // side when the window's shape differs from the canvas (backends set it on resize).
  // Full-screen pages are laid out one screen width apart from it.
  Vec2 screenSize() const { return screenSize_; }
  void setScreenSize(Vec2 size);
  // A screen laid out for the whole of screenSize() asks to be drawn and tapped beyond the
  // canvas too; every other screen is kept to the canvas. Each screen load forgets it.
  void drawWholeWindow() { wholeWindow_ = true; }
  bool drawsWholeWindow() const { return wholeWindow_; }

  // Process-wide objects of the game (level record, hint stock...), one per type, made on
  // first use and kept for the whole run.
  template <class T>
  T& shared() {
    auto& slot = shared_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  // Single instances: the first live component of a type to claim the slot keeps it
  // until it dies; later claims fail (and the caller removes itself).
  template <class T>
  bool claimSingleInstance(T& c) {
    return claimSingle(std::type_index(typeid(T)), c);
  }
  template <class T>
  T* singleInstance() const {
    return static_cast<T*>(single(std::type_index(typeid(T))));
  }

  // Used by ScreenObject and Component.
  void objectDestroyed(ScreenObject& o);
  void componentAdded(Component& c);
  bool isLive(const ScreenObject& o) const;

 private:
  struct PendingInput {
    enum class Kind { Down, Move, Up, Cancel, Wheel, Key } kind;
    Vec2 pos;
    KeyEvent key;
    Vec2 wheel;
  };
  bool claimSingle(std::type_index t, Component& c);
  Component* single(std::type_index t) const;
  void deliverInput();
  void collectComponents(ScreenObject& o, std::vector<Component*>& out, bool shownOnly);
  // The live components in tree order (the shown ones only, or all), collected again only
  // when the tree changed since the last time.
  const std::vector<Component*>& components(bool shownOnly);
  // Whether a component of the shown list is still shown in the hierarchy.
  bool stillShown(const Component& c) const;
  void createAll(ScreenObject& o);
  void applyDestroys();
  void removeObject(ScreenObject& o);
  void endLives(ScreenObject& o);
  void performLoad(const std::string& name);
  // One update of every shown component of `root` with no time passed.
  void updateOnce(ScreenObject& root);

  Platform& platform_;
  ScreenList screens_;
  Style defaultStyle_;
  const Style* style_;
  std::unique_ptr<ScreenObject> world_;
  ScreenObject* screenRoot_ = nullptr;
  std::string currentScreen_;
  std::uint32_t languageSeen_ = 0;  // i18n::languageGeneration() the screen was built in
  std::string pendingLoad_;
  bool loadRequested_ = false;
  std::vector<ScreenObject*> pendingDestroy_;
  std::vector<PendingInput> input_;
  Signal<const KeyEvent&> onKey_;
  Focus focus_;
  PointerRouter pointer_;
  OverlapWorld overlaps_;
  DrawList drawList_;
  DrawList nextDrawList_;
  std::uint64_t drawVersion_ = 0;
  float restFor_ = 0;
  std::uint64_t treeVersion_ = 1;
  struct ComponentCache {
    std::uint64_t version = 0;
    std::vector<Component*> list;
  };
  ComponentCache shownComponents_;
  ComponentCache allComponents_;
  Vec2 screenSize_{kCanvasWidth, kCanvasHeight};
  bool wholeWindow_ = false;
  float time_ = 0;
  float dt_ = 0;
  float physicsAccumulator_ = 0;
  std::uint64_t frames_ = 0;
  int building_ = 0;  // while > 0, new components wait for createAll
  std::unordered_map<std::type_index, std::shared_ptr<void>> shared_;
  struct SingleSlot {
    Component* component;
    std::weak_ptr<const void> life;
  };
  std::unordered_map<std::type_index, SingleSlot> singles_;
};

}  // namespace lq
