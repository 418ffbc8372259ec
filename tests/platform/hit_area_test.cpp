// Tap areas larger than what is drawn: spread into the gaps, never over a neighbour, and
// used by the hit test.
#include <gtest/gtest.h>

#include "platform/hit_area.h"
#include "platform/widgets.h"
#include "support/headless_fixture.h"

namespace lq {
namespace {

bool overlaps(const Rect& a, const Rect& b) {
  return std::abs(a.x - b.x) * 2 < a.width + b.width - 1e-3f &&
         std::abs(a.y - b.y) * 2 < a.height + b.height - 1e-3f;
}
bool holds(const Rect& outer, const Rect& inner) {
  return outer.x - outer.width / 2 <= inner.x - inner.width / 2 + 1e-3f &&
         outer.x + outer.width / 2 >= inner.x + inner.width / 2 - 1e-3f &&
         outer.y - outer.height / 2 <= inner.y - inner.height / 2 + 1e-3f &&
         outer.y + outer.height / 2 >= inner.y + inner.height / 2 - 1e-3f;
}

struct SpreadCase {
  const char* what;
  std::vector<Rect> drawn;
  // Each area's expected size.
  std::vector<Vec2> sizes;
};

class Spread : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(Spread, AreasHoldTheirDrawingMeetHalfWayAndNeverOverlap) {
  const SpreadCase& c = GetParam();
  const std::vector<Rect> areas = spreadHitAreas(c.drawn, {60, 60}, 10);
  ASSERT_EQ(areas.size(), c.drawn.size());
  for (std::size_t i = 0; i < areas.size(); ++i) {
    EXPECT_TRUE(holds(areas[i], c.drawn[i])) << c.what << " #" << i;
    EXPECT_NEAR(areas[i].width, c.sizes[i].x, 0.01f) << c.what << " #" << i;
    EXPECT_NEAR(areas[i].height, c.sizes[i].y, 0.01f) << c.what << " #" << i;
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_FALSE(overlaps(areas[i], areas[j])) << c.what << " #" << i << " and #" << j;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, Spread,
    ::testing::Values(
        // Alone, a small blank grows to the least size; a large button by its reach.
        SpreadCase{"alone", {{0, 0, 23, 28}, {300, 0, 170, 40}}, {{60, 60}, {190, 60}}},
        // Keys 68 apart, drawn 62 wide: each takes its half of the 6 between; the ends reach out.
        SpreadCase{"a row of keys",
                   {{0, 0, 62, 52}, {68, 0, 62, 52}, {136, 0, 62, 52}},
                   {{75, 72}, {68, 72}, {75, 72}}},
        // Rows 60 apart: the gap between them is shared on the horizontal line.
        SpreadCase{"a column of keys", {{0, 0, 62, 52}, {0, 60, 62, 52}}, {{82, 66}, {82, 66}}},
        // Two blanks side by side, a pitch apart: the pitch is all either can have.
        SpreadCase{"blanks side by side", {{0, 0, 23, 28}, {24, 0, 23, 28}}, {{42, 60}, {42, 60}}},
        // A diagonal neighbour: cut on the axis they stand furthest apart on.
        SpreadCase{"diagonal", {{0, 0, 40, 40}, {50, 45, 40, 40}}, {{55, 60}, {55, 60}}}));

// The hit test uses the area: a tap beside the drawn button in its area presses it, an
// empty area takes no tap and lets one reach what lies under it.
class HitAreaTap : public testing::HeadlessTest {
 protected:
  void SetUp() override {
    startWith([](ScreenObject& root) {
      auto& under = root.addChild("under");
      under.rect = {0, 0, 200, 200};
      under.addComponent<Image>();
      under.addComponent<Button>();
      auto& b = root.addChild("small");
      b.rect = {0, 0, 20, 20};
      b.addComponent<Image>();
      b.addComponent<Button>();
      b.addComponent<HitArea>(Rect{0, 10, 60, 80});
    });
    root().find<Button>("under")->onClick.add([&] { ++underClicks; });
    root().find<Button>("small")->onClick.add([&] { ++smallClicks; });
  }
  int underClicks = 0, smallClicks = 0;
};

TEST_F(HitAreaTap, ATapInTheAreaPressesTheButtonAndAnEmptyAreaPassesItOn) {
  game->tapAt({25, 45});  // well outside the 20 x 20 drawing, inside the area
  EXPECT_EQ(smallClicks, 1);
  game->tapAt({0, -40});  // below the area: the button under it
  EXPECT_EQ(underClicks, 1);
  root().find<HitArea>("small")->area = {};
  game->tapAt({0, 0});
  EXPECT_EQ(smallClicks, 1);
  EXPECT_EQ(underClicks, 2);
}

}  // namespace
}  // namespace lq
