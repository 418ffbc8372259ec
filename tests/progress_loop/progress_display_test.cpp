/*
 * Runs the screens that show or pay out progress, and checks them against an in-memory store:
 * statistics, level rewards, the balance kept on exit, the hint counter and the progress bars.
 * Each fixture or test seeds the store first, since the components read it when their screen
 * starts, and then builds a small screen with the labels, images and buttons they need. Delays and
 * animations are checked by stepping the game to just before and just after the expected moment.
 */
#include <gtest/gtest.h>

#include "platform/widgets.h"
#include "progress/experience_display.h"
#include "progress/meters.h"
#include "progress/pref_keys.h"
#include "progress/rewards.h"
#include "progress/save_money_on_exit.h"
#include "progress/score_updater.h"
#include "puzzle/user_prefs.h"
#include "support/headless_fixture.h"

namespace lq::progress {
namespace {

using testing::HeadlessTest;

// Builds a completion string with the first n levels done: firstDone(13, 50) is 13 '1's and 37
// '0's. It needs 0 <= n <= length, because a negative count would turn into a huge unsigned size.
std::string firstDone(int n, int length) {
  return std::string(static_cast<std::size_t>(n), '1') +
         std::string(static_cast<std::size_t>(length - n), '0');
}

// A store that counts requests to persist.
class CountingPrefs : public MemoryPrefs {
 public:
  // Only counts the call, which lets a test tell a value that was merely set from one that was
  // also asked to be persisted.
  void persistNow() override { ++persists; }
  int persists = 0;
};

// The store outlives the game: components still write to it when the game ends.
class WithStore : public HeadlessTest {
 protected:
  MemoryPrefs store;
};

// Puts the component that recounts the totals and the one that shows the level line on one screen.
// The "-" labels and the empty bar are starting values that make it visible when the delayed line
// is written.
class StatisticsTest : public HeadlessTest {
 protected:
  void open() {
    startWith({{"stats",
                [](ScreenObject& root) {
                  auto& q = root.addChild("Stats").addComponent<completedQuotes>();
                  q.dawnText = &root.addChild("DawnText").addComponent<TextLabel>();
                  q.mindText = &root.addChild("MindText").addComponent<TextLabel>();
                  q.iqraText = &root.addChild("IqraText").addComponent<TextLabel>();
                  q.beyondText = &root.addChild("BeyondText").addComponent<TextLabel>();
                  auto& d = root.addChild("Line").addComponent<levelDisplay>();
                  d.lvlText = &root.addChild("Lvl").addComponent<TextLabel>("-");
                  d.nextLevel = &root.addChild("Next").addComponent<TextLabel>("-");
                  d.levelBar = &root.addChild("Bar").addComponent<Image>();
                  d.levelBar->fillAmount = 0;
                }}},
              &store);
  }
  std::string text(std::string_view n) { return game->find<TextLabel>(n)->text; }
  MemoryPrefs store;
};

// Ten completed quotes make a level and the remainder is experience: 13 gives level 1 and 3, and
// the bar stands at 3/10 = 0.3. The stored level 7 is overwritten, so it is a result of the count
// and not an input to it.
TEST_F(StatisticsTest, ThirteenMindQuotesMakeLevelOneWithThreeExperience) {
  store.setText(keys::kMindLevel, firstDone(13, 50));
  store.setInt(keys::kPlayerLevel, 7);  // stale: recounted
  open();
  EXPECT_EQ(store.getInt(keys::kPlayerLevel), 1);
  EXPECT_EQ(store.getInt(keys::kXp), 3);
  EXPECT_EQ(text("MindText"), "\nCompleted: 13/50");
  EXPECT_EQ(text("DawnText"), "\nCompleted: 0/18");
  EXPECT_EQ(text("IqraText"), "\nCompleted: 0/100");
  EXPECT_EQ(text("BeyondText"), "\nCompleted: 0/50");
  EXPECT_TRUE(game->log().contains("Level count : 13"));

  // 0.75 and then 0.85 seconds in total lie on either side of the 0.8 second delay.
  game->stepSeconds(0.75f);
  EXPECT_EQ(text("Lvl"), "-") << "the level line waits 0.8 s";
  game->stepSeconds(0.1f);
  EXPECT_EQ(text("Lvl"), "Lvl 1");
  EXPECT_EQ(text("Next"), "2");
  EXPECT_FLOAT_EQ(game->find<Image>("Bar")->fillAmount, 0.3f);
}

// completedQuotes has none of its labels assigned here, and the two totals must still be written.
TEST_F(StatisticsTest, PlayerLevelIsStoredBeforeExperience) {
  // The order of the two writes is part of what other screens may rely on.
  class Order : public MemoryPrefs {
   public:
    // Notes the key before passing the write on, so the list shows the order of the calls while
    // the store still behaves normally.
    void setInt(std::string_view key, std::int32_t v) override {
      order.emplace_back(key);
      MemoryPrefs::setInt(key, v);
    }
    std::vector<std::string> order;
  } ordered;
  startWith(
      {{"stats", [](ScreenObject& root) { root.addChild("S").addComponent<completedQuotes>(); }}},
      &ordered);
  EXPECT_EQ(ordered.order, (std::vector<std::string>{"playerlevel", "xp"}));
}

// Builds the five reward buttons in a loop, but connects only Five and Twenty to a reward method,
// the two that the tests tap in order to collect.
class RewardsTest : public HeadlessTest {
 protected:
  void open() {
    startWith(
        {{"rewards",
          [](ScreenObject& root) {
            auto& r = root.addChild("Rewards").addComponent<rewards>();
            // Holds the addresses of the component's button fields, so that assigning through
            // *slots[i] fills in the component itself. The order must match names, or a label
            // would belong to another level's reward.
            Button** slots[] = {&r.oneBut, &r.fiveBut, &r.tenBut, &r.fifteenBut, &r.twentyBut};
            const char* names[] = {"One", "Five", "Ten", "Fifteen", "Twenty"};
            for (int i = 0; i < 5; ++i) {
              auto& o = root.addChild(names[i]);
              // Rows are 100 apart and 60 high, so the buttons do not overlap and a tap reaches
              // the one that was named.
              o.rect = {0, 300.0f - 100.0f * static_cast<float>(i), 120, 60};
              o.addComponent<Image>();
              *slots[i] = &o.addComponent<Button>();
              o.addChild("Label").addComponent<TextLabel>("?");
            }
            r.fiveBut->onClick.add([&r] { r.levelFiveReward(); });
            r.twentyBut->onClick.add([&r] { r.levelTwentyReward(); });
          }}},
        &store);
  }
  std::string label(std::string_view b) {
    return game->get(b).getComponentInChildren<TextLabel>()->text;
  }
  bool interactable(std::string_view b) { return game->find<Button>(b)->interactable(); }
  MemoryPrefs store;
};

// At level 15 the three states appear side by side: One was collected earlier, Five to Fifteen are
// due, and Twenty is still locked, with an empty label. The coins key is still absent at the end,
// so showing the screen pays nothing.
TEST_F(RewardsTest, LevelFifteenOpensAllButTheLast) {
  store.setInt(keys::kPlayerLevel, 15);
  store.setText(keys::kLevelOneReward, "collected");
  open();
  EXPECT_EQ(label("One"), "Collected");
  EXPECT_FALSE(interactable("One"));
  for (const char* b : {"Five", "Ten", "Fifteen"}) {
    EXPECT_EQ(label(b), "Collect") << b;
    EXPECT_TRUE(interactable(b)) << b;
  }
  EXPECT_EQ(label("Twenty"), "");
  EXPECT_FALSE(interactable("Twenty"));
  // Accepts a tap that does not land as well as one that lands without storing the reward.
  EXPECT_FALSE(game->tap("Twenty") && store.has(keys::kLevelTwentyReward));
  EXPECT_FALSE(store.has(keys::kCoins));
}

// The first tap pays 200 on top of 40. The direct call afterwards goes around the disabled button,
// so the method itself has to notice the stored "collected" and pay nothing.
TEST_F(RewardsTest, CollectingPaysOnceAndStaysCollected) {
  store.setInt(keys::kPlayerLevel, 5);
  store.setInt(keys::kCoins, 40);
  open();
  ASSERT_TRUE(game->tap("Five"));
  EXPECT_EQ(store.getInt(keys::kCoins), 240);
  EXPECT_EQ(store.getText(keys::kLevelFiveReward), "collected");
  EXPECT_EQ(label("Five"), "Collected");
  EXPECT_FALSE(interactable("Five"));
  game->find<rewards>("Rewards")->levelFiveReward();  // a second call by any other control
  EXPECT_EQ(store.getInt(keys::kCoins), 240);

  // Loading the screen again builds new buttons, so "Collected" can only come from the store this
  // time.
  rt().loadScreen("rewards");
  game->step();
  EXPECT_EQ(label("Five"), "Collected");
  EXPECT_FALSE(interactable("Five"));
}

TEST_F(RewardsTest, LevelTwentyPaysFiveHundred) {
  store.setInt(keys::kPlayerLevel, 20);
  open();
  EXPECT_EQ(label("Twenty"), "Collect");
  ASSERT_TRUE(game->tap("Twenty"));
  EXPECT_EQ(store.getInt(keys::kCoins), 500);
}

// Adding 500 to a balance 10 below the 32-bit maximum would overflow, which is undefined for
// signed integers; the sum is held at the maximum instead.
TEST_F(RewardsTest, TheBalanceNeverWrapsAround) {
  store.setInt(keys::kPlayerLevel, 20);
  store.setInt(keys::kCoins, std::numeric_limits<std::int32_t>::max() - 10);
  open();
  game->find<rewards>("Rewards")->levelTwentyReward();
  EXPECT_EQ(store.getInt(keys::kCoins), std::numeric_limits<std::int32_t>::max());
}

struct ExitCase {
  const char* name;
  std::int32_t stored;
  // The label's text, which the exit button parses as a balance; it need not be a number.
  const char* shown;
  std::int32_t after;
  // Also tells the test which kind of case it is: 0 means that the label cannot be read, so an
  // error line is expected.
  int persists;
};

class ExitTest : public HeadlessTest, public ::testing::WithParamInterface<ExitCase> {
 protected:
  CountingPrefs store;
};

// The exit stores the larger of the stored and the shown balance: 120 against 150 gives 150, and
// against 90 stays 120. Both persist. "12 coins" is refused as a whole; reading it as 12 would
// leave 120 too, so only the missing persist and the error tell the two apart.
TEST_P(ExitTest, KeepsTheLargerBalanceAndPersists) {
  const auto& c = GetParam();
  store.setInt(keys::kCoins, c.stored);
  startWith({{"hub",
              [&c](ScreenObject& root) {
                auto& e = root.addChild("Exit");
                e.rect = {0, 0, 100, 50};
                e.addComponent<Image>();
                auto& s = e.addComponent<saveMoneyOnExit>();
                s.exitButton = &e.addComponent<Button>();
                s.moneyText = &root.addChild("Money").addComponent<TextLabel>(c.shown);
              }}},
            &store);
  if (c.persists == 0) game->log().expectErrors(1);
  ASSERT_TRUE(game->tap("Exit"));
  EXPECT_EQ(store.getInt(keys::kCoins), c.after);
  EXPECT_EQ(store.persists, c.persists);
  // The logged amount is the one stored before the tap, also when the label then raises it.
  EXPECT_TRUE(game->log().contains("coins amount is" + std::to_string(c.stored)));
}

INSTANTIATE_TEST_SUITE_P(Cases, ExitTest,
                         ::testing::Values(ExitCase{"labelHigher", 120, "150", 150, 1},
                                           ExitCase{"labelLower", 120, "90", 120, 1},
                                           ExitCase{"labelNoNumber", 120, "12 coins", 120, 0},
                                           ExitCase{"labelEmpty", 120, "", 120, 0}),
                         [](const auto& info) { return info.param.name; });

// The component takes 5 from the store at the start. The test then changes only its hint field, so
// the label's "2" shows that the counter reads the live component each frame and not the stored
// value.
TEST_F(WithStore, TheHintCounterFollowsTheStockEveryFrame) {
  store.setInt(keys::kHints, 5);
  startWith({{"hub",
              [](ScreenObject& root) {
                root.addChild(std::string(puzzle::UserPrefs::kObjectName))
                    .addComponent<puzzle::UserPrefs>();
                auto& l = root.addChild("HintCount");
                l.addComponent<TextLabel>();
                l.addComponent<scoreUpdater>();
              }}},
            &store);
  game->step();
  EXPECT_EQ(game->find<TextLabel>("HintCount")->text, "5");
  game->find<puzzle::UserPrefs>("gameStuff")->hint = 2;
  game->step();
  EXPECT_EQ(game->find<TextLabel>("HintCount")->text, "2");
}

// Five frames pass but the error is logged once, so the counter gives up after the first failed
// search. The label keeps its authored "7", and the message is compared letter for letter.
TEST_F(HeadlessTest, WithoutAHintStockTheCounterSaysSoOnceAndStops) {
  startWith({{"hub", [](ScreenObject& root) {
                auto& l = root.addChild("HintCount");
                l.addComponent<TextLabel>("7");
                l.addComponent<scoreUpdater>();
              }}});
  game->log().expectErrors(1);
  game->step(5);
  EXPECT_EQ(game->log().errors(),
            (std::vector<std::string>{" Failled to find the name you wanted for 'GameStuff'"}));
  EXPECT_EQ(game->find<TextLabel>("HintCount")->text, "7");
}

class MeterTest : public HeadlessTest {
 protected:
  // The two arguments are independent: done shapes the stored string, which sets the bar's target,
  // while levelsCompleted is the component's own field and decides whether the bar drains or
  // holds.
  void open(int done, int levelsCompleted) {
    store.setText(keys::kMindLevel, firstDone(done, 50));
    startWith({{"mind",
                [levelsCompleted](ScreenObject& root) {
                  auto& m = root.addChild("Meter").addComponent<meterFill>();
                  m.categoryPrefs = std::string(keys::kMindLevel);
                  m.barFill = &root.addChild("Bar").addComponent<Image>();
                  m.text = &root.addChild("Text").addComponent<TextLabel>();
                  m.levelsCompleted = levelsCompleted;
                  m.maxValue = 10;
                  m.currentValue = 4;
                }}},
              &store);
    game->log().expectErrors(1);  // the meter reports its count as an error line
  }
  float fill() { return game->find<Image>("Bar")->fillAmount; }
  MemoryPrefs store;
};

// The logged count of 50 matches the length of the string, not the ten levels done. The further
// half second shows that the bar stops at 0 and does not go below.
TEST_F(MeterTest, TenDoneAndNothingCompletedDrainsToEmpty) {
  open(10, 0);
  EXPECT_TRUE(game->log().contains("countLevel:50"));
  game->stepSeconds(1.1f);
  EXPECT_FLOAT_EQ(fill(), 0);
  game->stepSeconds(0.5f);
  EXPECT_FLOAT_EQ(fill(), 0);
}

// The target is 10 of 50, or 0.2. The bar is still nearly full after the first frame, reaches the
// target on the second and then stays there.
TEST_F(MeterTest, NineCompletedHoldsTheTarget) {
  open(10, 9);
  game->step();
  EXPECT_GT(fill(), 0.9f);
  game->step();
  EXPECT_FLOAT_EQ(fill(), 0.2f);
  game->stepSeconds(1);
  EXPECT_FLOAT_EQ(fill(), 0.2f);
}

// Starts from the authored 4 of 10: adding 3 gives 7, and adding 30 would give 37 but is held at
// 10. With maxValue at 0 the division is avoided and the result is 0.
TEST_F(MeterTest, AddIsHeldToTheMaximum) {
  open(0, 0);
  auto* m = game->find<meterFill>("Meter");
  m->add(3);
  EXPECT_EQ(game->find<TextLabel>("Text")->text, "7/10");
  m->add(30);
  EXPECT_EQ(game->find<TextLabel>("Text")->text, "10/10");
  EXPECT_FLOAT_EQ(m->normalise(), 1);
  m->maxValue = 0;
  EXPECT_FLOAT_EQ(m->normalise(), 0) << "no maximum authored: an empty meter, not NaN";
}

// Both targets are 0.5, from 25 of 50 and 9 of 18, but Dawn's icon starts hidden. Its bar is
// drained to 0 meanwhile, and once the icon is shown it waits about two seconds before rising.
TEST_F(WithStore, JourneyBarsRiseOnlyWhileTheirIconIsShown) {
  store.setText(keys::kMindLevel, firstDone(25, 50));
  store.setText(keys::kDawnLevel, firstDone(9, 18));
  startWith({{"journey",
              [](ScreenObject& root) {
                auto& j = root.addChild("Bars").addComponent<meterFillJourney>();
                j.categoryPrefs = std::string(keys::kMindLevel);
                const char* icons[] = {"MindIcon",  "ResolveIcon", "SpiritIcon",
                                       "BondsIcon", "SignsIcon",   "DawnIcon"};
                // The names must stand in the order of the component's chapter indexes. Otherwise
                // icons[Dawn] would hide a different object from the "DawnIcon" that is shown
                // again later.
                for (std::size_t k = 0; k < 6; ++k) j.icons[k] = &root.addChild(icons[k]);
                j.icons[meterFillJourney::Dawn]->setShown(false);
                j.barMind = &root.addChild("MindBar").addComponent<Image>();
                j.dawnBar = &root.addChild("DawnBar").addComponent<Image>();
              }}},
            &store);
  auto* j = game->find<meterFillJourney>("Bars");
  EXPECT_FLOAT_EQ(j->bars[meterFillJourney::Mind].target, 0.5f);
  EXPECT_FLOAT_EQ(j->bars[meterFillJourney::Dawn].target, 0.5f);
  game->stepSeconds(1.9f);
  EXPECT_FLOAT_EQ(game->find<Image>("MindBar")->fillAmount, 1) << "waits two ticks";
  EXPECT_FLOAT_EQ(game->find<Image>("DawnBar")->fillAmount, 0) << "hidden: drained";
  game->stepSeconds(0.2f);
  EXPECT_FLOAT_EQ(game->find<Image>("MindBar")->fillAmount, 0.5f);
  game->get("DawnIcon").setShown(true);
  // The wait takes two of the 2.1 seconds, which leaves about 0.1 second of rising at 0.5 per
  // second, so roughly 0.05. The next two seconds are more than the one second needed to reach
  // 0.5.
  game->stepSeconds(2.1f);
  const float rising = game->find<Image>("DawnBar")->fillAmount;
  EXPECT_GT(rising, 0);
  EXPECT_LT(rising, 0.5f) << "rises at half a bar per second";
  game->stepSeconds(2);
  EXPECT_FLOAT_EQ(game->find<Image>("DawnBar")->fillAmount, 0.5f);
}

}  // namespace
}  // namespace lq::progress
