/*
 * Checks mergeDamage, which reduces a list of changed boxes to a limited number of rectangles.
 * Each result has to cover every box that is not empty, and its parts must not overlap; the table
 * tests both on each row besides the expected count.
 */
#include "backends/sdl/damage_rects.h"

#include <gtest/gtest.h>

#include <vector>

namespace lq::sdl {
namespace {

// Goes pixel by pixel because a box may be covered by several parts together without lying inside
// one of them.
bool covers(const std::vector<SDL_Rect>& parts, const SDL_Rect& box) {
  // Every pixel of the box lies in some part.
  for (int y = box.y; y < box.y + box.h; ++y)
    for (int x = box.x; x < box.x + box.w; ++x) {
      const SDL_Point p{x, y};
      bool in = false;
      for (const SDL_Rect& r : parts) in = in || SDL_PointInRect(&p, &r);
      if (!in) return false;
    }
  return true;
}

TEST(DamageRects, ChangesFarApartStayApartAndCloseOnesAreJoined) {
  // In the chain the first two boxes do not touch, but the third runs from 15 to 45 and overlaps
  // both, so one join has to lead to the next. Empty boxes add no part.
  struct Case {
    const char* what;
    std::vector<SDL_Rect> boxes;
    std::size_t maxRects;
    std::size_t parts;
  } cases[] = {
      {"nothing", {}, 8, 0},
      {"empty boxes only", {{5, 5, 0, 10}, {5, 5, 10, 0}}, 8, 0},
      {"one box", {{10, 10, 20, 20}}, 8, 1},
      {"far apart", {{0, 0, 20, 20}, {400, 800, 20, 20}}, 8, 2},
      {"overlapping", {{0, 0, 20, 20}, {10, 10, 20, 20}}, 8, 1},
      {"a few pixels apart", {{0, 0, 40, 40}, {42, 0, 40, 40}}, 8, 1},
      {"a chain that joins link by link",
       {{0, 0, 20, 20}, {40, 40, 20, 20}, {15, 15, 30, 30}},
       8,
       1},
      {"more than allowed",
       {{0, 0, 10, 10}, {100, 0, 10, 10}, {0, 100, 10, 10}, {300, 300, 10, 10}},
       2,
       2},
      {"one allowed", {{0, 0, 10, 10}, {300, 300, 10, 10}}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<SDL_Rect> parts = mergeDamage(c.boxes, c.maxRects);
    EXPECT_EQ(parts.size(), c.parts);
    for (const SDL_Rect& b : c.boxes) {
      if (b.w > 0 && b.h > 0) {
        EXPECT_TRUE(covers(parts, b));
      }
    }
    // Parts that overlapped would have their shared pixels handled twice.
    for (std::size_t i = 0; i < parts.size(); ++i)
      for (std::size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_FALSE(SDL_HasIntersection(&parts[i], &parts[j])) << i << " " << j;
  }
}

TEST(DamageRects, OverTheLimitTheClosestPairIsJoined) {
  // The two near the top-left are joined; the far one stays on its own.
  const auto parts = mergeDamage({{0, 0, 10, 10}, {60, 0, 10, 10}, {400, 700, 10, 10}}, 2);
  ASSERT_EQ(parts.size(), 2u);
  // The joined box spans x from 0 to 70, including the 50 pixels between the two that did not
  // change.
  const SDL_Rect joined{0, 0, 70, 10}, far{400, 700, 10, 10};
  // The order of the parts is left open, so each is looked for in both places.
  EXPECT_TRUE(SDL_RectEquals(&parts[0], &joined) || SDL_RectEquals(&parts[1], &joined));
  EXPECT_TRUE(SDL_RectEquals(&parts[0], &far) || SDL_RectEquals(&parts[1], &far));
}

}  // namespace
}  // namespace lq::sdl
