/*
 * Checks the weekly reminder and the start of the online services. addDays is tested alone as
 * calendar arithmetic; the fixture then builds small games whose notificationScript schedules into
 * a recording scheduler and whose servicesStartup starts a recording online service. The scheduler
 * belongs to the game's outside world, so a test that restarts the game must carry its state over
 * by hand.
 */
#include "services/reminder.h"

#include <gtest/gtest.h>

#include "support/headless_fixture.h"

namespace lq::services {
namespace {

TEST(AddDays, MovesOnTheCalendar) {
  struct Case {
    LocalDateTime from;
    LocalDateTime to;
  };
  // The last field is the weekday and must match the result. December 28 plus 7 is day 35, less 31
  // gives January 4; February 25 plus 7 is day 32, which is March 3 after 29 days and March 4
  // after 28. In the last row the year 1900 is raised to 1970 before the week is added.
  const Case cases[] = {
      {{2026, 12, 23, 9, 0, 0, 3}, {2026, 12, 30, 9, 0, 0, 3}},
      {{2026, 12, 28, 23, 59, 59, 1}, {2027, 1, 4, 23, 59, 59, 1}},
      {{2028, 2, 25, 8, 0, 0, 5}, {2028, 3, 3, 8, 0, 0, 5}},  // a leap year
      {{2027, 2, 25, 8, 0, 0, 4}, {2027, 3, 4, 8, 0, 0, 4}},
      // An odd clock still gives a real date: month 13 is read as December, day 40 as 31.
      {{2026, 13, 40, 25, 61, 61, 9}, {2027, 1, 7, 23, 59, 59, 4}},
      {{1900, 1, 1, 0, 0, 0, 0}, {1970, 1, 8, 0, 0, 0, 4}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(addDays(c.from, kReminderDays), c.to) << c.from.year << "-" << c.from.month;
  }
}

class ReminderTest : public lq::testing::HeadlessTest {
 protected:
  void startGame() {
    game.reset();
    startWith([this](ScreenObject& root) {
      root.addComponent<notificationScript>();
      root.addComponent<servicesStartup>();
    });
  }
  // Looked up through the current game on each call, so a reference taken from it must not be kept
  // across game.reset().
  headless::RecordingNotifications& scheduler() { return game->outside().notifications; }
};

TEST_F(ReminderTest, EachStartLeavesOneReminderAWeekAfterIt) {
  startGame();
  ASSERT_EQ(scheduler().channels.size(), 1u);
  const NotificationChannel& c = scheduler().channels[0];
  EXPECT_EQ(c.id, "channel_id");
  EXPECT_EQ(c.name, "Weekly reminder");
  EXPECT_EQ(c.importance, 3);
  EXPECT_EQ(c.description, "A reminder once a week to come back to your quotes");
  ASSERT_EQ(scheduler().pending.size(), 1u);
  const auto& first = scheduler().pending[0];
  EXPECT_EQ(first.channel, "channel_id");
  EXPECT_EQ(first.notification.title, "You can really solve this");
  EXPECT_EQ(first.notification.text, "Come back and unlock new quotes!");
  EXPECT_EQ(first.notification.smallIcon, "small_icon");
  EXPECT_EQ(first.notification.largeIcon, "large_icon");
  EXPECT_TRUE(first.notification.showTimestamp);
  EXPECT_EQ(first.notification.fireAt, (LocalDateTime{2026, 12, 30, 9, 0, 0, 3}));

  // A second start the same day, and one after the clock was set back a month.
  const std::pair<LocalDateTime, LocalDateTime> starts[] = {
      {{2026, 12, 23, 18, 30, 0, 3}, {2026, 12, 30, 18, 30, 0, 3}},
      {{2026, 11, 23, 8, 0, 0, 1}, {2026, 11, 30, 8, 0, 0, 1}},
  };
  for (const auto& [now, due] : starts) {
    // A copy, not a reference, because the reset on the next line destroys the scheduler together
    // with its game.
    auto outsideState = scheduler();
    game.reset();
    startWith([](ScreenObject&) {});
    game->outside().notifications = outsideState;  // the same device's scheduler
    game->outside().clock.set(now);
    // Added only after the scheduler state and the clock are in place, so the script meets the
    // reminder left by the previous start. One pending entry afterwards means the old one was
    // replaced, even when the new date is earlier.
    rt().screenRoot()->addChild("Reminder").addComponent<notificationScript>();
    ASSERT_EQ(scheduler().pending.size(), 1u);
    EXPECT_EQ(scheduler().pending[0].notification.fireAt, due);
  }
}

TEST_F(ReminderTest, AScheduleThatCannotSayItsStatusStillLetsTheGameStart) {
  game.reset();
  startWith([](ScreenObject&) {});
  game->outside().notifications.reportsStatus = false;
  rt().screenRoot()->addChild("Reminder").addComponent<notificationScript>();
  // With no status to go by, nothing is cancelled, but the reminder is still scheduled once.
  EXPECT_EQ(scheduler().cancels, 0);
  EXPECT_EQ(scheduler().schedules, 1);
  game->step(2);
  EXPECT_TRUE(game->log().errors().empty());
}

TEST_F(ReminderTest, TheServicesStartWithTheirEnvironmentAndAFailureIsSwallowed) {
  startGame();
  auto& online = game->outside().online;
  EXPECT_EQ(online.starts, 1);
  EXPECT_EQ(online.environment, "production");
  // Counting all lines, not just errors, shows that the failed answer adds nothing to the log at
  // all.
  const std::size_t lines = game->log().lines().size();
  online.answer(false);
  game->step();
  EXPECT_EQ(game->log().lines().size(), lines);
}

}  // namespace
}  // namespace lq::services
