/*
 * Checks how one screen replaces another. loadScreen only notes the request; the switch comes at
 * the end of the frame and removes the old screen's objects, except those kept across loads.
 * Keeper shows that the first claimed instance stays while later copies destroy themselves.
 * PlacesInUpdate records the time passed to each update, which shows that a newly loaded screen is
 * updated once with zero time before it is drawn.
 */
#include <gtest/gtest.h>

#include "platform/widgets.h"
#include "support/headless_fixture.h"

namespace lq {
namespace {

using testing::HeadlessTest;

// Kept across loads, one per run: later copies remove themselves.
struct Keeper : ComponentOf<Keeper> {
  int id = 0;
  void onCreate() override {
    // The claim fails when an earlier keeper holds the place. The return matters: without it the
    // copy would go on to ask to be kept across loads as well.
    if (!runtime().claimSingleInstance(*this)) {
      owner().destroy();
      return;
    }
    owner().keepAcrossLoads();
  }
};

class ScreensTest : public HeadlessTest {
 protected:
  void SetUp() override {
    startWith({{"first",
                [](ScreenObject& root) {
                  root.addChild("only-first");
                  root.addChild("keeper").addComponent<Keeper>().id = 1;
                }},
               {"second", [](ScreenObject& root) {
                  root.addChild("only-second");
                  root.addChild("keeper").addComponent<Keeper>().id = 2;
                }}});
  }
};

TEST_F(ScreensTest, LoadTakesEffectAtTheEndOfTheFrame) {
  rt().loadScreen("second");
  EXPECT_EQ(rt().currentScreen(), "first");
  // Until the step ends the frame, the old screen is still current and its objects can still be
  // found.
  EXPECT_NE(game->find("only-first"), nullptr);
  game->step();
  EXPECT_EQ(rt().currentScreen(), "second");
  EXPECT_EQ(game->find("only-first"), nullptr);
  EXPECT_NE(game->find("only-second"), nullptr);
}

TEST_F(ScreensTest, AnUnknownScreenIsLoggedAndTheCurrentOneStays) {
  game->log().expectErrors(1);
  rt().loadScreen("nowhere");
  game->step();
  EXPECT_EQ(rt().currentScreen(), "first");
  EXPECT_EQ(game->log().errors(), (std::vector<std::string>{"screen not found: \"nowhere\""}));
}

TEST_F(ScreensTest, TheFirstSingleInstanceSurvivesLoadsAndLaterCopiesGo) {
  rt().loadScreen("second");
  game->step();
  rt().loadScreen("first");
  game->step();
  std::vector<int> keepers;
  // Looks at the children of the world and at their children, so the count does not depend on
  // whether a kept object hangs from the world or from a screen's root.
  for (auto* top : rt().world().children()) {
    for (auto* o : std::vector<ScreenObject*>{top}) {
      if (auto* k = o->getComponent<Keeper>()) keepers.push_back(k->id);
    }
    for (auto* o : top->children()) {
      if (auto* k = o->getComponent<Keeper>()) keepers.push_back(k->id);
    }
  }
  // The length of the list is what counts: loading "first" again builds another keeper with id 1,
  // so a surviving copy would give two entries.
  EXPECT_EQ(keepers, (std::vector<int>{1}));
  EXPECT_EQ(rt().singleInstance<Keeper>()->id, 1);
}

// Places its object and labels it from update, as fitted rows and counts do.
struct PlacesInUpdate : ComponentOf<PlacesInUpdate> {
  // One entry for each update, so both the number of updates and their times can be checked.
  std::vector<float> times;
  void update(float dt) override {
    times.push_back(dt);
    owner().rect.x = 100;
    if (auto* label = owner().getComponentInChildren<TextLabel>()) label->text = "placed";
  }
};

TEST_F(ScreensTest, ALoadedScreenIsFirstDrawnAsItsComponentsPlaceIt) {
  ScreenList list;
  list.add("start", [](ScreenObject&) {});
  list.add("placed", [](ScreenObject& root) {
    ScreenObject& box = root.addChild("box");
    box.rect = {0, 0, 20, 20};
    box.addComponent<Image>("panel");
    box.addComponent<PlacesInUpdate>();
    box.addChild("label").addComponent<TextLabel>("", 20);
    ScreenObject& hidden = root.addChild("hidden");
    hidden.addComponent<PlacesInUpdate>();
    hidden.setShown(false);
  });
  // Takes the place of the game that SetUp started; from here on rt() and game mean this one.
  game = std::make_unique<headless::HeadlessGame>(std::move(list));
  ASSERT_TRUE(game->start("start"));
  game->step();
  rt().loadScreen("placed");
  game->step();
  ASSERT_EQ(rt().currentScreen(), "placed");
  // The frame of the load shows the placed box and its text, with no time passed for it.
  bool drawnPlaced = false, textPlaced = false;
  for (const DrawItem& item : game->drawList().items) {
    // The box is 20 wide and its update moves its centre to 100, so the sprite's middle must lie
    // 100 right of the canvas centre; drawn before the update it would lie at the centre itself.
    // Plain assignment is enough because the screen shows just one image and one label.
    if (const auto* r = std::get_if<SpriteDraw>(&item))
      drawnPlaced = r->rect.left + r->rect.width / 2 == kCanvasWidth / 2 + 100;
    if (const auto* t = std::get_if<TextDraw>(&item)) textPlaced = t->plain() == "placed";
  }
  EXPECT_TRUE(drawnPlaced);
  EXPECT_TRUE(textPlaced);
  EXPECT_EQ(game->find<PlacesInUpdate>("box")->times, (std::vector<float>{0}));
  // A hidden object gets no update on loading, not even the one with zero time.
  EXPECT_TRUE(game->find<PlacesInUpdate>("hidden")->times.empty());
  game->step();
  // The zero belongs to the frame of the load; normal frame time starts with the step after it.
  EXPECT_EQ(game->find<PlacesInUpdate>("box")->times, (std::vector<float>{0, game->frameTime}));
}

}  // namespace
}  // namespace lq
