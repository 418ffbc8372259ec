/*
 * Checks the geometry between the 480 by 854 canvas and the window: fitCanvas scales and centres
 * the canvas in the output pixels, and windowToCanvas takes a window point back through that
 * placement. Two tables fix the numbers for each direction, and the last test joins both, because
 * a click hits what was drawn only if one is the inverse of the other.
 */
#include "backends/sdl/canvas_mapping.h"

#include <gtest/gtest.h>

namespace lq::sdl {
namespace {

struct FitCase {
  const char* name;
  PixelSize output;
  float scale;
  float offsetX;
  float offsetY;
};

TEST(FitCanvas, LetterboxesAndCentresOnWholePixels) {
  // The scale is the smaller of width / 480 and height / 854, and half of the space left over is
  // the offset. For 1280 by 854 that is min(2.67, 1) = 1 and (1280 - 480) / 2 = 400.
  const FitCase cases[] = {
      {"exact", {480, 854}, 1.0f, 0, 0},
      {"double (high-DPI)", {960, 1708}, 2.0f, 0, 0},
      {"wide window: bars left and right", {1280, 854}, 1.0f, 400, 0},
      {"tall window: bars top and bottom", {480, 1000}, 1.0f, 0, 73},
      {"small", {240, 427}, 0.5f, 0, 0},
      {"odd remainder rounds", {481, 854}, 1.0f, 1, 0},  // 0.5 rounds away from zero
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CanvasViewport v = fitCanvas(c.output);
    EXPECT_FLOAT_EQ(v.scale, c.scale);
    EXPECT_FLOAT_EQ(v.offsetX, c.offsetX);
    EXPECT_FLOAT_EQ(v.offsetY, c.offsetY);
    // The scaled canvas must not reach past the output; 0.01 allows for float rounding.
    EXPECT_LE(v.width(), c.output.width + 0.01f);
    EXPECT_LE(v.height(), c.output.height + 0.01f);
  }
}

TEST(FitCanvas, ZeroOrNegativeOutputGivesNoScale) {
  // A scale of 0 means there is no placement, so code that divides by the scale has to test for it
  // first.
  EXPECT_EQ(fitCanvas({0, 854}).scale, 0);
  EXPECT_EQ(fitCanvas({480, 0}).scale, 0);
  EXPECT_EQ(fitCanvas({-5, -5}).scale, 0);
}

struct MapCase {
  const char* name;
  Vec2 window;
  PixelSize windowSize;
  PixelSize outputSize;
  Vec2 canvas;
  CanvasArea area;
};

TEST(WindowToCanvas, MapsPointsThroughHighDpiAndLetterbox) {
  // In a 960 by 854 window the bar is (960 - 480) / 2 = 240 wide, so x = 100 becomes 100 - 240 =
  // -140. The position is worked out in the bars too; only the area tells them apart. The left and
  // top edges belong to the canvas, while x = 480 and y = 854 are already outside.
  const MapCase cases[] = {
      {"same size, centre", {240, 427}, {480, 854}, {480, 854}, {240, 427}, CanvasArea::Inside},
      {"origin", {0, 0}, {480, 854}, {480, 854}, {0, 0}, CanvasArea::Inside},
      // A high-DPI window reports points; the output has twice the pixels.
      {"high-DPI", {120, 200}, {480, 854}, {960, 1708}, {120, 200}, CanvasArea::Inside},
      // Window twice as wide: canvas centred with 240-point bars.
      {"in the left bar", {100, 427}, {960, 854}, {960, 854}, {-140, 427}, CanvasArea::Letterbox},
      {"left edge of canvas", {240, 0}, {960, 854}, {960, 854}, {0, 0}, CanvasArea::Inside},
      {"right bar", {721, 10}, {960, 854}, {960, 854}, {481, 10}, CanvasArea::Letterbox},
      {"scaled down", {120, 213.5f}, {240, 427}, {240, 427}, {240, 427}, CanvasArea::Inside},
      {"bottom edge is outside", {0, 854}, {480, 854}, {480, 854}, {0, 854}, CanvasArea::Letterbox},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CanvasPoint p = windowToCanvas(c.window, c.windowSize, c.outputSize);
    EXPECT_NEAR(p.position.x, c.canvas.x, 0.01f);
    EXPECT_NEAR(p.position.y, c.canvas.y, 0.01f);
    EXPECT_EQ(p.area, c.area);
  }
}

TEST(WindowToCanvas, DegenerateSizesAreOutside) {
  EXPECT_EQ(windowToCanvas({10, 10}, {0, 0}, {480, 854}).area, CanvasArea::Letterbox);
  EXPECT_EQ(windowToCanvas({10, 10}, {480, 854}, {0, 0}).area, CanvasArea::Letterbox);
}

TEST(WindowToCanvas, IsTheInverseOfDrawingPlacement) {
  // A point drawn at canvas (x, y) lands at output pixel toOutput(x, y); a click there,
  // in window points, must map back to the same canvas point.
  const PixelSize window{700, 900};
  // Height decides the scale here, 1800 / 854 = 2.11 against 1400 / 480 = 2.92, so the round trip
  // has to undo both a fractional scale and side bars.
  const PixelSize output{1400, 1800};
  const CanvasViewport view = fitCanvas(output);
  for (Vec2 c : {Vec2{0, 0}, Vec2{479, 853}, Vec2{123.5f, 456.25f}}) {
    const Vec2 px = view.toOutput(c);
    // The output has two pixels to a window point, hence the halves.
    const CanvasPoint back = windowToCanvas({px.x / 2, px.y / 2}, window, output);
    EXPECT_NEAR(back.position.x, c.x, 1e-3f);
    EXPECT_NEAR(back.position.y, c.y, 1e-3f);
  }
}

}  // namespace
}  // namespace lq::sdl
