#include "app/state_dump.h"

#include <cmath>
#include <fstream>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/button.h"
#include "platform/hit_area.h"
#include "platform/key_navigator.h"
#include "platform/motion.h"
#include "puzzle/board.h"
#include "puzzle/puzzle_screen.h"
#include "screens/save_notice.h"

namespace lq::app {

Vec2 canvasToWindow(Vec2 canvas, sdl::PixelSize windowSize, sdl::PixelSize outputSize) {
  const sdl::CanvasViewport view = sdl::fitCanvas(outputSize);
  if (outputSize.width <= 0 || outputSize.height <= 0) return {};
  const Vec2 pixel = view.toOutput({canvas.x + kCanvasWidth / 2, kCanvasHeight / 2 - canvas.y});
  return {pixel.x * static_cast<float>(windowSize.width) / static_cast<float>(outputSize.width),
          pixel.y * static_cast<float>(windowSize.height) / static_cast<float>(outputSize.height)};
}

namespace {

// How large a tap the object takes, in window points: its tap area where it has one.
std::pair<float, float> tapSize(const ScreenObject& o, const ToWindow& toWindow) {
  const auto at = o.placement();
  Rect r{0, 0, o.rect.width, o.rect.height};
  float s = at.scale;
  if (const auto* h = o.getComponent<HitArea>()) {
    r = h->area;
    if (o.visual.scale > 0 && o.parent()) s = o.parent()->placement().scale;
  }
  const Vec2 a =
      toWindow({at.centre.x + (r.x - r.width / 2) * s, at.centre.y + (r.y - r.height / 2) * s});
  const Vec2 b =
      toWindow({at.centre.x + (r.x + r.width / 2) * s, at.centre.y + (r.y + r.height / 2) * s});
  return {std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void addButtons(const ScreenObject& o, const ToWindow& toWindow, nlohmann::json& out) {
  if (!o.shownSelf() || o.destroyed()) return;
  if (const auto* b = o.getComponent<Button>()) {
    const auto at = o.placement();
    const Vec2 w = toWindow(at.centre);
    const auto [tapW, tapH] = tapSize(o, toWindow);
    // As drawn, which the tap area may outgrow.
    const Vec2 corner = toWindow(
        {at.centre.x + o.rect.width * at.scale / 2, at.centre.y + o.rect.height * at.scale / 2});
    out.push_back({{"name", o.name()},
                   {"x", w.x},
                   {"y", w.y},
                   {"w", 2 * std::abs(corner.x - w.x)},
                   {"h", 2 * std::abs(corner.y - w.y)},
                   {"interactable", b->interactable()},
                   {"tapW", tapW},
                   {"tapH", tapH}});
  }
  for (const ScreenObject* c : o.children()) addButtons(*c, toWindow, out);
}

}  // namespace

std::string describeState(Runtime& rt, const ToWindow& toWindow) {
  nlohmann::json state;
  state["screen"] = rt.currentScreen();
  state["reducedMotion"] = rt.shared<Motion>().reduced;
  const TextField* focused = rt.focus().selected();
  state["focused"] = focused ? focused->owner().name() : "";
  // The control the keyboard has reached (Tab), if any.
  const auto* keys = rt.world().find<KeyNavigator>("KeyNavigator");
  const Selectable* reached = keys ? keys->reached() : nullptr;
  state["reached"] = reached ? reached->owner().name() : "";
  nlohmann::json buttons = nlohmann::json::array();
  nlohmann::json fields = nlohmann::json::array();
  bool completed = false;
  if (ScreenObject* root = rt.screenRoot()) {
    addButtons(*root, toWindow, buttons);
    if (auto* board = root->find<puzzle::instantiateInputField>(puzzle::names::kBoard)) {
      for (const puzzle::keyboardStop* f : board->liveFields()) {
        const Vec2 w = toWindow(f->owner().placement().centre);
        const auto [tapW, tapH] = tapSize(f->owner(), toWindow);
        fields.push_back({{"name", f->owner().name()},
                          {"text", f->text()},
                          {"editable", f->editable()},
                          {"x", w.x},
                          {"y", w.y},
                          {"tapW", tapW},
                          {"tapH", tapH}});
      }
    }
    const ScreenObject* panel = root->find(puzzle::names::kCompletedPanel);
    completed = panel && panel->shownInHierarchy();
    // What the save notice says while it shows.
    const auto* notice = root->find<screens::SaveNotice>(screens::SaveNotice::kObjectName);
    if (notice && notice->banner && notice->banner->shownInHierarchy() && notice->text) {
      state["notice"] = notice->text->text;
    }
  }
  state["buttons"] = std::move(buttons);
  state["fields"] = std::move(fields);
  state["completed"] = completed;
  // Invalid UTF-8 in a name or text must not throw: it is replaced.
  return state.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void StateDump::afterFrame() {
  // A screen that has just loaded has not run its first updates (layout that settles
  // there), so its places are not yet where a player would aim.
  const bool justLoaded = rt_.currentScreen() != lastScreen_;
  lastScreen_ = rt_.currentScreen();
  if (justLoaded || rt_.frameCount() % 6 != 0) return;
  write();
}

void StateDump::write() {
  std::string text = describeState(rt_, toWindow_);
  if (text == written_) return;
  // Through a temporary file, so a reader never sees half a state.
  std::filesystem::path part = file_;
  part += ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    if (!out) return;
  }
  std::error_code ec;
  std::filesystem::rename(part, file_, ec);
  if (!ec) written_ = std::move(text);
}

}  // namespace lq::app
