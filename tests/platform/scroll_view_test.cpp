#include "platform/scroll_view.h"

#include <gtest/gtest.h>

#include "platform/widgets.h"
#include "support/headless_fixture.h"

namespace lq {
namespace {

// A 400-high window with a 300-high page; a part of the page `partBottom` below its top.
class ScrollViewTest : public testing::HeadlessTest {
 protected:
  void build(float partBottom, float rectHeight = 300) {
    startWith([partBottom, rectHeight](ScreenObject& root) {
      ScreenObject& window = root.addChild("window");
      window.rect = {0, 0, 400, 400};
      auto& view = window.addComponent<ScrollView>();
      view.endPadding = 0;
      ScreenObject& page = window.addChild("page");
      page.rect = {0, 200 - rectHeight / 2, 400, rectHeight};
      view.content = &page;
      ScreenObject& body = page.addChild("body");
      body.rect = {0, rectHeight / 2 - partBottom / 2, 400, partBottom};
      body.addComponent<TextLabel>("text", 20);
      ScreenObject& cover = root.addChild("button");
      cover.rect = {0, 0, 100, 40};
      cover.addComponent<Image>();
      cover.addComponent<Button>();
    });
    game->step();
    view = root().find<ScrollView>("window");
  }
  float pageTop() { return game->get("page").rect.y + game->get("page").rect.height / 2; }

  ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, APageShorterThanItsWindowDoesNotMove) {
  build(100);
  game->drag({0, 100}, {0, 300});
  EXPECT_EQ(view->offset(), 0);
  EXPECT_EQ(pageTop(), 200);
}

// The page's rect says 300, a part of it reaches 800 down: that is where it ends.
TEST_F(ScrollViewTest, APartBelowThePageCountsAndADragStopsAtItsEnd) {
  build(800);
  EXPECT_EQ(view->contentHeight(), 800);
  EXPECT_EQ(view->maxOffset(), 400);
  game->drag({0, -150}, {0, 150});  // starts on the text, which takes no taps itself
  EXPECT_EQ(view->offset(), 300);
  game->drag({0, -150}, {0, 150});
  EXPECT_EQ(view->offset(), 400) << "held at the end";
  EXPECT_EQ(pageTop(), 600);
  game->drag({0, 150}, {0, -190});
  EXPECT_EQ(view->offset(), 60);
}

TEST_F(ScrollViewTest, TheWheelMovesByNotchesWithinTheEnds) {
  build(800);
  game->wheel({0, -100}, {0, -2});  // towards the end
  EXPECT_EQ(view->offset(), 2 * view->wheelStep);
  game->wheel({0, -100}, {0, 50});
  EXPECT_EQ(view->offset(), 0);
  game->wheel({300, 0}, {0, -2});  // outside the window: nothing
  EXPECT_EQ(view->offset(), 0);
}

TEST_F(ScrollViewTest, ButtonsOverTheWindowKeepTheirTapsAndAShrunkPageIsHeldInRange) {
  build(800);
  int clicks = 0;
  root().find<Button>("button")->onClick.add([&] { ++clicks; });
  EXPECT_TRUE(game->tap("button"));
  EXPECT_EQ(clicks, 1);
  view->scrollTo(400);
  game->get("body").rect = {0, 100, 400, 100};
  game->step();
  EXPECT_EQ(view->offset(), 0);
  EXPECT_EQ(pageTop(), 200);
}

}  // namespace
}  // namespace lq
