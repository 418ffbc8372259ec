/*
 * Plays the counting screen headless, by taps on its buttons, and checks the gifts it pays against
 * the labels, the sprites and the stored values. A scripted random source supplies first the
 * milestones, drawn as the screen opens, and then one bonus number for each gift, so a test
 * scripts the bonuses only after opening. The preferences outlive a reopened screen while its
 * press count does not, which is how the tests tell what a day carries over. The clock is set by
 * hand to move between days. A last test checks the small display of coins and trials by itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "collections/thikr.h"
#include "platform/widgets.h"
#include "progress/pref_keys.h"
#include "screens/game_screens.h"
#include "screens/screen_names.h"
#include "support/headless_fixture.h"

namespace lq::screens {
namespace {

// Milestones scripted at 7, 45, 85, 125, 165, 205, 245, 285, 325 and 365 presses.
const std::vector<int> kMilestones = {7, 45, 85, 125, 165, 205, 245, 285, 325, 365};

// Tests prepare the store and the date first, then call open(), which fills in the counter that
// the press and gift helpers read.
class RemembranceTest : public lq::testing::HeadlessTest {
 protected:
  // Works both as first start and as reopening. The first call builds the game and sets its clock;
  // later calls keep the same game, store and clock and load the screen again with a fresh script
  // of milestones.
  void open(std::vector<int> script = kMilestones) {
    if (!game) {
      game =
          std::make_unique<headless::HeadlessGame>(gameScreens(content::Content{}), &store, &theme);
      game->outside().clock.set(christmasEve);
    }
    // Must come before the screen loads, since loading draws the milestones from this script.
    game->random().script(std::move(script));
    if (rt().currentScreen().empty()) {
      ASSERT_TRUE(game->start(names::kRemembrance));
    } else {
      rt().loadScreen(names::kRemembrance);
    }
    game->step();
    // Looked up again on every open, because a reload starts a new count and the pointer from the
    // earlier screen must not be used.
    counter = game->find<collections::thikr>(names::kCounterScreen);
    ASSERT_NE(counter, nullptr);
  }
  // Taps the real button, so a press that the screen does not accept fails here and not in a later
  // count.
  void press(int n = 1) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(game->tap(names::kCountButton));
  }
  // Presses until the count reads `count`.
  void pressTo(int count) { press(count - counter->countNum); }
  std::string text(std::string_view name) { return game->find<TextLabel>(name)->text; }
  bool shown(std::string_view name) { return game->get(name).shownInHierarchy(); }
  // Counts the slots that show the gift image, so it checks what the player sees and not the
  // stored number.
  int gifted() {
    int n = 0;
    for (Image* g : counter->giftedSteps) n += g->sprite == counter->giftedImage;
    return n;
  }
  bool logHas(std::string_view part) {
    for (const auto& l : game->log().lines()) {
      if (l.text.find(part) != std::string::npos) return true;
    }
    return false;
  }
  std::int32_t coins() { return store.getInt(keys::kCoins, 0); }
  std::int32_t trials() { return store.getInt(keys::kTrials, 0); }

  // Only the first open() hands this to the clock. A test that changes it after that must set the
  // clock again itself.
  LocalDateTime christmasEve{2026, 12, 24, 9, 0, 0, 4};
  MemoryPrefs store;
  Theme theme;
  collections::thikr* counter = nullptr;
};

// One whole day: every milestone and set gift in order, the tenth gift, the close, and
// the plain counting after it, through taps on the shipped screen.
TEST_F(RemembranceTest, AWholeDayOfGiftsClosesAfterTheTenth) {
  store.setInt(keys::kCoins, 100);
  // Milestones, then one bonus per gift: erase, trial, hint, specific, ...
  open();
  // One number for each gift in the order they fall: 1 at press 7, 5 at 45, 9 at 85, 12 at the set
  // on 99, and so on to 4 at 285.
  game->random().script({1, 5, 9, 12, 2, 3, 6, 10, 11, 4});
  EXPECT_EQ(counter->referenceDay, 1);
  EXPECT_EQ(store.getInt(keys::kDayRef), 1);
  EXPECT_EQ(text("GiftCount"), "0/10");
  EXPECT_TRUE(shown("GiftRow"));
  EXPECT_FALSE(shown("ClosedLine"));

  press(6);
  EXPECT_EQ(gifted(), 0);
  press();  // the 7th press is milestone one
  EXPECT_EQ(text("GiftCount"), "1/10");
  EXPECT_EQ(gifted(), 1);
  EXPECT_EQ(store.getInt(keys::kRewardNumber), 1);
  EXPECT_EQ(coins(), 100 + counter->coin1);
  EXPECT_EQ(text("CashText"), "+" + std::to_string(counter->coin1));
  EXPECT_EQ(text("CashDisplay"), std::to_string(coins()));

  pressTo(45);
  EXPECT_EQ(coins(), 100 + counter->coin1 + counter->coin4);
  pressTo(85);
  pressTo(98);
  EXPECT_EQ(gifted(), 3);
  const std::int32_t trialsBefore = trials();
  press();  // the 99th press closes a set: bonus 12 adds five trials
  EXPECT_EQ(gifted(), 4);
  EXPECT_EQ(trials(), trialsBefore + 5);
  EXPECT_TRUE(shown("TrialsGiven"));
  EXPECT_EQ(game->find<TextLabel>("Sunnah99")->color, counter->reachedColour);
  press();  // the 100th opens the steps again
  EXPECT_EQ(counter->sunnahSets, 1);
  EXPECT_EQ(game->find<Image>("Step99")->sprite, counter->circleOne);
  EXPECT_EQ(game->find<TextLabel>("Sunnah33")->color, counter->openColour);

  pressTo(285);  // 125, 165, the set at 198, 205, 245, 285: ten gifts
  EXPECT_EQ(text("GiftCount"), "10/10");
  EXPECT_EQ(gifted(), 10);
  // The tenth gift alone does not close the day: the reference day stays 1 and no closing date is
  // stored until one more press.
  EXPECT_EQ(counter->referenceDay, 1);
  EXPECT_FALSE(store.has(keys::kDay));

  press();  // the press after the tenth gift closes the day
  EXPECT_EQ(store.getInt(keys::kDay), 24);
  EXPECT_EQ(store.getInt(keys::kMonth), 12);
  EXPECT_EQ(store.getInt(keys::kYear), 2026);
  EXPECT_EQ(store.getInt(keys::kDayRef), 0);
  EXPECT_EQ(counter->referenceDay, 0);
  EXPECT_TRUE(game->log().contains("new date set"));
  EXPECT_TRUE(shown("ClosedLine"));
  EXPECT_FALSE(shown("GiftRow"));

  // Taken after the close, so that any later payment shows as a difference.
  const std::int32_t coinsClosed = coins(), trialsClosed = trials();
  pressTo(400);  // the set at 297 and milestones 325, 365 pay nothing now
  EXPECT_EQ(coins(), coinsClosed);
  EXPECT_EQ(trials(), trialsClosed);
  EXPECT_EQ(text("CountButtonLabel"), "400");

  // Opened again the same day: still closed, the row full.
  open();
  // The closed state and the full row come back from the store, while the press count starts again
  // at 0.
  EXPECT_EQ(counter->referenceDay, 0);
  EXPECT_EQ(text("GiftCount"), "10/10");
  EXPECT_EQ(text("CountButtonLabel"), "0");
  // Seven presses reach the first new milestone, which would pay if the day were open.
  press(7);
  EXPECT_EQ(coins(), coinsClosed);

  // The next morning the gifts return.
  christmasEve.day = 25;
  game->outside().clock.set(christmasEve);
  open();
  EXPECT_EQ(counter->referenceDay, 1);
  EXPECT_EQ(text("GiftCount"), "0/10");
  EXPECT_EQ(store.getInt(keys::kRewardNumber), 0);
}

// The circle lit is the press count modulo 16: presses 1 to 15 light circles 1 to 15, and press 16
// lights circle 0 and clears the others.
TEST_F(RemembranceTest, TheRingLightsOneCircleAPressAndClearsOnTheSixteenth) {
  open();
  press(15);
  for (int i = 1; i <= 15; ++i) {
    EXPECT_EQ(counter->aetheticsCircle[static_cast<std::size_t>(i)]->sprite, counter->imageCounted)
        << i;
  }
  EXPECT_EQ(counter->aetheticsCircle[0]->sprite, counter->imageNotCounted);
  press();
  EXPECT_EQ(counter->aetheticsCircle[0]->sprite, counter->imageCounted);
  EXPECT_EQ(counter->aetheticsCircle[1]->sprite, counter->imageNotCounted);
  ASSERT_TRUE(game->tap("ExtraCountButton"));
  EXPECT_EQ(counter->countNum, 17) << "both buttons count";
}

TEST_F(RemembranceTest, ReopeningTheSameDayCarriesTheGiftsInsteadOfGivingTenMore) {
  open();
  game->random().script({1, 1, 1, 1});
  pressTo(45);
  EXPECT_EQ(text("GiftCount"), "2/10");
  open();  // new milestones: 7, 45, ...
  EXPECT_EQ(text("GiftCount"), "2/10");
  EXPECT_EQ(gifted(), 2);
  EXPECT_EQ(counter->referenceDay, 1);
  // The count restarted at 0, so this is seven more presses. They reach the new first milestone,
  // and its gift adds to the two carried over.
  pressTo(7);
  EXPECT_EQ(text("GiftCount"), "3/10");
  EXPECT_EQ(store.getInt(keys::kRewardNumber), 3);
}

// A milestone and the 99th press give the tenth gift together: the set's gift would be an
// eleventh, and there is none.
TEST_F(RemembranceTest, NoGiftBeyondTheTenth) {
  store.setInt(keys::kRewardNumber, 7);
  // The day is stored as year * 10000 + month * 100 + day. It matches the clock, so the seven
  // gifts count as today's.
  store.setInt(keys::kRewardDay, 20261224);
  open({10, 50, 99, 125, 165, 205, 245, 285, 325, 365});
  EXPECT_EQ(text("GiftCount"), "7/10");
  // Three bonuses for three gifts: presses 10 and 50 bring the count from 7 to 9, and 99 is both a
  // milestone and the end of a set.
  game->random().script({1, 1, 1});
  pressTo(98);
  EXPECT_EQ(text("GiftCount"), "9/10");
  const std::int32_t trialsBefore = trials();
  press();
  EXPECT_EQ(text("GiftCount"), "10/10");
  EXPECT_EQ(trials(), trialsBefore) << "no set gift beyond the tenth";
  EXPECT_TRUE(logHas("no gift beyond the tenth"));
  EXPECT_FALSE(shown("TrialsGiven"));
  EXPECT_EQ(store.getInt(keys::kRewardNumber), 10);
}

TEST_F(RemembranceTest, MidnightWhileOpenStartsTheNewDayOnTheNextPress) {
  christmasEve.hour = 23;
  open();
  game->random().script({1});
  pressTo(7);
  EXPECT_EQ(text("GiftCount"), "1/10");
  christmasEve = {2026, 12, 25, 0, 0, 1, 5};
  game->outside().clock.set(christmasEve);
  // The next press belongs to the 25th: its milestones start from this press on.
  game->random().script({3, 41, 81, 121, 161, 201, 241, 281, 321, 361, 1});
  press();
  EXPECT_EQ(text("GiftCount"), "0/10");
  EXPECT_EQ(store.getInt(keys::kRewardDay), 20261225);
  // Milestones are offset by the 7 presses made before midnight: 7 + 3 = 10. The press above was
  // the 8th, so two more reach it.
  EXPECT_EQ(counter->milestones[0], 7 + 3);
  press(2);
  EXPECT_EQ(text("GiftCount"), "1/10") << "the new day's first milestone";
  EXPECT_EQ(store.getInt(keys::kRewardNumber), 1);
}

// The stored closing date is the 24th and the clock says the 20th. A date earlier than the last
// close keeps the gifts closed.
TEST_F(RemembranceTest, AClockSetBackPaysNothingTwice) {
  store.setInt(keys::kDay, 24);
  store.setInt(keys::kMonth, 12);
  store.setInt(keys::kYear, 2026);
  christmasEve.day = 20;
  open();
  EXPECT_EQ(counter->referenceDay, 0);
  EXPECT_TRUE(logHas("the clock is behind"));
  const std::int32_t before = coins();
  press(50);
  EXPECT_EQ(coins(), before);
}

// The stored reward day is not today, so its count is dropped and the gifts start from 0.
// Milestones 1, 41 and 81 and the set at 99 then make four, and the payments stop at the integer
// limit instead of wrapping.
TEST_F(RemembranceTest, StoredValuesAtTheIntegerLimitsGiveAWorkingScreen) {
  store.setInt(keys::kCoins, INT32_MAX);
  store.setInt(keys::kTrials, INT32_MAX);
  store.setInt(keys::kDay, INT32_MIN);
  store.setInt(keys::kMonth, INT32_MAX);
  store.setInt(keys::kYear, -1);
  store.setInt(keys::kRewardNumber, INT32_MIN);
  store.setInt(keys::kRewardDay, INT32_MAX);
  open({1, 41, 81, 121, 161, 201, 241, 281, 321, 361});
  game->log().expectErrors(1);  // one line says what could not be read
  EXPECT_EQ(counter->referenceDay, 1);
  game->random().script({1, 1, 1, 1});
  pressTo(99);
  EXPECT_EQ(coins(), INT32_MAX) << "a full stock stays full";
  EXPECT_EQ(trials(), INT32_MAX);
  EXPECT_EQ(text("CashDisplay"), std::to_string(INT32_MAX));
  EXPECT_EQ(text("GiftCount"), "4/10");
}

// The developer controls are not on the shipped screen; their operations still work.
TEST_F(RemembranceTest, DeveloperControlsMoveTheDayAndTheMode) {
  store.setInt(keys::kDay, 24);
  store.setInt(keys::kMonth, 12);
  store.setInt(keys::kYear, 2026);
  open();
  EXPECT_EQ(counter->referenceDay, 0);
  counter->minusDay();
  EXPECT_EQ(store.getInt(keys::kDay), 23);
  EXPECT_TRUE(game->log().contains("Minused day23"));
  // Moving the stored date changes nothing on the screen until this check compares it with the
  // clock again.
  counter->CheckTiming();
  EXPECT_EQ(counter->referenceDay, 1) << "the day check now sees an earlier date";
  counter->zero();
  EXPECT_EQ(store.getInt(keys::kDayRef), 1) << "the mode controls store nothing";
  const std::int32_t before = coins();
  press(7);
  EXPECT_EQ(coins(), before) << "plain counting, as set";
  counter->oneRef();
  game->random().script({1});
  // Milestone 7 went by unpaid in plain counting and is not made up. With gifts back on, the next
  // one, at 45, pays.
  pressTo(45);
  EXPECT_GT(coins(), before);
}

TEST(StockDisplay, ShowsCoinsAndTheTrialsTheCounterGives) {
  MemoryPrefs store;
  store.setInt(keys::kCoins, 120);
  store.setInt(keys::kTrials, 7);
  ScreenList list;
  // A screen built by hand with just the two labels, wired before the start, so the display is
  // tested without the shipped layout.
  list.add("stock", [](ScreenObject& root) {
    auto& s = root.addComponent<collections::store>();
    s.coinsText = &root.addChild("Coins").addComponent<TextLabel>();
    s.trialText = &root.addChild("Trials").addComponent<TextLabel>();
  });
  headless::HeadlessGame game(std::move(list), &store);
  ASSERT_TRUE(game.start("stock"));
  EXPECT_EQ(game.find<TextLabel>("Coins")->text, "coins: 120");
  EXPECT_EQ(game.find<TextLabel>("Trials")->text, "Trial Points: 7");
}

}  // namespace
}  // namespace lq::screens
