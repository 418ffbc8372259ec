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
  for (auto* top : rt().world().children()) {
    for (auto* o : std::vector<ScreenObject*>{top}) {
      if (auto* k = o->getComponent<Keeper>()) keepers.push_back(k->id);
    }
    for (auto* o : top->children()) {
      if (auto* k = o->getComponent<Keeper>()) keepers.push_back(k->id);
    }
  }
  EXPECT_EQ(keepers, (std::vector<int>{1}));
  EXPECT_EQ(rt().singleInstance<Keeper>()->id, 1);
}

}  // namespace
}  // namespace lq
