#include "screens/columns_window.h"

#include "platform/runtime.h"

namespace lq::screens {

void ArrangeInColumns::apply(Vec2 visible) {
  applied_ = visible;
  std::vector<ColumnParts> boxes;
  boxes.reserve(columns.size());
  for (const Column& c : columns) {
    ColumnParts& parts = boxes.emplace_back();
    for (const Part& part : c) parts.push_back(part.box);
  }
  const ColumnArrangement a = arrangeColumns(visible, boxes);
  if (a.sideBySide) runtime().drawWholeWindow();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    for (std::size_t j = 0; j < columns[i].size(); ++j) {
      const puzzle::GroupPlace& at = a.parts[i][j];
      for (ScreenObject* g : columns[i][j].groups) {
        if (!g) continue;
        g->rect = {at.centre.x, at.centre.y, 0, 0};
        g->visual.scale = at.scale;
      }
    }
  }
  // Upright and never wide, the screen keeps its canvas, letterboxed as before.
  if (!runtime().drawsWholeWindow()) return;
  if (background) background->rect = a.window;
  for (const Overlay& o : overlays) {
    if (!o.shade) continue;
    const float k = overlayScale(a, o.height);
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
    if (ScreenObject* o = root.findChild(m)) o->setParent(g);
  }
  return g;
}

}  // namespace lq::screens
