/*
 * Drives the journey screen's swiper with drags, dots, arrows, keys and resizes, and checks after
 * each that the page number and the container's x agree. Page n rests at -(n - 1) screen widths,
 * and a drag has to be given time to glide before its position is compared. The remembered page
 * links the tests to the store: it decides where the screen opens and which pages a hub card leads
 * to. The last two tests build a small scroll menu of their own and let its bar ease to a stop.
 */
#include <gtest/gtest.h>

#include "menus/page_swiper.h"
#include "platform/scrollbar.h"
#include "progress/pref_keys.h"
#include "screens/game_screens_fixture.h"
#include "screens/screen_names.h"
#include "support/headless_fixture.h"

namespace lq::menus {
namespace {

namespace names = screens::names;

// The journey screen: ten pages on one swiper.
class JourneySwiperTest : public screens::GameScreensTest {
 protected:
  // The key is written only when a page is given. That keeps a page never stored, which opens
  // quietly, apart from a stored 0, which is reported as odd.
  void open(std::optional<int> remembered = std::nullopt) {
    if (remembered) store.setInt(keys::kScreenNumberLocation, *remembered);
    start(names::kJourney);
    game->step(2);  // the swiper reads the remembered page 0.01 s in
  }
  UIswipper& swiper() { return *game->find<UIswipper>("Pages"); }
  float pagesX() { return game->get("Pages").rect.x; }
  float width() { return rt().screenSize().x; }
  // Positions are compared exactly afterwards, so this has to outlast the glide.
  void settle() { game->stepSeconds(0.6f); }
  // A horizontal drag across the middle of the screen, as a finger or the mouse makes it.
  void dragBy(float dx) {
    game->drag({60, -40}, {60 + dx, -40}, 8);
    settle();
  }
};

TEST_F(JourneySwiperTest, ADragOfAFifthOfTheWidthSnapsToTheNextPageAndLessGlidesBack) {
  open();
  // At a width of 480 this is 91.2, just short of the 96 that turn the page; the next drag, 100.8,
  // is just past it.
  dragBy(-0.19f * width());
  EXPECT_EQ(swiper().currentPage, 1);
  EXPECT_EQ(pagesX(), 0);
  dragBy(-0.21f * width());
  EXPECT_EQ(swiper().currentPage, 2);
  EXPECT_EQ(pagesX(), -width());
  EXPECT_TRUE(game->find<Button>("UnlockResolveButton") != nullptr);
  dragBy(0.3f * width());
  EXPECT_EQ(swiper().currentPage, 1);
  dragBy(0.3f * width());  // the first page bounces back
  EXPECT_EQ(swiper().currentPage, 1);
  EXPECT_EQ(pagesX(), 0);
}

TEST_F(JourneySwiperTest, ThePagesFollowTheFingerDuringADrag) {
  open();
  rt().pointerDown({50, 0});
  game->step();
  for (float x : {40.0f, 0.0f, -50.0f}) {
    rt().pointerMove({x, 0});
    game->step();
  }
  // The finger went from 50 to -50 and page 1 rests at 0, so the container stands at -100 while
  // the finger is still down. That is over a fifth of 480, so the release goes on to page 2.
  EXPECT_EQ(pagesX(), -100);
  rt().pointerUp({-50, 0});
  settle();
  EXPECT_EQ(pagesX(), -width());
}

TEST_F(JourneySwiperTest, DotsJumpAndRememberArrowsAndKeysMoveOnePage) {
  open();
  ASSERT_TRUE(tapNamed("PageDot7"));
  EXPECT_EQ(swiper().currentPage, 7);
  // No settling comes before this check: a dot puts the pages in place at once, six widths to the
  // left for page 7.
  EXPECT_EQ(pagesX(), -6 * width());
  EXPECT_EQ(store.getInt(keys::kScreenNumberLocation), 7);
  ASSERT_TRUE(tapNamed("NextPage"));
  settle();
  EXPECT_EQ(swiper().currentPage, 8);
  game->key({KeyEvent::Key::Left, 0});
  settle();
  EXPECT_EQ(swiper().currentPage, 7);
  EXPECT_EQ(pagesX(), -6 * width());
  ASSERT_TRUE(tapNamed("PageDot10"));
  game->key({KeyEvent::Key::Right, 0});  // the last page stays
  settle();
  EXPECT_EQ(swiper().currentPage, 10);
  // An arrow shows only where there is a page to go to.
  EXPECT_FALSE(game->find("NextPage")->shownInHierarchy());
  EXPECT_TRUE(game->find("PreviousPage")->shownInHierarchy());
  ASSERT_TRUE(tapNamed("PageDot1"));
  settle();
  EXPECT_TRUE(game->find("NextPage")->shownInHierarchy());
  EXPECT_FALSE(game->find("PreviousPage")->shownInHierarchy());
}

TEST_F(JourneySwiperTest, TheRememberedPageOpensAndOddOnesOpenTheFirstWithOneErrorLine) {
  open(10);
  EXPECT_EQ(swiper().currentPage, 10);
  EXPECT_EQ(pagesX(), -9 * width());
  game.reset();
  // Pages run from 1 to 10, so 0 and 11 are the nearest values outside on either side.
  for (int odd : {0, 99, 11, -3}) {
    store.deleteAll();
    open(odd);
    game->log().expectErrors(1);
    EXPECT_EQ(swiper().currentPage, 1) << odd;
    EXPECT_EQ(pagesX(), 0) << odd;
    EXPECT_EQ(game->log().errors().size(), 1u) << odd;
    game.reset();
  }
  store.deleteAll();
  open();  // never stored: the first page, quietly
  EXPECT_EQ(swiper().currentPage, 1);
  EXPECT_TRUE(game->log().errors().empty());
}

TEST_F(JourneySwiperTest, AResizeLaysThePagesOutAgainAndKeepsThePageShown) {
  open(3);
  rt().setScreenSize({720, 854});
  game->step();
  EXPECT_EQ(game->get("MindPage").rect.x, 0);
  EXPECT_EQ(game->get("ResolvePage").rect.x, 720);
  EXPECT_EQ(game->get("BeyondPage").rect.x, 9 * 720);
  EXPECT_EQ(swiper().currentPage, 3);
  // Page 3 rests two widths to the left, now -1440 instead of -960. A container left at the old
  // offset would show parts of two pages.
  EXPECT_EQ(pagesX(), -2 * 720);
  dragBy(-200);  // a fifth of the new width is 144
  EXPECT_EQ(swiper().currentPage, 4);
  EXPECT_EQ(pagesX(), -3 * 720);
}

TEST_F(JourneySwiperTest, AResizeDuringAGlideEndsOnThePageAtTheNewWidth) {
  for (const float dx : {-0.4f, 0.4f}) {
    open(3);
    game->drag({60, -40}, {60 + dx * width(), -40}, 8);
    game->step(5);  // the glide is under way
    // The page number already names the target while the pages still move. A glide that kept the
    // end point it started with would stop at -1440 for page 4 instead of -2160.
    const int page = swiper().currentPage;
    rt().setScreenSize({720, 854});
    settle();
    EXPECT_EQ(page, dx < 0 ? 4 : 2);
    EXPECT_EQ(swiper().currentPage, page);
    EXPECT_EQ(pagesX(), -(page - 1) * 720.0f) << "a drag by " << dx;
    rt().setScreenSize({480, 854});
    game.reset();
  }
}

TEST_F(JourneySwiperTest, TheHeaderNamesThePathOfThePageShown) {
  auto header = [&] { return game->find<TextLabel>("Title")->text; };
  // 5 and 6 are the two sides of the border between the paths, and the drag below crosses it on
  // the open screen.
  for (const auto& [page, title] :
       {std::pair{1, "The Journey"}, std::pair{5, "The Journey"}, std::pair{6, "The Deen Path"},
        std::pair{10, "The Deen Path"}}) {
    open(page);
    game->step();
    EXPECT_EQ(header(), title) << "page " << page;
    game.reset();
  }
  open(5);
  dragBy(-0.4f * width());
  EXPECT_EQ(header(), "The Deen Path");
  ASSERT_TRUE(tapNamed("PreviousPage"));
  settle();
  EXPECT_EQ(header(), "The Journey");
}

TEST_F(JourneySwiperTest, EachPathOfTheHubOpensOnItsOwnPagesRememberingTheLastOne) {
  struct Case {
    int remembered;
    const char* card;
    int page;
  };
  // A remembered page counts only if it belongs to the tapped card's path: 8 is kept for DeenPath,
  // but Journey then opens at 1, and 3 sends DeenPath to its first page, 6.
  for (const Case& c : {Case{3, "DeenPath", 6}, Case{8, "DeenPath", 8}, Case{8, "Journey", 1},
                        Case{4, "Journey", 4}, Case{0, "Journey", 1}}) {
    store.deleteAll();
    store.setInt(keys::kGameStage, 1);
    // A 0 in the table stands for nothing remembered and is not stored, since a stored 0 would be
    // an odd page.
    if (c.remembered) store.setInt(keys::kScreenNumberLocation, c.remembered);
    start(names::kHub);
    ASSERT_TRUE(tapNamed(c.card));
    waitForScreen(names::kJourney);
    game->step(2);
    EXPECT_EQ(swiper().currentPage, c.page) << c.card << " after page " << c.remembered;
    EXPECT_EQ(store.getText(keys::kSavedScene), "journey");
    game.reset();
  }
}

TEST_F(JourneySwiperTest, TheOlderPageMoverTakesTheSwiperBackToTheFirstPage) {
  open(5);
  auto& mover = game->get("Pages").addComponent<ChangePages>();
  mover.screenMove = &game->get("Pages");
  mover.moveScreen();
  // The mover has to reset the swiper's page as well as the container's place. Otherwise the next
  // drag would count from page 5 and not end on 2.
  EXPECT_EQ(swiper().currentPage, 1);
  EXPECT_EQ(pagesX(), 0);
  dragBy(-0.3f * width());  // and the swiper goes on from there
  EXPECT_EQ(swiper().currentPage, 2);
}

// The hub's scroll menu on a screen of its own.
class SnapTest : public lq::testing::HeadlessTest {
 protected:
  // The number of entries sets the stops: five give 0, 0.25, 0.5, 0.75 and 1. The bar is built
  // first because the menu component needs a pointer to it.
  void build(int children) {
    startWith([this, children](ScreenObject& root) {
      ScreenObject& bar = root.addChild("Bar");
      bar.rect = {0, 0, 20, 400};
      scrollbar = &bar.addComponent<Scrollbar>();
      ScreenObject& menu = root.addChild("Menu");
      for (int i = 0; i < children; ++i) menu.addChild("Entry" + std::to_string(i));
      menu.addComponent<swipeSanctumMenu>().scrollbar = scrollbar;
    });
  }
  Scrollbar* scrollbar = nullptr;
};

TEST_F(SnapTest, AfterReleaseTheBarEasesToTheNearestStop) {
  build(5);
  rt().pointerDown({0, 0});
  game->step();
  // The value is set while the pointer is down, as a drag of the bar would do it; the easing is
  // checked after the release.
  scrollbar->setValue(0.3f);
  game->step();
  rt().pointerUp({0, 0});
  game->step(120);
  // Each snap step closes a tenth of the gap, so the bar comes ever nearer to 0.25 without having
  // to land on it, hence the tolerance.
  EXPECT_NEAR(scrollbar->value(), 0.25f, 0.001f);
}

TEST_F(SnapTest, AMenuOfOneEntryRestsAtItsOneStop) {
  build(1);
  // No pointer is involved here: a bar that starts off its stop eases back without a press or
  // release.
  scrollbar->setValue(0.6f);
  game->step(120);
  EXPECT_NEAR(scrollbar->value(), 0, 0.001f);
}

}  // namespace
}  // namespace lq::menus
