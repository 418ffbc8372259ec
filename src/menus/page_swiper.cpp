/*
 * Moves a row of full-screen pages by shifting their container sideways, and eases the hub's
 * scroll bar to a stop after release. Drags, arrow keys and page jumps meet in two shared values:
 * currentPage, and cLoc, the place where the container rests. A drag offsets the container from
 * cLoc, a release or key press sets a new cLoc and glides there, and a jump goes there at once.
 * panelSize spaces the pages one screen width apart, so a container offset from pageX shows the
 * right page only while both use the same width.
 */
#include "menus/page_swiper.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/drag_area.h"
#include "platform/runtime.h"
#include "platform/scrollbar.h"
#include "progress/level_string.h"
#include "progress/pref_keys.h"

namespace lq::menus {

namespace {
constexpr std::string_view kPathScreenLoc = "pathscreenloc";
}

void UIswipper::onCreate() {
  cLoc = {owner().rect.x, owner().rect.y};
  // Recording the width now keeps the first update from taking the initial size for a resize.
  laidOutFor_ = runtime().screenSize().x;
  if (auto* drag = owner().getComponent<DragArea>()) {
    drag->onMove.add(lifetime(), [this](const PointerEvent& e) { OnDrag(e); });
    drag->onEnd.add(lifetime(), [this](const PointerEvent& e) { OnEndDrag(e); });
  }
  if (arrowKeys) runtime().onKey().add(lifetime(), [this](const KeyEvent& e) { keyPressed(e); });
  startSequence([](UIswipper& self) -> Sequence {
    co_await waitSeconds(0.01f);
    Prefs& prefs = self.platform().prefs;
    if (self.categoryPrefs == kPathScreenLoc) {
      self.screenNum = prefs.getInt(keys::kScreenNumberLocation, 0);
      // A stored page that is none of this screen's (0 never comes from a page
      // operation) opens the first page, as a fresh store does.
      const bool stored = prefs.find(keys::kScreenNumberLocation).has_value();
      if (stored && (self.screenNum < 1 || self.screenNum > self.totalPages)) {
        self.platform().log.error(fmt::format(
            "\"screenNumberLocation\" holds {}, not a page from 1 to {}: opening page 1",
            self.screenNum, self.totalPages));
        self.screenNum = 1;
      }
      // With nothing stored screenNum is 0, which screenLocUpdate ignores, so the container stays
      // where it was authored.
      self.screenLocUpdate();
    } else if (!self.categoryPrefs.empty()) {
      self.levels = prefs.getText(self.categoryPrefs, allClear(self.countLevel));
      // dawnLevelDesign and journeyLevelDesign choose their page from this count, so a call made
      // before the short wait above has passed does not see the stored progress.
      self.count = countCompleted(self.levels, self.countLevel);
    }
  }(*this));
}

void UIswipper::update(float) {
  // A resize lays the pages out anew (panelSize); the page shown keeps its place.
  const float w = runtime().screenSize().x;
  if (w != laidOutFor_) {
    laidOutFor_ = w;
    // A glide under way was aimed at the old width's page position: it ends here instead.
    ++glideEpoch_;
    moveScreenButton(currentPage);
  }
}

void UIswipper::OnDrag(const PointerEvent& data) {
  // The offset is taken from the rest position and the press point, not from the last move, so
  // repeated events do not add up: resting at -1000, a finger 300 to the left puts the container
  // at -1300. Nothing stops a pull past the first or last page here; the release brings it back.
  owner().rect.x = cLoc.x - (data.pressPosition.x - data.position.x);
  owner().rect.y = cLoc.y;
}

void UIswipper::OnEndDrag(const PointerEvent& data) {
  const float w = runtime().screenSize().x;
  const DragEnd end =
      endDrag(data.pressPosition.x, data.position.x, w, percentageLimit, currentPage, totalPages);
  const Vec2 from{owner().rect.x, owner().rect.y};
  // The target is built from the rest position, not from where the finger left the container, so a
  // drag that was too short has a shift of 0 and glides back.
  Vec2 target = cLoc;
  target.x += end.restShift;
  currentPage = end.page;
  SmoothMove(from, target, easing);
  // The new rest is set before the glide has finished, so a drag that starts meanwhile is measured
  // from the page being moved to.
  cLoc = target;
}

void UIswipper::SmoothMove(Vec2 startpos, Vec2 endpos, float seconds) {
  // The values are passed as arguments because a coroutine keeps its parameters across waits,
  // while captures would go away with the temporary lambda.
  startSequence([](UIswipper& self, Vec2 a, Vec2 b, float seconds, int epoch) -> Sequence {
    float t = 0;
    for (;;) {
      const float s = smoothStep(t);
      self.owner().rect.x = a.x + (b.x - a.x) * s;
      self.owner().rect.y = a.y + (b.y - a.y) * s;
      // The test follows the write so that the last pass, with t above 1 and the ease clamped to
      // 1, lands exactly on the end position.
      if (t > 1) break;
      co_await nextFrame();
      // Checked right after the wait and before the next write, so a stale glide cannot overwrite
      // the position that update has set for the new width.
      if (self.glideEpoch_ != epoch) break;  // the screen was resized
      // A duration of 0 or less adds 2, which ends the glide on the next frame without dividing by
      // zero.
      t += seconds > 0 ? self.runtime().deltaTime() / seconds : 2;
    }
  }(*this, startpos, endpos, seconds, glideEpoch_));
}

void UIswipper::moveScreenButton(int page) {
  // The limit is the size of screenX, not totalPages; a page outside it leaves everything
  // unchanged.
  if (page < 1 || page > kMaxPages) return;
  const float x = pageX(page, runtime().screenSize().x);
  screenX[static_cast<std::size_t>(page - 1)] = x;
  if (screenMove) {
    screenMove->rect.x = x;
    screenMove->rect.y = 0;
  }
  currentPage = page;
  // The rest position has to follow the jump, or the next drag would start from the old page. Page
  // 3 on a screen 1000 wide rests at -2000.
  cLoc.x = x;
}

void UIswipper::screenLoc(int page) {
  platform().prefs.setInt(keys::kScreenNumberLocation, page);
}

void UIswipper::screenLocUpdate() {
  if (screenNum >= 1 && screenNum <= kMaxPages) moveScreenButton(screenNum);
}

void UIswipper::dawnLevelDesign() {
  // Past the counts that dawnPageFor covers there is no page, and the current one stays.
  if (auto page = dawnPageFor(count)) moveScreenButton(*page);
}

void UIswipper::journeyLevelDesign() {
  moveScreenButton(journeyPageFor(count));
}

void UIswipper::step(int direction) {
  const int page = currentPage + direction;
  if (page < 1 || page > totalPages) return;
  const Vec2 from{owner().rect.x, owner().rect.y};
  currentPage = page;
  cLoc.x = pageX(page, runtime().screenSize().x);
  SmoothMove(from, cLoc, easing);
}

void UIswipper::keyPressed(const KeyEvent& e) {
  // Key events come from the runtime, not from this object, so a swiper on a hidden panel has to
  // ignore them itself.
  if (!owner().shownInHierarchy()) return;
  if (e.key == KeyEvent::Key::Left) step(-1);
  if (e.key == KeyEvent::Key::Right) step(+1);
}

void panelSize::update(float) {
  const Vec2 size = runtime().screenSize();
  if (size.x != screenWidth || size.y != screenHeight) layout();
}

void panelSize::layout() {
  const Vec2 size = runtime().screenSize();
  const Rect first = firstPanel ? firstPanel->rect : Rect{};
  for (std::size_t k = 0; k < panels.size(); ++k) {
    ScreenObject* page = panels[k];
    // A missing page keeps its slot: the pages after it are placed by index and do not close the
    // gap.
    if (!page) continue;
    page->rect.x = first.x;
    page->rect.y = first.y;
    if (k > 0) {
      // Mirrors pageX: at width 1000 the page at index 2 sits at 2000, and the container's -2000
      // for page 3 brings it to 0.
      page->rect.x = static_cast<float>(k) * size.x;
      page->rect.y = 0;
    }
  }
  screenHeight = size.y;
  screenWidth = size.x;
}

void ChangePages::onCreate() {
  // Page 1 lies at 0 for every width, so this value stays right after a resize.
  screenOne = pageX(1, runtime().screenSize().x);
}

void ChangePages::moveScreen() {
  if (!screenMove) return;
  // A swiper on the container keeps its own idea of the page in step.
  if (auto* swiper = screenMove->getComponent<UIswipper>()) {
    swiper->moveScreenButton(1);
    return;
  }
  screenMove->rect.x = screenOne;
  screenMove->rect.y = 0;
}

void swipeSanctumMenu::update(float) {
  if (!scrollbar) return;
  pos = scrollStops(static_cast<int>(owner().childCount()));
  if (runtime().pointerHeld()) {
    // While the pointer is held this follows the bar; after release it stays frozen as the let-go
    // point, so the chosen stop does not change while the bar eases towards it.
    scroll_pos = scrollbar->value();
    return;
  }
  const float next = snapStep(scrollbar->value(), scroll_pos, pos);
  if (next != scrollbar->value()) scrollbar->setValue(next);
}

}  // namespace lq::menus
