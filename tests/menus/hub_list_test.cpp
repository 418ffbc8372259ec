// The hub's scrolling list through real scrolling: wheel, drag, the snap, items passing the
// marker, and what each item shows and stops doing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "../screens/game_screens_fixture.h"
#include "backends/text/text_fit.h"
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
  for (const char* item : {"Journey", "DeenPath"}) EXPECT_FALSE(live(item)) << item;
  // Every card always shows its title.
  EXPECT_EQ(title("Journey"), "The Journey");
  EXPECT_EQ(title("DeenPath"), "The Deen Path");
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
  EXPECT_EQ(title("DawnPath"), "The Dawn Path");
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

// One notch is half an item: it brings the next item to the marker, and the previous one
// when turned back, from anywhere in the list, also when the list was turned past its end
// and when a notch comes while the list still glides.
TEST_F(HubListTest, EachWheelNotchBringsTheNextItemEitherWay) {
  open();
  auto atMarker = [&] {
    std::string out;
    for (const char* item : kItems) {
      if (live(item)) out += item;
    }
    return out;
  };
  const std::pair<float, const char*> steps[] = {
      {-1, "Journey"},   {-1, "DeenPath"}, {1, "Journey"},
      {1, "DawnPath"},   {1, "DawnPath"},  // the top stays
      {-10, "DeenPath"}, {1, "Journey"},   {-1, "DeenPath"}};
  for (const auto& [notches, item] : steps) {
    game->wheel(listCentre(), {0, notches});
    settle();
    EXPECT_EQ(atMarker(), item) << "after " << notches;
    EXPECT_FLOAT_EQ(std::fmod(view().offset(), screens::kHubItemPitch), 0) << item;
  }
  game->wheel(listCentre(), {0, 1});
  game->stepSeconds(0.3f);  // gliding to the Journey
  game->wheel(listCentre(), {0, 1});
  settle();
  EXPECT_EQ(atMarker(), "DawnPath");
}

// Every card shows its title and line; the one at the marker adds one count and the play
// circle, and none of its texts and marks overlap or leave the card.
TEST_F(HubListTest, EveryCardShowsItsTitleAndOneCountWithNothingOverlapping) {
  store.setText(keys::kMindLevel, std::string(11, '1'));
  open();
  // A drawn text's own extent: the width it needs, placed by its alignment.
  auto inkOf = [&](const TextLabel& label) -> std::optional<PixelRect> {
    for (const DrawItem& d : game->drawList().items) {
      const auto* t = std::get_if<TextDraw>(&d);
      if (!t || t->plain() != label.text) continue;
      const text::TextFit fit = text::fitText(*t);
      EXPECT_TRUE(fit.fitsIn(t->rect)) << label.text;
      PixelRect r = t->rect;
      const float spare = r.width - fit.width;
      r.left += t->halign == HAlign::Left ? 0 : t->halign == HAlign::Right ? spare : spare / 2;
      r.width = fit.width;
      r.top += (r.height - fit.height) / 2;
      r.height = fit.height;
      return r;
    }
    return std::nullopt;
  };
  auto boxOf = [](const ScreenObject& o) {
    const Vec2 c = o.placement().centre;
    return PixelRect{c.x - o.rect.width / 2 + kCanvasWidth / 2,
                     kCanvasHeight / 2 - c.y - o.rect.height / 2, o.rect.width, o.rect.height};
  };
  auto overlap = [](const PixelRect& a, const PixelRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
  };
  auto inside = [](const PixelRect& a, const PixelRect& card) {
    return a.left >= card.left && a.top >= card.top && a.left + a.width <= card.left + card.width &&
           a.top + a.height <= card.top + card.height;
  };
  const std::pair<const char*, const char*> cards[] = {
      {"DawnPath", "The Dawn Path"}, {"Journey", "The Journey"}, {"DeenPath", "The Deen Path"}};
  for (std::size_t at = 0; at < std::size(cards); ++at) {
    for (const auto& [item, title] : cards) {
      EXPECT_EQ(this->title(item), title)
          << item << " with " << cards[at].first << " at the marker";
    }
    const std::string item = cards[at].first;
    ASSERT_TRUE(live(item));
    ScreenObject& card = game->get(item);
    const PixelRect cardBox = boxOf(card);
    std::vector<std::pair<std::string, PixelRect>> parts;
    int counts = 0;
    std::function<void(ScreenObject&)> walk = [&](ScreenObject& o) {
      if (!o.shownInHierarchy()) return;
      if (auto* l = o.getComponent<TextLabel>(); l && !l->text.empty()) {
        const auto ink = inkOf(*l);
        ASSERT_TRUE(ink) << l->text;
        parts.emplace_back(l->text, *ink);
        if (l->text.find_first_of("0123456789") != std::string::npos) ++counts;
      } else if (auto* img = o.getComponent<Image>(); img && &o != &card) {
        // The glow and the band are the card's own ground; any other picture is a mark,
        // whatever it carries drawn on it.
        if (o.rect.height < screens::kHubItemHeight / 2) {
          parts.emplace_back(o.name(), boxOf(o));
          return;
        }
      }
      for (ScreenObject* c : o.children()) walk(*c);
    };
    walk(card);
    EXPECT_EQ(counts, 1) << item;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      EXPECT_TRUE(inside(parts[i].second, cardBox)) << item << ": " << parts[i].first;
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        EXPECT_FALSE(overlap(parts[i].second, parts[j].second))
            << item << ": " << parts[i].first << " and " << parts[j].first;
      }
    }
    wheelDown(2);
    settle();
  }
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
