/*
 * Places the canvas in the output at one scale for both axes, and turns window points back into
 * canvas points through that same placement, so that input lines up with what is drawn.
 */
#include "backends/sdl/canvas_mapping.h"

#include <algorithm>
#include <cmath>

namespace lq::sdl {

CanvasViewport fitCanvas(PixelSize output) {
  if (output.width <= 0 || output.height <= 0) return {0, 0, 0};
  // The tighter axis decides: a 1000 x 1708 output gives min(2.08, 2) = 2, with offsets 20 and 0.
  const float scale = std::min(static_cast<float>(output.width) / kCanvasWidth,
                               static_cast<float>(output.height) / kCanvasHeight);
  return {scale, std::round((static_cast<float>(output.width) - kCanvasWidth * scale) / 2),
          std::round((static_cast<float>(output.height) - kCanvasHeight * scale) / 2)};
}

CanvasPoint windowToCanvas(Vec2 windowPoint, PixelSize windowSize, PixelSize outputSize) {
  const CanvasViewport view = fitCanvas(outputSize);
  // Also keeps the divisions below from dividing by zero.
  if (windowSize.width <= 0 || windowSize.height <= 0 || view.scale <= 0) return {};
  const float px =
      windowPoint.x * static_cast<float>(outputSize.width) / static_cast<float>(windowSize.width);
  const float py =
      windowPoint.y * static_cast<float>(outputSize.height) / static_cast<float>(windowSize.height);
  const Vec2 canvas{(px - view.offsetX) / view.scale, (py - view.offsetY) / view.scale};
  // The far edges are exclusive: x = 480 is already letterbox. The position is returned either
  // way.
  const bool inside =
      canvas.x >= 0 && canvas.x < kCanvasWidth && canvas.y >= 0 && canvas.y < kCanvasHeight;
  return {canvas, inside ? CanvasArea::Inside : CanvasArea::Letterbox};
}

}  // namespace lq::sdl
