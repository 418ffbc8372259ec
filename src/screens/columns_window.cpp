/*
 * Moves the parts of a built menu screen to where arrangeColumns puts them, and again whenever the
 * window's size changes. arrangeUnderTopBar gathers the named objects into groups, measures each
 * with drawnExtent and hands them to an ArrangeInColumns component. From then on only the groups
 * are moved and scaled, so their members keep their places relative to each other. The boxes are
 * measured once, before the first arrangement.
 */
#include "screens/columns_window.h"

#include <algorithm>

#include "platform/image.h"
#include "platform/runtime.h"
#include "platform/text_label.h"
#include "screens/screen_names.h"
#include "settings/audio_objects.h"

namespace lq::screens {

void ArrangeInColumns::apply(Vec2 visible) {
  // Remembered so that update lays out again only when the size differs.
  applied_ = visible;
  std::vector<ColumnParts> boxes;
  boxes.reserve(columns.size());
  for (const Column& c : columns) {
    ColumnParts& parts = boxes.emplace_back();
    for (const Part& part : c) parts.push_back(part.box);
  }
  const ColumnArrangement a = arrangeColumns(visible, boxes, stands);
  if (a.sideBySide) runtime().drawWholeWindow();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    for (std::size_t j = 0; j < columns[i].size(); ++j) {
      const puzzle::GroupPlace& at = a.parts[i][j];
      for (ScreenObject* g : columns[i][j].groups) {
        if (!g) continue;
        // This places the group's origin, not the middle of its box. With a box built at y 330 and
        // a scale of 2, the origin goes 660 below the wanted middle, which brings the box right
        // onto it.
        g->rect = {at.centre.x, at.centre.y, 0, 0};
        g->visual.scale = at.scale;
      }
    }
  }
  // Upright and never wide, the screen keeps its canvas, letterboxed as before.
  if (!runtime().drawsWholeWindow()) return;
  if (background) background->rect = a.window;
  for (ScreenObject* f : fills) {
    if (!f) continue;
    f->rect.width = a.window.width;
    f->rect.height = a.window.height;
  }
  for (const Overlay& o : overlays) {
    if (!o.shade) continue;
    const float k = overlayScale(a, o.height);
    // The scale also enlarges the shade, so its size is divided by it first: at scale 2, a window
    // 1600 wide needs a shade of 800.
    o.shade->rect = {0, 0, a.window.width / k, a.window.height / k};
    o.shade->visual.scale = k;
  }
}

void ArrangeInColumns::update(float) {
  const Vec2 visible = runtime().screenSize();
  if (visible != applied_) apply(visible);
}

ScreenObject& gatherColumn(ScreenObject& root, std::string name,
                           std::initializer_list<std::string_view> members) {
  ScreenObject& g = root.addChild(std::move(name));
  g.rect = {0, 0, 0, 0};
  for (std::string_view m : members) {
    // Names that aren't found are skipped, so the group may end up with fewer members or none.
    if (ScreenObject* o = root.findChild(m)) o->setParent(g);
  }
  return g;
}

// Returns the box around the images and labels in the group, as middle and size in the group's own
// units, so the group's current place and scale don't matter. With nothing drawn, the box is all
// zeros.
Rect drawnExtent(const ScreenObject& group) {
  const ScreenObject::Placement origin = group.placement();
  const float k = origin.scale > 0 ? origin.scale : 1;
  float left = 0, right = 0, bottom = 0, top = 0;
  bool any = false;
  // Hidden parts count too: a notice shown later has its room.
  const auto walk = [&](auto& self, const ScreenObject& o) -> void {
    if (o.destroyed()) return;
    if (o.getComponent<Image>() || o.getComponent<TextLabel>()) {
      const ScreenObject::Placement at = o.placement();
      const float x = (at.centre.x - origin.centre.x) / k, y = (at.centre.y - origin.centre.y) / k;
      const float w = o.rect.width * at.scale / k / 2, h = o.rect.height * at.scale / k / 2;
      // The first box sets the edges outright. Starting from 0 instead would stretch a box from
      // 165 to 275 down to the origin.
      left = any ? std::min(left, x - w) : x - w;
      right = any ? std::max(right, x + w) : x + w;
      bottom = any ? std::min(bottom, y - h) : y - h;
      top = any ? std::max(top, y + h) : y + h;
      any = true;
    }
    for (const ScreenObject* c : o.children()) self(self, *c);
  };
  walk(walk, group);
  return {(left + right) / 2, (bottom + top) / 2, right - left, top - bottom};
}

ArrangeInColumns& arrangeUnderTopBar(ScreenObject& root, const std::vector<PartNames>& left,
                                     const std::vector<PartNames>& right, bool barLeft) {
  ScreenObject& bar = gatherColumn(
      root, "TopBar", {names::kBack, "Title", settings::kMusicButtonName, settings::kFxButtonName});
  const auto column = [&root](const std::vector<PartNames>& parts, const std::string& name) {
    ArrangeInColumns::Column c;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      ScreenObject& g = root.addChild(name + std::to_string(i));
      for (std::string_view m : parts[i]) {
        if (ScreenObject* o = root.findChild(m)) o->setParent(g);
      }
      // A part with nothing in this build takes no room.
      if (g.childCount() > 0) c.push_back({{&g}, drawnExtent(g)});
    }
    return c;
  };
  ArrangeInColumns::Column leftColumn = column(left, "LeftPart");
  ArrangeInColumns::Column rightColumn = column(right, "RightPart");
  ArrangeInColumns::Column& withBar = barLeft ? leftColumn : rightColumn;
  // Parts stack from the top down, so the bar has to come first in its column.
  withBar.insert(withBar.begin(), {{&bar}, drawnExtent(bar)});
  auto& arrange = root.addComponent<ArrangeInColumns>();
  arrange.columns = {leftColumn, rightColumn};
  arrange.background = root.findChild("Background");
  // Columns and background must be set before this call, which reads them. Stands, fills or
  // overlays set on the returned component need another apply, since update skips a size already
  // applied.
  arrange.apply(root.runtime().screenSize());
  return arrange;
}

}  // namespace lq::screens
