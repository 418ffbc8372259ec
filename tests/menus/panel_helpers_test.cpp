/*
 * Tests small panel components in scenes built by hand, without the game's own screens. Each test
 * builds its objects inside the startWith callback and keeps pointers to them, then drives the
 * game by physics steps, frames or input and reads the fields back. Between them they cover
 * content that grows during an overlap, grid filling, a timed letter sequence, mirrored focus and
 * very short scroll lists.
 */
#include "menus/panel_helpers.h"

#include <gtest/gtest.h>

#include <limits>

#include "menus/hub_regions.h"
#include "platform/image.h"
#include "platform/overlap.h"
#include "platform/scroll_view.h"
#include "support/headless_fixture.h"

namespace lq::menus {
namespace {

class PanelHelpersTest : public lq::testing::HeadlessTest {};

// A region that keeps overlapping the helper's own region, and the content it grows.
struct GrowFixture {
  ScreenObject* content;
  ScreenObject* helper;
  ScreenObject* other;
};
// Helper and Other share the same place and size, so they overlap from the start. The x offset
// keeps two fixtures in one scene apart: at 0 and 200, boxes 50 wide cannot touch.
GrowFixture growFixture(ScreenObject& root, float x) {
  ScreenObject& content = root.addChild("Content");
  content.rect = {0, 0, 300, 200};
  ScreenObject& helper = root.addChild("Helper");
  helper.rect = {x, 0, 50, 50};
  helper.addComponent<OverlapRegion>();
  ScreenObject& other = root.addChild("Other");
  other.rect = {x, 0, 50, 50};
  other.addComponent<OverlapRegion>().moving = true;
  return {&content, &helper, &other};
}

TEST_F(PanelHelpersTest, ContentGrowsTenOrAHundredPerPhysicsStepWhileTheOverlapLasts) {
  GrowFixture f{};
  contentSizer* sizer = nullptr;
  settingDeleteLater* later = nullptr;
  ScreenObject* field = nullptr;
  startWith([&](ScreenObject& root) {
    f = growFixture(root, 0);
    sizer = &f.helper->addComponent<contentSizer>();
    sizer->content = f.content;
    GrowFixture g = growFixture(root, 200);
    // Both fixtures name their helper the same, so the second is renamed to keep the two apart.
    g.helper->setName("Helper2");
    field = &root.addChild("Field");
    later = &g.helper->addComponent<settingDeleteLater>();
    later->content = g.content;
    later->inputfield = field;
  });
  // The starting size is taken from the content's rect, 300 by 200, before any step has run.
  EXPECT_EQ(sizer->contentHeight, 200);
  EXPECT_EQ(sizer->contentWidth, 300);
  // Five physics steps: the first begins the overlap, the next four continue it.
  for (int i = 0; i < 5; ++i) game->runtime().step(OverlapWorld::kStep);
  // Growth comes only from the four continuing steps: 200 + 4 * 10 = 240 here, and 200 + 4 * 100 =
  // 600 for the other component. The rect itself stands ten above the counter, hence 250 and the
  // logged 610.
  EXPECT_EQ(sizer->contentHeight, 240);
  EXPECT_EQ(f.content->rect.height, 250);
  EXPECT_EQ(later->contentHeight, 600);
  EXPECT_FALSE(field->shownSelf());
  EXPECT_EQ(game->log().count("height is610"), 1u);
  // Once the other region goes, nothing grows.
  f.other->setShown(false);
  for (int i = 0; i < 5; ++i) game->runtime().step(OverlapWorld::kStep);
  EXPECT_EQ(sizer->contentHeight, 240);
  sizer->resetContentHeight();
  // The reset changes only the counter; the content's rect keeps its 250.
  EXPECT_EQ(sizer->contentHeight, 500);
  EXPECT_EQ(f.content->rect.height, 250);
}

TEST_F(PanelHelpersTest, AGridGetsItsCopiesAndAHugeCountIsCapped) {
  // Zero and negative counts make nothing and log nothing. The largest integer stops at 1000
  // copies with one error, so a bad number cannot fill memory.
  const struct {
    std::int32_t asked;
    std::size_t made;
    std::size_t errors;
  } cases[] = {
      {3, 3, 0}, {0, 0, 0}, {-5, 0, 0}, {std::numeric_limits<std::int32_t>::max(), 1000, 1}};
  for (const auto& c : cases) {
    ScreenObject* grid = nullptr;
    startWith([&](ScreenObject& root) {
      // The template sits beside the grid, not in it, so the grid's child count is the number of
      // copies alone.
      ScreenObject& templ = root.addChild("Cell");
      templ.addComponent<Image>("panel");
      grid = &root.addChild("Grid");
      auto& g = grid->addComponent<populateGrid>();
      g.templ = &templ;
      g.numberToCreate = c.asked;
    });
    game->log().expectErrors(c.errors);
    EXPECT_EQ(grid->childCount(), c.made) << c.asked;
    EXPECT_EQ(game->log().errors().size(), c.errors) << c.asked;
  }
}

TEST_F(PanelHelpersTest, TheLetterSequenceRunsAToTAndKeepsT) {
  TextLabel* text = nullptr;
  Button* button = nullptr;
  startWith([&](ScreenObject& root) {
    ScreenObject& b = root.addChild("Go");
    b.addComponent<Image>("button");
    button = &b.addComponent<Button>();
    text = &root.addChild("Text").addComponent<TextLabel>("", 20);
    auto& t = root.addChild("Trial").addComponent<trialOfAnimatrion>();
    t.button = button;
    t.text = text;
    t.textAnimeColour = {1, 0, 0, 1};
    t.originalColour = {0, 0, 1, 1};
  });
  game->log().expectErrors(1);
  button->press();
  // The first letter and the animation colour are set by the press itself, before any frame has
  // run.
  EXPECT_EQ(text->text, "A");
  EXPECT_EQ(text->color, (Color{1, 0, 0, 1}));
  game->stepSeconds(0.5f);
  // The texts are single capital letters, so string order is alphabetical order and this means
  // somewhere between A and T.
  EXPECT_GT(text->text, "A");
  EXPECT_LT(text->text, "T");
  game->stepSeconds(1);
  // After 1.5 seconds in all the sequence has ended: the last letter stays, but the original
  // colour returns.
  EXPECT_EQ(text->text, "T");
  EXPECT_EQ(text->color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(game->log().count("method"), 1u);
}

TEST_F(PanelHelpersTest, FocusOnOneFieldIsMirroredOntoAnother) {
  TextField *a = nullptr, *b = nullptr;
  TextLabel* label = nullptr;
  Image* line = nullptr;
  SetOthers* mirror = nullptr;
  startWith([&](ScreenObject& root) {
    a = &root.addChild("A").addComponent<TextField>();
    b = &root.addChild("B").addComponent<TextField>();
    label = &root.addChild("Label").addComponent<TextLabel>("name", 18);
    line = &root.addChild("Line").addComponent<Image>("pill");
    mirror = &root.addChild("Mirror").addComponent<SetOthers>();
    mirror->selected = a;
    mirror->AlsoSelect = b;
    mirror->SelectedText = label;
    mirror->SelectedUnderscroll = line;
  });
  a->select();
  game->step();
  EXPECT_TRUE(label->bold);
  EXPECT_EQ(line->color, (Color{1, 1, 0, 1}));
  // In one step the mirror marks the label and line and passes the focus on to the second field,
  // with go at 2.
  EXPECT_EQ(mirror->go, 2);
  EXPECT_TRUE(b->focused());
  game->step();
  // With the focus now on the second field, the next step undoes the bold and the yellow and sets
  // go back to 1.
  EXPECT_FALSE(label->bold);
  EXPECT_EQ(line->color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(mirror->go, 1);
}

// Lists of one item and of none, scrolled by wheel and drag.
TEST_F(PanelHelpersTest, ShortListsScrollWithoutFault) {
  for (int items : {0, 1}) {
    std::vector<ScreenObject*> made;
    ScrollView* view = nullptr;
    startWith([&](ScreenObject& root) {
      ScreenObject& window = root.addChild("Window");
      window.rect = {0, 0, 480, 300};
      view = &window.addComponent<ScrollView>();
      ScreenObject& page = window.addChild("Page");
      page.rect = {0, 0, 400, 300};
      view->content = &page;
      // Without padding, the page is exactly as high as its window, 300, so there is nothing to
      // scroll and the offset must stay 0 through wheel and drag.
      view->endPadding = 0;
      ScreenObject& marker = window.addChild("Marker");
      marker.rect = {0, 100, 40, 4};
      marker.addComponent<OverlapRegion>();
      for (int i = 0; i < items; ++i) {
        ScreenObject& item = page.addChild("Item" + std::to_string(i));
        // The item lies at the marker's own height, so the overlap begins without scrolling and
        // its Play object is shown.
        item.rect = {0, 100, 400, 88};
        item.addComponent<OverlapRegion>().moving = true;
        ScreenObject& play = item.addChild("Play");
        auto& t = item.addComponent<triggers>();
        t.buttonPlay = &play;
        auto& s = item.addComponent<triggerSanctum>();
        s.path = "dawn";
        s.CategoryName = &item.addChild("Name").addComponent<TextLabel>("", 18);
        made.push_back(&item);
      }
    });
    game->step(3);
    game->wheel({0, 0}, {0, -5});
    game->drag({0, 0}, {0, 200});
    game->stepSeconds(1);
    EXPECT_EQ(view->offset(), 0) << items;
    // With no items the vector is empty, so its first element may be read only in the other case.
    if (items == 1) {
      EXPECT_EQ(made[0]->find<TextLabel>("Name")->text, "");  // no name authored
      EXPECT_TRUE(made[0]->find("Play")->shownSelf());
    }
    EXPECT_TRUE(game->log().errors().empty()) << items;
  }
}

}  // namespace
}  // namespace lq::menus
