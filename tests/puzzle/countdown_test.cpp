/*
 * Checks the countdown's text on its own, then a running timer on a headless screen whose frame
 * times the tests choose. Each test calls start() to build the screen and frame() to advance it
 * and read the label. The timer shows its time after subtracting the frame, and only the next
 * frame notices that none is left, so stopping and the end signal come one frame late.
 */
#include "puzzle/countdown.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/headless_fixture.h"

namespace lq::puzzle {
namespace {

// The remainder after whole minutes keeps its sign and is then rounded down: 90 leaves 30, while
// -61.5 leaves -1.5 and shows -2. Values that are not finite show 0.
TEST(CountdownText, ShowsTheSecondsOfTheCurrentMinuteRoundedDown) {
  const struct {
    double seconds;
    const char* shown;
  } cases[] = {
      {30, "30"},
      {29.99, "29"},
      {90, "30"},
      {60, "0"},
      {0, "0"},
      {-0.01, "-1"},
      {-61.5, "-2"},
      {59.999, "59"},
      {1e7, "40"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
      {std::numeric_limits<double>::infinity(), "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(countdownText(c.seconds), c.shown) << c.seconds;
}

// A screen with one countdown; the test steps the frames with the frame times it wants.
class CountdownTest : public testing::HeadlessTest {
 protected:
  // Does not reset timeUps, so a test that starts twice must clear it. clock points into the
  // screen and is valid only while that screen lives.
  void start(double seconds) {
    startWith([this, seconds](ScreenObject& root) {
      ScreenObject& o = root.addChild("Countdown");
      auto& t = o.addComponent<timer>();
      t.timeText = &o.addComponent<TextLabel>();
      t.timeRemaining = seconds;
      t.onTimeUp.add([this] { ++timeUps; });
      clock = &t;
    });
  }
  // Steps one frame of `dt` seconds and returns what the label shows.
  std::string frame(float dt) {
    game->frameTime = dt;
    game->step();
    return clock->timeText->text;
  }

  timer* clock = nullptr;
  int timeUps = 0;
};

TEST_F(CountdownTest, DefaultCountsThirtySecondsDownAndStopsAtZero) {
  start(30);
  EXPECT_EQ(frame(1.0f / 60), "29");
  int frames = 1;
  while (clock->timerIsRunning && frames < 10000) {
    frame(1.0f / 60);
    ++frames;
  }
  EXPECT_EQ(clock->timeText->text, "0");
  // 1800 frames of a sixtieth reach zero (within float steps), one more stops it.
  EXPECT_NEAR(frames, 1802, 2);
  EXPECT_EQ(timeUps, 1);
  EXPECT_EQ(game->log().count("Time Has Run Out.\nGame Over!"), 1u);
  // Stopped for good: more frames change nothing and signal nothing.
  frame(1);
  EXPECT_EQ(clock->timeText->text, "0");
  EXPECT_EQ(timeUps, 1);
}

// 1 - 0.75 leaves 0.25, shown as 0; the next half second gives -0.25, shown as -1 with the timer
// still running. The third frame sets 0, stops and signals.
TEST_F(CountdownTest, ShowsMinusOneOnTheFrameItDropsBelowZeroThenStops) {
  start(1);
  EXPECT_EQ(frame(0.75f), "0");
  EXPECT_EQ(frame(0.5f), "-1");
  EXPECT_TRUE(clock->timerIsRunning);
  EXPECT_EQ(timeUps, 0);
  EXPECT_EQ(frame(0.5f), "0");
  EXPECT_FALSE(clock->timerIsRunning);
  EXPECT_EQ(timeUps, 1);
}

// Time is checked before it is subtracted, so these starts never show -1.
TEST_F(CountdownTest, ZeroOrNegativeStopsInTheFirstFrameShowingZero) {
  for (double seconds : {0.0, -5.0, -std::numeric_limits<double>::infinity()}) {
    start(seconds);
    EXPECT_EQ(frame(1.0f / 60), "0") << seconds;
    EXPECT_FALSE(clock->timerIsRunning);
    EXPECT_EQ(clock->timeRemaining, 0);
    EXPECT_EQ(timeUps, 1);
    timeUps = 0;
    game.reset();
  }
}

// The limit is applied before the first frame, and must be small enough for a double to still
// register a quarter second.
TEST_F(CountdownTest, AHugeTimeStartsFromTheLongestAndStillCountsEveryFrame) {
  start(1e30);
  game->log().expectErrors(1);
  EXPECT_EQ(clock->timeRemaining, timer::kMaxSeconds);
  frame(0.25f);
  EXPECT_LT(clock->timeRemaining, timer::kMaxSeconds);
  EXPECT_DOUBLE_EQ(clock->timeRemaining, timer::kMaxSeconds - 0.25);
}

TEST_F(CountdownTest, NotANumberEndsAtOnceWithAnError) {
  start(std::numeric_limits<double>::quiet_NaN());
  game->log().expectErrors(1);
  EXPECT_EQ(frame(0.1f), "0");
  EXPECT_EQ(timeUps, 1);
}

// The ten-second frame would pass zero if the timer still ran.
TEST_F(CountdownTest, CancelStopsWhereItStandsWithoutTheEndSignal) {
  start(5);
  frame(1);
  clock->Cancel();
  EXPECT_EQ(frame(10), "4");
  EXPECT_EQ(timeUps, 0);
  EXPECT_FALSE(game->log().contains("Time Has Run Out.\nGame Over!"));
}

// The five frames spent disabled or hidden are not made up later: 3 - 1 - 1 leaves 1.
TEST_F(CountdownTest, PausedOrHiddenItDoesNotCountAndDoesNotSkipAfterwards) {
  start(3);
  frame(1);
  clock->setEnabled(false);
  frame(1), frame(1), frame(1);
  clock->setEnabled(true);
  clock->owner().setShown(false);
  frame(1), frame(1);
  clock->owner().setShown(true);
  EXPECT_EQ(frame(1), "1");
  EXPECT_EQ(timeUps, 0);
}

}  // namespace
}  // namespace lq::puzzle
