// The hub's scrolling list through real scrolling: wheel, drag, the snap, items passing the
// marker, and what each item shows and stops doing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../screens/game_screens_fixture.h"
#include "menus/hub_regions.h"
#include "platform/overlap.h"
#include "platform/scroll_view.h"
#include "progress/pref_keys.h"
#include "screens/hub_list.h"
#include "screens/screen_names.h"

namespace lq::menus {
namespace {

namespace sn = screens::names;

constexpr const char* kItems[] = {"DawnPath", "Journey", "DeenPath"};

class HubListTest : public screens::GameScreensTest {
 protected:
  void open() {
    store.setInt("gameStage", 1);  // the normal view
    start(sn::kHub);
    for (const char* item : kItems) {
      auto* region = game->find<OverlapRegion>(item);
      ASSERT_NE(region, nullptr) << item;
      region->onBegin.add(
          [this, item](OverlapRegion&) { events.push_back(std::string(item) + " begins"); });
      region->onEnd.add(
          [this, item](OverlapRegion&) { events.push_back(std::string(item) + " ends"); });
    }
    game->step(3);
  }
  ScrollView& view() { return *game->find<ScrollView>(sn::kHubList); }
  Vec2 listCentre() { return game->get(sn::kHubList).placement().centre; }
  // Wheel notches towards the list's end, all in one frame.
  void wheelDown(float notches) { game->wheel(listCentre(), {0, -notches}); }
  // Scrolls and lets the list come to rest.
  void settle() { game->stepSeconds(1.5f); }
  bool live(std::string_view item) {
    return game->get(std::string(item) + "Play").shownInHierarchy();
  }
  std::string title(std::string_view item) {
    return game->find<TextLabel>(std::string(item) + "Label")->text;
  }
  std::string done(std::string_view item) {
    return game->find<TextLabel>(std::string(item) + "Done")->text;
  }
  // The events since the last call, in no particular order: one physics step delivers an
  // item's begin and another's end together.
  std::vector<std::string> takeEvents() {
    std::vector<std::string> out = std::move(events);
    events.clear();
    std::sort(out.begin(), out.end());
    return out;
  }
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(HubListTest, TheFirstItemIsAliveAtRestAndTheOthersAsleep) {
  open();
  EXPECT_EQ(takeEvents(), Events{"DawnPath begins"});
  EXPECT_TRUE(live("DawnPath"));
  EXPECT_EQ(title("DawnPath"), "The Dawn Path");
  EXPECT_EQ(done("DawnPath"), "0/36");
  for (const char* item : {"Journey", "DeenPath"}) {
    EXPECT_FALSE(live(item)) << item;
    EXPECT_EQ(title(item), "") << item;
  }
  // Every path stays one tap away, asleep or not.
  ASSERT_TRUE(tapNamed("Journey"));
  waitForScreen(sn::kJourney);
}

TEST_F(HubListTest, TheWheelAndADragBringEachItemToTheMarkerInTurn) {
  store.setText(keys::kMindLevel, std::string(11, '1'));
  open();
  events.clear();
  game->audio().clear();
  wheelDown(2);
  settle();
  EXPECT_EQ(takeEvents(), (Events{"DawnPath ends", "Journey begins"}));
  EXPECT_EQ(game->audio().oneShotCount("swipe"), 1u);
  EXPECT_FALSE(live("DawnPath"));
  EXPECT_EQ(title("DawnPath"), "");
  EXPECT_EQ(done("DawnPath"), "");
  EXPECT_TRUE(live("Journey"));
  EXPECT_EQ(title("Journey"), "The Journey");
  EXPECT_EQ(done("Journey"), "11/250");

  // A finger dragging the list up by one item.
  events.clear();
  const Vec2 at = listCentre();
  game->drag(at, {at.x, at.y + screens::kHubItemPitch}, 8);
  settle();
  EXPECT_EQ(takeEvents(), (Events{"DeenPath begins", "Journey ends"}));
  EXPECT_EQ(title("DeenPath"), "The Deen Path");
  // Back to the top by the wheel.
  events.clear();
  game->wheel(listCentre(), {0, 10});
  settle();
  EXPECT_EQ(takeEvents(), (Events{"DawnPath begins", "DeenPath ends"}));
}

TEST_F(HubListTest, AFastScrollSkipsTheItemsItJumpsOver) {
  open();
  events.clear();
  wheelDown(4);  // two items in one frame
  settle();
  EXPECT_EQ(takeEvents(), (Events{"DawnPath ends", "DeenPath begins"}));
  auto* journey = game->find<triggers>("Journey");
  EXPECT_EQ(journey->addColour, 0);
  EXPECT_EQ(journey->addColourTwo, 0);
}

TEST_F(HubListTest, AListLeftBetweenItemsGlidesToTheNearerOneAndStopsThere) {
  open();
  wheelDown(1);  // half an item
  settle();
  EXPECT_FLOAT_EQ(view().offset(), screens::kHubItemPitch);
  EXPECT_TRUE(live("Journey"));
  // Every fade reaches its bound and stops: a hub at rest runs nothing.
  game->stepSeconds(4);
  for (const char* item : kItems) EXPECT_FALSE(game->find<triggers>(item)->fading()) << item;
  EXPECT_FLOAT_EQ(game->find<triggers>("Journey")->addColour, 1);
  EXPECT_FLOAT_EQ(game->find<triggers>("Journey")->addColourTwo, 1);
  EXPECT_FLOAT_EQ(game->find<triggers>("DawnPath")->addColour, 0);
}

TEST_F(HubListTest, AnItemLeavingSoonAfterArrivingNeverFadesIn) {
  open();
  wheelDown(2);
  game->stepSeconds(0.2f);
  ASSERT_TRUE(live("Journey"));
  wheelDown(2);
  game->stepSeconds(1);
  auto* journey = game->find<triggers>("Journey");
  EXPECT_EQ(journey->addColourTwo, 0);
  EXPECT_EQ(journey->addColour, 0);
  EXPECT_FALSE(journey->fading());
}

TEST_F(HubListTest, AnItemDestroyedByItsOwnOverlapLeavesAWorkingList) {
  open();
  ScreenObject* journey = game->find("Journey");
  journey->getComponent<OverlapRegion>()->onBegin.add(
      [journey](OverlapRegion&) { journey->destroy(); });
  events.clear();
  wheelDown(2);
  settle();
  EXPECT_EQ(game->find("Journey"), nullptr);
  // The list still scrolls and the next item still comes to life.
  wheelDown(2);
  settle();
  EXPECT_TRUE(live("DeenPath"));
  EXPECT_TRUE(game->log().errors().empty());
}

TEST(PathCompletionText, CountsAndCompletedPaths) {
  const struct {
    const char* path;
    std::int32_t count;
    const char* text;
  } cases[] = {{"dawn", 35, "35/36"},       {"dawn", 36, "COMPLETED"},
               {"journey", 249, "249/250"}, {"journey", 250, "COMPLETED"},
               {"journey", 0, "0/250"},     {"deen", 5, ""}};
  for (const auto& c : cases) EXPECT_EQ(pathCompletionText(c.path, c.count), c.text) << c.path;
}

TEST_F(HubListTest, PathItemsCountTheirChaptersFromTheStore) {
  store.setText(keys::kBeginLevel, "111111");
  store.setText(keys::kRiseLevel, "111111111110");
  store.setText(keys::kDawnLevel, "111111111111111110");  // the path's third chapter
  for (const char* key : {"mindlevel", "resolvelevel", "spiritlevel", "bondslevel"})
    store.setText(key, std::string(50, '1'));
  store.setText("signslevel", std::string(49, '1'));
  store.setText("iqralevel", std::string(100, '1'));  // the deen path does not count
  open();
  EXPECT_EQ(done("DawnPath"), "34/36");
  wheelDown(2);
  settle();
  EXPECT_EQ(done("Journey"), "249/250");
}

}  // namespace
}  // namespace lq::menus
