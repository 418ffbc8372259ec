#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "menus/swiper_rules.h"
#include "platform/component.h"
#include "platform/input.h"
#include "platform/types.h"

namespace lq {
class Scrollbar;
}

namespace lq::menus {

// The page swiper on a row of full-screen pages: drags snap to the next or previous page,
// page buttons jump, the arrow keys move one page, and the path screen opens on the page
// remembered last. Sits on the page container, which it moves; needs a DragArea on it.
class UIswipper : public ComponentOf<UIswipper> {
 public:
  Vec2 cLoc;  // the rest position of the page container
  float percentageLimit = 0.2f;
  float easing = 0.5f;
  std::int32_t totalPages = 4;
  std::int32_t currentPage = 1;
  std::int32_t countLevel = 0;
  std::int32_t count = 0;
  std::int32_t screenNum = 0;
  std::string categoryPrefs;  // "pathscreenloc" on the path screen, else a completion key
  std::string levels;
  std::array<float, kMaxPages> screenX{};  // screenOne … screenEleven
  ScreenObject* screenMove = nullptr;      // the container the page jumps move
  bool arrowKeys = true;

  void onCreate() override;
  void update(float dt) override;

  void OnDrag(const PointerEvent& data);
  void OnEndDrag(const PointerEvent& data);
  void SmoothMove(Vec2 startpos, Vec2 endpos, float seconds);

  // Jumps to page 1 … 11 (moveScreenButtonOne … moveScreenButtonEleven).
  void moveScreenButton(int page);
  // Stores page 1 … 11 under "screenNumberLocation" (screenLocOne … screenLocEleven).
  void screenLoc(int page);
  void screenLocUpdate();
  void dawnLevelDesign();
  void journeyLevelDesign();
  // One page left or right with a glide, as a drag would (the arrow keys).
  void step(int direction);

 private:
  void keyPressed(const KeyEvent& e);
  float laidOutFor_ = 0;  // the screen width the rest position belongs to
  int glideEpoch_ = 0;    // a resize ends the glides started before it
};

// Lays the pages out one screen width apart, again whenever the screen size changes.
class panelSize : public ComponentOf<panelSize> {
 public:
  std::array<ScreenObject*, kMaxPages> panels{};  // panelOne … panelEleven
  ScreenObject* firstPanel = nullptr;
  float screenWidth = 0;
  float screenHeight = 0;

  void onCreate() override { layout(); }
  void update(float dt) override;
  void layout();
};

// The older page mover: back to the first page.
class ChangePages : public ComponentOf<ChangePages> {
 public:
  float screenOne = 0;
  ScreenObject* screenMove = nullptr;

  void onCreate() override;
  void moveScreen();
};

// The hub's scroll menu: after release the bar eases to the stop nearest to where the
// finger let go. The stops follow the component's object's children.
class swipeSanctumMenu : public ComponentOf<swipeSanctumMenu> {
 public:
  Scrollbar* scrollbar = nullptr;
  float scroll_pos = 0;
  std::vector<float> pos;

  void update(float dt) override;
};

}  // namespace lq::menus
