#include "platform/contrast.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kWhiteC{1, 1, 1, 1};

TEST(ContrastTest, RatiosFollowTheGuidelinesFormula) {
  struct Case {
    Color a, b;
    float ratio;
  };
  const float grey = 118.0f / 255;  // #767676, the lightest grey that passes on white
  for (const Case& c : {Case{kBlack, kWhiteC, 21}, Case{kWhiteC, kBlack, 21},
                        Case{kWhiteC, kWhiteC, 1}, Case{{grey, grey, grey, 1}, kWhiteC, 4.54f}}) {
    EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01f);
  }
  EXPECT_EQ(composite({0, 0, 0, 0.5f}, kWhiteC), (Color{0.5f, 0.5f, 0.5f, 1}));
}

DrawList frame() {
  DrawList l;
  l.clearColor = kWhiteC;
  return l;
}

TextDraw text(PixelRect r, Color c) {
  TextDraw t;
  t.rect = r;
  t.lines = {{{"Read me", false}}};
  t.color = c;
  return t;
}

// Grey text passes on white but not on the mid-grey card under it; what is drawn after
// it does not count.
TEST(ContrastTest, TextIsJudgedAgainstTheShapesDrawnUnderItsMiddle) {
  DrawList l = frame();
  const Color grey{0.45f, 0.45f, 0.45f, 1};
  l.items.push_back(text({0, 0, 100, 20}, grey));  // on white
  l.items.push_back(RoundedRectDraw{{0, 100, 100, 40}, 8, {0.7f, 0.7f, 0.7f, 1}});
  l.items.push_back(text({0, 110, 100, 20}, grey));                               // on the card
  l.items.push_back(RoundedRectDraw{{0, 0, 100, 20}, 0, {0.5f, 0.5f, 0.5f, 1}});  // later
  const auto found = lowContrast(l);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].item, 2u);
  EXPECT_EQ(found[0].what, "Read me");
  EXPECT_NEAR(found[0].under.r, 0.7f, 1e-4f);
}

// Faded text is the look of a control that cannot be used now: it is read too, at the
// marks' 3:1 rather than 4.5:1, judged as it shows (its colour over what is under it).
TEST(ContrastTest, FadedTextIsHeldToThreeToOne) {
  struct Case {
    float grey, alpha;
    bool passes;
    float needed;
  };
  // Over white: black at 0.6 shows as a grey of 5.7:1, at 0.3 of 2.1:1; grey 0.46 at 0.69
  // of 2.6:1; grey 0.5 opaque is 4.0:1.
  for (const Case& c : {Case{0, 0.6f, true, 3}, Case{0, 0.3f, false, 3}, Case{0.5f, 1, false, 4.5f},
                        Case{0.46f, 0.69f, false, 3}}) {
    DrawList l = frame();
    l.items.push_back(text({0, 0, 100, 20}, {c.grey, c.grey, c.grey, c.alpha}));
    const auto found = lowContrast(l);
    EXPECT_EQ(found.empty(), c.passes) << c.grey << " at " << c.alpha;
    if (!found.empty()) {
      EXPECT_EQ(found[0].needed, c.needed) << c.grey << " at " << c.alpha;
    }
  }
}

// An icon's marks need 3:1: a ring is judged on its own band, inside the arc it fills.
TEST(ContrastTest, IconMarksNeedThreeToOneOnWhatLiesUnderThem) {
  DrawList l = frame();
  // A dark half ring over a pale disc: the band's middle at the arc's middle is on the
  // disc, which is what the mark must stand out from.
  l.items.push_back(RingDraw{50, 50, 40, 0, 1, {0.9f, 0.9f, 0.9f, 1}});
  l.items.push_back(RingDraw{50, 50, 30, 20, 0.5f, {0.2f, 0.2f, 0.2f, 1}, true});
  l.items.push_back(RingDraw{50, 50, 30, 20, 0.5f, {0.25f, 0.25f, 0.25f, 1}, true});
  // A shape without `mark` is background, whatever its colour.
  l.items.push_back(RoundedRectDraw{{0, 0, 10, 10}, 0, {0.95f, 0.95f, 0.95f, 1}});
  const auto found = lowContrast(l);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].item, 2u);
  EXPECT_EQ(found[0].needed, 3.0f);
  EXPECT_NEAR(found[0].under.r, 0.2f, 1e-4f) << "the first mark lies under the second";
}

TEST(ContrastTest, RoundedCornersAreNotUnderATextNearThem) {
  DrawList l = frame();
  l.items.push_back(RoundedRectDraw{{0, 0, 40, 40}, 20, kBlack});  // a black disc
  // The rect's corner is white: black text whose middle sits there passes.
  l.items.push_back(text({0, 0, 4, 4}, kBlack));
  EXPECT_TRUE(lowContrast(l).empty());
}

}  // namespace
}  // namespace lq
