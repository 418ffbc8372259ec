#pragma once
#include "platform/types.h"

namespace lq::sdl {

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// Where the 480 x 854 canvas lands in the renderer's output: canvas px times `scale`
// plus the offset gives output pixels. The rest of the output is letterbox.
struct CanvasViewport {
  float scale = 1;
  float offsetX = 0;
  float offsetY = 0;

  float width() const { return kCanvasWidth * scale; }
  float height() const { return kCanvasHeight * scale; }
  Vec2 toOutput(Vec2 canvas) const {
    return {offsetX + canvas.x * scale, offsetY + canvas.y * scale};
  }
};

// The largest scale that fits the whole canvas, centred, offsets on whole pixels so
// edges stay crisp. A zero-sized output gives scale 0.
CanvasViewport fitCanvas(PixelSize output);

enum class CanvasArea { Inside, Letterbox };

struct CanvasPoint {
  Vec2 position;  // canvas px, origin top-left, y downwards (as in the draw list)
  CanvasArea area = CanvasArea::Letterbox;
};

// Maps a point in window coordinates (what mouse and touch events report) to the canvas.
// On high-DPI screens the window size and the output size differ; the ratio between them
// converts points to pixels first.
CanvasPoint windowToCanvas(Vec2 windowPoint, PixelSize windowSize, PixelSize outputSize);

}  // namespace lq::sdl
