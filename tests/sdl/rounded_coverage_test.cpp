// A rounded rectangle's texture is painted row by row, while the renderer asks single
// points of the same outline for the lines it fills instead of copying: the two must
// agree to the byte, or a filled edge shows a seam against its copied corner.
#include "backends/sdl/rounded_coverage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace lq::sdl {
namespace {

struct Shape {
  const char* what;
  int width, height;  // the picture painted
  float l, t, r, b, radius;
};

TEST(RoundedCoverage, PaintedPictureIsEveryPointAskedInTurn) {
  const Shape shapes[] = {
      {"square corners", 9, 7, 1.25f, 1.5f, 7.75f, 5.625f, 0},
      {"a radius too small to round", 9, 9, 1.5f, 1.5f, 7.5f, 7.5f, 0.375f},
      {"whole-pixel edges", 31, 31, 1, 1, 30, 30, 12},
      {"an eighth off on every side", 31, 29, 1.125f, 1.875f, 29.375f, 27.5f, 11.625f},
      {"a pill: the radius is half the height", 57, 52, 1.5f, 1.5f, 55.5f, 50.5f, 24.5f},
      {"a circle", 20, 20, 1.25f, 1.25f, 18.75f, 18.75f, 8.75f},
      {"thinner than a pixel", 12, 4, 1.5f, 1.5f, 10.5f, 2.25f, 0.375f},
      {"a wide padded picture", 70, 24, 3.5f, 4.25f, 60.125f, 18.75f, 6},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.what);
    const RoundedCoverage coverage(s.l, s.t, s.r, s.b, s.radius);
    // Rows padded past the picture's width, as a texture's pitch may be.
    const int pitchPixels = s.width + 3;
    std::vector<std::uint32_t> painted(static_cast<std::size_t>(pitchPixels * s.height), 7u);
    coverage.paint(reinterpret_cast<unsigned char*>(painted.data()), s.width, s.height,
                   pitchPixels * 4);
    for (int y = 0; y < s.height; ++y) {
      for (int x = 0; x < pitchPixels; ++x) {
        const std::uint32_t got = painted[static_cast<std::size_t>(y * pitchPixels + x)];
        if (x >= s.width) {
          ASSERT_EQ(got, 7u) << "wrote past the row at " << x << "," << y;
          continue;
        }
        const std::uint32_t alpha = RoundedCoverage::opacity(
            coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
        ASSERT_EQ(got, (alpha << 24) | 0x00FFFFFFu) << "at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace lq::sdl
