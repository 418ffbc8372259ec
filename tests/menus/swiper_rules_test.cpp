/*
 * Checks the arithmetic behind the page swiper and the hub's scroll menu on plain numbers: where
 * pages rest, when a drag turns the page, how a glide eases, which page a progress count opens and
 * how a scroll value nears a stop.
 */
#include <gtest/gtest.h>

#include "menus/swiper_rules.h"

namespace lq::menus {
namespace {

TEST(SwiperRules, PagesRestOneScreenWidthApart) {
  EXPECT_EQ(pageX(1, 480), 0);
  EXPECT_EQ(pageX(2, 480), -480);
  // Page n rests at -(n - 1) widths: ten widths of 480 to the left for page 11.
  EXPECT_EQ(pageX(11, 480), -4800);
  EXPECT_EQ(pageX(3, 600), -1200);
}

TEST(SwiperRules, ADragChangesPageFromAFifthOfTheWidthAndBouncesAtTheEnds) {
  struct Case {
    float dx;  // finger movement, negative to the left
    int page, total;
    int wantPage;
    float wantShift;
  };
  // A fifth of 480 is 96, and a drag of exactly that already turns the page. The shift is 0
  // whenever the page stays.
  for (const Case& c : {Case{-91.2f, 1, 4, 1, 0},  // 19 % back to the same page
                        Case{-96, 1, 4, 2, -480},  // exactly 20 %
                        Case{-300, 3, 4, 4, -480}, Case{-300, 4, 4, 4, 0},  // the last page
                        Case{200, 2, 4, 1, 480}, Case{200, 1, 4, 1, 0}}) {  // the first
    const DragEnd e = endDrag(100, 100 + c.dx, 480, 0.2f, c.page, c.total);
    EXPECT_EQ(e.page, c.wantPage) << c.dx << " on " << c.page;
    EXPECT_EQ(e.restShift, c.wantShift) << c.dx << " on " << c.page;
  }
  EXPECT_EQ(endDrag(0, -300, 0, 0.2f, 2, 4).page, 2);  // no screen yet: no division by zero
}

TEST(SwiperRules, TheGlideEasesInAndOutAndEndsExactly) {
  EXPECT_EQ(smoothStep(-1), 0);
  EXPECT_EQ(smoothStep(0), 0);
  EXPECT_FLOAT_EQ(smoothStep(0.5f), 0.5f);
  // 3t² - 2t³ at 0.25 is 0.1875 - 0.03125. Inputs outside 0 to 1 are clamped.
  EXPECT_FLOAT_EQ(smoothStep(0.25f), 0.15625f);
  EXPECT_EQ(smoothStep(1), 1);
  EXPECT_EQ(smoothStep(1.4f), 1);
}

TEST(SwiperRules, ProgressPicksThePage) {
  // Six counts to a page; 12 is past the second page and gives none.
  for (auto [count, page] : {std::pair{0, 1}, {5, 1}, {6, 2}, {11, 2}}) {
    EXPECT_EQ(dawnPageFor(count), page) << count;
  }
  EXPECT_FALSE(dawnPageFor(12).has_value());
  for (auto [count, page] :
       {std::pair{0, 1}, {8, 1}, {9, 2}, {26, 3}, {27, 4}, {44, 5}, {45, 6}, {50, 6}, {99, 6}}) {
    EXPECT_EQ(journeyPageFor(count), page) << count;
  }
}

TEST(SwiperRules, TheHubMenuEasesToTheNearestStop) {
  EXPECT_EQ(scrollStops(5), (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
  EXPECT_EQ(scrollStops(1), (std::vector<float>{0}));  // one child: no spacing to divide
  EXPECT_TRUE(scrollStops(0).empty());
  const auto stops = scrollStops(5);
  EXPECT_FLOAT_EQ(snapStep(0.3f, 0.3f, stops), 0.295f);  // 10 % towards 0.25
  EXPECT_FLOAT_EQ(snapStep(0.9f, 0.9f, stops), 0.91f);
  EXPECT_EQ(snapStep(0.375f, 0.375f, stops), 0.375f);  // exactly halfway: stays
  EXPECT_FLOAT_EQ(snapStep(0.5f, 0.5f, {0}), 0.45f);
  EXPECT_EQ(snapStep(0.5f, 0.5f, {}), 0.5f);
}

}  // namespace
}  // namespace lq::menus
