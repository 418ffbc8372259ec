#include "backends/web/frame_change.h"

#include <gtest/gtest.h>

namespace lq::web {
namespace {

DrawItem box(float left, float top = 0) {
  return RoundedRectDraw{{left, top, 10, 10}, 0, {1, 0, 0, 1}};
}

TEST(FrameChange, MatchesEqualItemsAndFindsThoseBornOrGone) {
  using C = ItemChange;
  struct Case {
    const char* what;
    std::vector<DrawItem> was;
    std::vector<DrawItem> now;
    std::vector<ItemChange> changes;
  };
  const Case cases[] = {
      {"nothing changed", {box(1), box(2)}, {box(1), box(2)}, {}},
      {"one moved in place", {box(1), box(2), box(3)}, {box(1), box(9), box(3)}, {C{1, 1}}},
      {"two moved apart", {box(1), box(2), box(3)}, {box(8), box(2), box(9)}, {C{0, 0}, C{2, 2}}},
      // A spark born in the middle of the list: the items after it kept their looks.
      {"one came", {box(1), box(2), box(3)}, {box(1), box(5), box(2), box(3)}, {C{-1, 1}}},
      {"one went", {box(1), box(2), box(3)}, {box(1), box(3)}, {C{1, -1}}},
      {"one went, one moved",
       {box(1), box(2), box(3), box(4)},
       {box(1), box(7), box(4)},
       {C{1, 1}, C{2, -1}}},
      // Marks added beside several letters of a board, one of them changed too.
      {"some came in places",
       {box(1), box(2), box(3), box(4), box(5)},
       {box(1), box(20), box(2), box(3), box(30), box(4), box(50)},
       {C{-1, 1}, C{-1, 4}, C{4, 6}}},
      {"all came", {}, {box(1), box(2)}, {C{-1, 0}, C{-1, 1}}},
      {"all went", {box(1)}, {}, {C{0, -1}}},
      // Equal neighbours: each side counts once, never twice.
      {"one of a run came", {box(1), box(1)}, {box(1), box(1), box(1)}, {C{-1, 2}}},
  };
  for (const Case& c : cases) EXPECT_EQ(changedItems(c.was, c.now), c.changes) << c.what;
}

TEST(FrameChange, AreasFarApartStayApartAndOverlappingOnesJoin) {
  // A letter landing in three places far apart on the board: three small areas, not the
  // box round all of them.
  const auto apart = joinedAreas({{10, 10, 20, 20}, {300, 600, 20, 20}, {400, 100, 20, 20}}, 12);
  EXPECT_EQ(apart.size(), 3u);
  // Overlap chains join into one, however they come.
  const auto chain = joinedAreas({{0, 0, 10, 10}, {20, 0, 10, 10}, {8, 0, 14, 10}}, 12);
  ASSERT_EQ(chain.size(), 1u);
  EXPECT_EQ(chain[0], (PixelRect{0, 0, 30, 10}));
  // Empty areas are nothing to draw.
  EXPECT_TRUE(joinedAreas({{5, 5, 0, 10}, {}}, 12).empty());
}

TEST(FrameChange, AtMostTheCountAskedForCoveringEveryArea) {
  std::vector<PixelRect> many;
  for (int i = 0; i < 40; ++i)
    many.push_back({static_cast<float>(i % 8) * 60, static_cast<float>(i / 8) * 150, 8, 8});
  const auto joined = joinedAreas(many, 5);
  EXPECT_LE(joined.size(), 5u);
  for (const PixelRect& a : many) {
    int covering = 0;
    for (const PixelRect& j : joined) {
      covering += j.left <= a.left && j.top <= a.top && a.left + a.width <= j.left + j.width &&
                  a.top + a.height <= j.top + j.height;
    }
    EXPECT_GE(covering, 1) << a.left << "," << a.top;
  }
  for (std::size_t i = 0; i < joined.size(); ++i) {
    for (std::size_t k = i + 1; k < joined.size(); ++k) EXPECT_FALSE(meets(joined[i], joined[k]));
  }
}

}  // namespace
}  // namespace lq::web
