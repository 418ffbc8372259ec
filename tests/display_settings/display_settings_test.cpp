/*
 * Checks how stored display settings reach the screen. The dark mode and font button tests build a
 * small screen around the component in question, with a MemoryPrefs as the saved settings, and
 * then look at the images, labels and stored values. The reading page test needs no screen: it
 * calls the height functions directly on a filled-in plan.
 */
#include <gtest/gtest.h>

#include "platform/widgets.h"
#include "settings/display_settings.h"
#include "support/headless_fixture.h"

namespace lq::settings {
namespace {

using lq::testing::HeadlessTest;

class DarkToggleTest : public HeadlessTest {
 protected:
  void build(int storedDark) {
    // The value has to be stored before the screen starts, because the toggle takes its first
    // state from it.
    store.setInt("darkMode", storedDark);
    startWith({{"s",
                [](ScreenObject& root) {
                  auto& panel = root.addChild("panel");
                  panel.addComponent<Image>("backdrop");
                  auto& t = root.addChild("toggle");
                  t.rect = {0, 0, 60, 30};
                  t.addComponent<Image>();
                  t.addComponent<Toggle>();
                  auto& bg = t.addComponent<BGtoggle>();
                  // The toggle changes the image of this panel, which is a separate object beside
                  // it.
                  bg.Originalpanel = &panel;
                  bg.DarkColor = {0, 0, 0, 1};
                  bg.LightColor = {1, 1, 1, 1};
                }}},
              &store);
  }
  Image& panel() { return *game->find<Image>("panel"); }
  MemoryPrefs store;
};

// Setting the toggle on at the start must not count as a change by the player. If it did, the
// stored 1 would turn to 0 before the first tap.
TEST_F(DarkToggleTest, StoredDarkShowsTheToggleOnAndTheFirstChangeTurnsLight) {
  build(1);
  EXPECT_TRUE(game->find<Toggle>("toggle")->isOn());
  EXPECT_EQ(store.getInt("darkMode"), 1) << "showing the stored mode flips nothing";
  game->tap("toggle");
  EXPECT_EQ(store.getInt("darkMode"), 0);
  EXPECT_EQ(panel().sprite, "backdrop");
}

TEST_F(DarkToggleTest, TwoChangesLeaveEverythingAsBefore) {
  build(0);
  game->tap("toggle");
  EXPECT_EQ(store.getInt("darkMode"), 1);
  // The dark sprite's name is the light one with Dark added, and the second tap has to take it off
  // again.
  EXPECT_EQ(panel().sprite, "backdropDark");
  EXPECT_EQ(panel().color, (Color{0, 0, 0, 1}));
  game->tap("toggle");
  EXPECT_EQ(store.getInt("darkMode"), 0);
  EXPECT_EQ(panel().sprite, "backdrop");
}

class FontButtonsTest : public HeadlessTest {};

TEST_F(FontButtonsTest, TheStoredSizesButtonIsActive) {
  // With nothing stored, medium is active. A size that belongs to no button, such as 17, lights
  // the large one.
  const std::vector<std::pair<std::optional<int>, const char*>> cases = {
      {std::nullopt, "medium"}, {16, "small"}, {22, "medium"}, {30, "large"}, {17, "large"}};
  for (const auto& [stored, chosen] : cases) {
    // A fresh store for each case, so the case without a value really finds none.
    MemoryPrefs store;
    if (stored) store.setInt("sizeOfChar", *stored);
    startWith({{"s",
                [](ScreenObject& root) {
                  auto& f = root.addChild("fonts").addComponent<showFontButton>();
                  for (const char* n : {"small", "medium", "large"}) {
                    auto& o = root.addChild(n);
                    o.addComponent<Image>();
                    auto& b = o.addComponent<Button>();
                    o.addChild("label").addComponent<TextLabel>("A");
                    (std::string(n) == "small"    ? f.smallButton
                     : std::string(n) == "medium" ? f.mediumButton
                                                  : f.largeButton) = &b;
                  }
                  f.active = {1, 0, 0, 1};
                  f.defaul = {0, 0, 1, 1};
                }}},
              &store);
    for (const char* n : {"small", "medium", "large"}) {
      const Color want = std::string(n) == chosen ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1};
      // In a failure message, -1 means that no size was stored.
      EXPECT_EQ(game->find<Image>(n)->color, want) << n << " with " << stored.value_or(-1);
      EXPECT_EQ(game->find(n)->find<TextLabel>("label")->color, want);
    }
    // The game was given a pointer to this round's store, so it has to end before the store goes
    // out of scope.
    game.reset();
  }
}

TEST(ReadingPageTest, ContentHeightsFollowTheCanvasWidth) {
  contentIsaPlan page;
  page.SmallestPhoneScreen = 360;
  page.SmallPhoneScreen = 540;
  page.NormalPhoneScreen = 720;
  page.LargePhoneScreen = 1080;
  // The medium column shows this same 1400 for the widths up to 800, so that height comes from the
  // page and not from the width.
  page.setHeightSmallest = 1400;
  struct Case {
    float width;
    std::optional<float> smallest, small, medium;
  };
  // The widths fall between the four limits above: 300 is below 360, 480 and 500 lie below 540,
  // 600 below 720 and 800 below 1080. The small size differs from the smallest only between 360
  // and 540, with 700 against 500. At 1200, past the last limit, no function gives a height.
  const std::vector<Case> cases = {
      {300, 500, 500, 1400},   {480, 500, 700, 1400},
      {500, 500, 700, 1400},   {600, 850, 850, 1400},
      {800, 1000, 1000, 1400}, {1200, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(smallestFontHeight(c.width, page), c.smallest) << c.width;
    EXPECT_EQ(smallFontHeight(c.width, page), c.small) << c.width;
    EXPECT_EQ(mediumFontHeight(c.width, page), c.medium) << c.width;
  }
}

}  // namespace
}  // namespace lq::settings
