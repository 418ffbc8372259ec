// The puzzle keyboard's delete key sits in its row like a key: a key's gap from Z, and
// the rest of the row up to the row above's last key.
#include <gtest/gtest.h>

#include "game_screens_fixture.h"

namespace lq::screens {
namespace {

struct Span {
  float left, right, bottom, top;
};

Span spanOf(const ScreenObject& o) {
  const auto p = o.placement();
  const float w = o.rect.width * p.scale;
  const float h = o.rect.height * p.scale;
  return {p.centre.x - w / 2, p.centre.x + w / 2, p.centre.y - h / 2, p.centre.y + h / 2};
}

TEST_F(GameScreensTest, TheDeleteKeyKeepsAKeysGapAndEndsWithTheRowAbove) {
  start(names::kPuzzle);
  openQuote("Be still, and know that I am God.", 3);
  namespace pn = puzzle::names;
  const ScreenObject* del = game->find(pn::kBackspace);
  const ScreenObject* z = game->find(pn::keyName('Z'));
  const ScreenObject* y = game->find(pn::keyName('Y'));
  const ScreenObject* u = game->find(pn::keyName('U'));
  ASSERT_TRUE(del && z && y && u);
  const Span d = spanOf(*del);
  const Span zz = spanOf(*z);
  const float keyGap = zz.left - spanOf(*y).right;
  ASSERT_GT(keyGap, 0);
  EXPECT_NEAR(d.left - zz.right, keyGap, 0.01f) << "apart from Z by a key's gap";
  EXPECT_NEAR(d.right, spanOf(*u).right, 0.01f) << "as far out as the row above";
  EXPECT_NEAR(d.bottom, zz.bottom, 0.01f);
  EXPECT_NEAR(d.top, zz.top, 0.01f);
}

}  // namespace
}  // namespace lq::screens
