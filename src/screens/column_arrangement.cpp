#include "screens/column_arrangement.h"

#include <algorithm>

namespace lq::screens {

namespace {
constexpr float kMargin = 12;
constexpr float kGap = 24;  // between two columns, and two parts of one, at least
// Past twice the canvas's size a menu only gets coarser; the columns stop growing there.
constexpr float kMostScale = 2;

struct Extent {
  float width = 0, height = 0;
};
Extent extentOf(const ColumnParts& parts) {
  Extent e;
  for (const Rect& r : parts) {
    e.width = std::max(e.width, r.width);
    e.height += r.height;
  }
  if (!parts.empty()) e.height += kGap * static_cast<float>(parts.size() - 1);
  return e;
}
}  // namespace

ColumnArrangement arrangeColumns(Vec2 visible, std::span<const ColumnParts> columns,
                                 std::span<const ColumnStand> stands) {
  ColumnArrangement a;
  a.window = {0, 0, visible.x, visible.y};
  for (const ColumnParts& c : columns) a.parts.emplace_back(c.size(), puzzle::GroupPlace{});
  a.sideBySide = puzzle::wideWindow(visible) && !columns.empty();
  if (!a.sideBySide) return a;
  std::vector<Extent> extents;
  float widths = 0, tallest = 0;
  for (const ColumnParts& c : columns) {
    extents.push_back(extentOf(c));
    widths += extents.back().width;
    tallest = std::max(tallest, extents.back().height);
  }
  const float gaps = kGap * static_cast<float>(columns.size() - 1);
  const float room = visible.x - 2 * kMargin;
  float k = kMostScale;
  if (tallest > 0) k = std::min(k, (visible.y - 2 * kMargin) / tallest);
  if (widths > 0) k = std::min(k, (room - gaps) / widths);
  a.scale = k;
  // What the columns leave of the width goes evenly before, between and after them.
  const float spare = (room - gaps - k * widths) / static_cast<float>(columns.size() + 1);
  float x = -visible.x / 2 + kMargin;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    x += spare;
    const float centreX = x + k * extents[i].width / 2;
    const std::size_t n = columns[i].size();
    const bool spread = i < stands.size() && stands[i] == ColumnStand::Spread && n > 1;
    // Spread, a column's parts span the height of the tallest; its single part stands in
    // the middle.
    const float between =
        spread ? kGap + (tallest - extents[i].height) / static_cast<float>(n - 1) : kGap;
    float top = k * (spread ? tallest : extents[i].height) / 2;
    for (std::size_t j = 0; j < n; ++j) {
      const Rect& b = columns[i][j];
      const float centreY = top - k * b.height / 2;
      a.parts[i][j] = {{centreX - k * b.x, centreY - k * b.y}, k};
      top -= k * (b.height + between);
    }
    x += k * extents[i].width + kGap;
  }
  return a;
}

float overlayScale(const ColumnArrangement& a, float height) {
  if (!a.sideBySide || height <= 0) return 1;
  return std::min(a.scale, (a.window.height - 2 * kMargin) / height);
}

}  // namespace lq::screens
