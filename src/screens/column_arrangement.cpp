#include "screens/column_arrangement.h"

#include <algorithm>

namespace lq::screens {

namespace {
constexpr float kMargin = 12;
constexpr float kGap = 24;  // between two columns, at least
// Past twice the canvas's size a menu only gets coarser; the columns stop growing there.
constexpr float kMostScale = 2;
}  // namespace

ColumnArrangement arrangeColumns(Vec2 visible, std::span<const Rect> boxes) {
  ColumnArrangement a;
  a.window = {0, 0, visible.x, visible.y};
  a.columns.assign(boxes.size(), puzzle::GroupPlace{});
  a.sideBySide = puzzle::wideWindow(visible) && !boxes.empty();
  if (!a.sideBySide) return a;
  float widths = 0, tallest = 0;
  for (const Rect& b : boxes) {
    widths += b.width;
    tallest = std::max(tallest, b.height);
  }
  const float gaps = kGap * static_cast<float>(boxes.size() - 1);
  const float room = visible.x - 2 * kMargin;
  float k = kMostScale;
  if (tallest > 0) k = std::min(k, (visible.y - 2 * kMargin) / tallest);
  if (widths > 0) k = std::min(k, (room - gaps) / widths);
  a.scale = k;
  // What the columns leave of the width goes evenly before, between and after them.
  const float spare = (room - gaps - k * widths) / static_cast<float>(boxes.size() + 1);
  float x = -visible.x / 2 + kMargin;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Rect& b = boxes[i];
    x += spare;
    const float centreX = x + k * b.width / 2;
    a.columns[i] = {{centreX - k * b.x, -k * b.y}, k};
    x += k * b.width + kGap;
  }
  return a;
}

float overlayScale(const ColumnArrangement& a, float height) {
  if (!a.sideBySide || height <= 0) return 1;
  return std::min(a.scale, (a.window.height - 2 * kMargin) / height);
}

}  // namespace lq::screens
