// The puzzle keyboard's delete key sits in its row like a key: a key's gap from M, and
// no further out than the row above it.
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

TEST_F(GameScreensTest, TheDeleteKeyKeepsAKeysGapAndStaysInsideTheRowAbove) {
  start(names::kPuzzle);
  openQuote("Be still, and know that I am God.", 3);
  namespace pn = puzzle::names;
  const ScreenObject* del = game->find(pn::kBackspace);
  const ScreenObject* m = game->find(pn::keyName('M'));
  const ScreenObject* n = game->find(pn::keyName('N'));
  const ScreenObject* l = game->find(pn::keyName('L'));
  ASSERT_TRUE(del && m && n && l);
  const Span d = spanOf(*del);
  const Span mm = spanOf(*m);
  const float keyGap = mm.left - spanOf(*n).right;
  ASSERT_GT(keyGap, 0);
  EXPECT_GE(d.left - mm.right, keyGap - 0.01f) << "apart from M by a key's gap";
  EXPECT_LE(d.right, spanOf(*l).right + 0.01f) << "no further out than the row above";
  EXPECT_NEAR(d.bottom, mm.bottom, 0.01f);
  EXPECT_NEAR(d.top, mm.top, 0.01f);
}

}  // namespace
}  // namespace lq::screens
