/*
 * Moves a small marker region into and out of a fixed one between frames and collects the names of
 * the events that the fixed region raises. SetUp makes a frame as long as one physics step, 0.02
 * s, so each game step yields at most one event here.
 */
#include <gtest/gtest.h>

#include "platform/overlap.h"
#include "support/headless_fixture.h"

namespace lq {
namespace {

using testing::HeadlessTest;

class OverlapTest : public HeadlessTest {
 protected:
  void SetUp() override {
    startWith([](ScreenObject& root) {
      auto& marker = root.addChild("marker");
      // The fixed region reaches from -50 to 50, so y = -300 starts the marker well clear of it.
      marker.rect = {0, -300, 10, 10};
      marker.addComponent<OverlapRegion>().moving = true;
      auto& region = root.addChild("region");
      region.rect = {0, 0, 100, 100};
      region.addComponent<OverlapRegion>();
    });
    marker = &*root().find("marker");
    auto* region = root().find<OverlapRegion>("region");
    region->onBegin.add([&](OverlapRegion&) { events.push_back("begin"); });
    region->onStay.add([&](OverlapRegion&) { events.push_back("stay"); });
    region->onEnd.add([&](OverlapRegion&) { events.push_back("end"); });
    game->frameTime = 0.02f;
  }
  ScreenObject* marker = nullptr;
  std::vector<std::string> events;
};

TEST_F(OverlapTest, BeginStayEndAtPhysicsSteps) {
  game->step();
  EXPECT_TRUE(events.empty());
  marker->rect.y = 0;
  game->step();
  game->step();
  marker->rect.y = 300;
  game->step();
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "stay", "end"}));
}

TEST_F(OverlapTest, LongFramesRunSeveralStepsButNotUnbounded) {
  marker->rect.y = 0;
  game->frameTime = 0.1f;  // five steps a frame
  game->step();
  // One begin and four stays: the step that begins an overlap does not also raise a stay.
  EXPECT_EQ(events.size(), 5u);
  events.clear();
  game->frameTime = 100.0f;  // a stall: bounded
  game->step();
  EXPECT_LE(events.size(), 8u);
}

TEST_F(OverlapTest, DestroyingARegionEndsItsOverlap) {
  marker->rect.y = 0;
  game->step();
  marker->destroy();
  game->step();
  game->step();
  // The second step after the destroy shows that the end comes once and is not repeated.
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "end"}));
}

}  // namespace
}  // namespace lq
