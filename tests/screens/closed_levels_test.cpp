// A chapter's closed levels show that they are closed, and a tap on one says which quote
// comes first; grids and wheels alike.
#include <string>
#include <variant>

#include "progress/transient_notice.h"
#include "screens/game_screens_fixture.h"

namespace lq::screens {
namespace {

class ClosedLevelsTest : public GameScreensTest {
 protected:
  // Whether a padlock is drawn inside the object's box: its body is the one rectangular
  // mark a level circle carries (done and next levels are marked by rings of their own).
  bool marked(const ScreenObject& o) {
    const Vec2 c = o.placement().centre;
    const float left = c.x - o.rect.width / 2 + kCanvasWidth / 2;
    const float top = kCanvasHeight / 2 - c.y - o.rect.height / 2;
    auto within = [&](float x, float y) {
      return x >= left && x <= left + o.rect.width && y >= top && y <= top + o.rect.height;
    };
    for (const DrawItem& d : game->drawList().items) {
      if (const auto* r = std::get_if<RoundedRectDraw>(&d); r && r->mark) {
        if (within(r->rect.left + r->rect.width / 2, r->rect.top + r->rect.height / 2)) return true;
      }
    }
    return false;
  }
  std::vector<std::string> notices() {
    std::vector<std::string> out;
    // The notice is shown as copies beside its pattern.
    const ScreenObject* pattern = root().find("ClosedNotice");
    if (!pattern || !pattern->parent()) return out;
    for (ScreenObject* o : pattern->parent()->children()) {
      if (o->name() == "ClosedNotice" && o->shownSelf() && !o->destroyed())
        out.push_back(o->getComponentInChildren<TextLabel>()->text);
    }
    return out;
  }
};

TEST_F(ClosedLevelsTest, AClosedLevelShowsItsLockAndATapSaysWhichQuoteComesFirst) {
  struct Case {
    const char* chapter;
    int done;
    int tapped;
    const char* says;
  };
  for (const Case& c :
       {Case{"begin", 2, 5, "Restore quote 3 first"}, Case{"mind", 3, 6, "Restore quote 4 first"},
        Case{"iqra", 0, 2, "Restore quote 1 first"}}) {
    SCOPED_TRACE(c.chapter);
    store.deleteAll();
    store.setText(std::string(c.chapter) + "level",
                  std::string(static_cast<std::size_t>(c.done), '1'));
    start(names::chapterScreen(c.chapter));
    game->stepSeconds(3);
    ASSERT_TRUE(lq::testing::revealLevel(*game, names::levelButton(c.tapped)));
    game->step();
    for (int level = 1; level <= c.tapped; ++level) {
      ScreenObject* b = game->find(names::levelButton(level));
      if (!b->shownInHierarchy()) continue;  // on another sub-wheel
      EXPECT_EQ(marked(*b), level > c.done + 1) << "level " << level;
    }
    EXPECT_TRUE(notices().empty());
    ASSERT_TRUE(game->tap(names::levelButton(c.tapped)));
    EXPECT_EQ(notices(), std::vector<std::string>{c.says});
    EXPECT_FALSE(game->get(names::kTransition).shownInHierarchy());
    EXPECT_EQ(rt().currentScreen(), names::chapterScreen(c.chapter));
    game->stepSeconds(2.5f);
    EXPECT_TRUE(notices().empty());
    // The next level still plays, and says nothing.
    ASSERT_TRUE(tapNamed(names::levelButton(c.done + 1)));
    EXPECT_TRUE(notices().empty());
    EXPECT_TRUE(game->get(names::kTransition).shownInHierarchy());
    game.reset();
  }
}

// On a wheel, a locked segment says the same.
TEST_F(ClosedLevelsTest, ALockedSegmentSaysWhichQuoteComesFirst) {
  store.setText("mindlevel", "111");
  start(names::chapterScreen("mind"));
  game->stepSeconds(3);
  ASSERT_TRUE(game->get("Segment3").shownInHierarchy());
  EXPECT_FALSE(game->find<Button>("Segment3")->interactable());
  ASSERT_TRUE(game->tap("Segment3"));
  EXPECT_EQ(notices(), std::vector<std::string>{"Restore quote 4 first"});
  EXPECT_FALSE(game->get("SubWheel3").shownInHierarchy());
}

}  // namespace
}  // namespace lq::screens
