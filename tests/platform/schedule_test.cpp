/*
 * Runs the sequences and delayed calls of one component frame by frame and logs when each goes on.
 * A sequence runs at once up to its first co_await, then resumes in a later frame, or at the end
 * of the current one for endOfFrame(). With frames of 0.1 s, each delay turns into a number of
 * frames that the tests can count.
 */
#include <gtest/gtest.h>

#include "support/headless_fixture.h"

namespace lq {
namespace {

using testing::HeadlessTest;

enum class Call { Tick, Tock, Once };

struct Timed : ComponentOf<Timed> {
  std::vector<std::string> log;
  // The tag is taken by value so that the coroutine keeps its own copy across the wait; a
  // reference to a temporary would dangle by then.
  Sequence waitThenLog(float s, std::string tag) {
    log.push_back(tag + " start");
    co_await waitSeconds(s);
    log.push_back(tag + " after " + std::to_string(runtime().frameCount()));
  }
  Sequence endOfFrameThenLog() {
    co_await endOfFrame();
    log.push_back("end of frame " + std::to_string(runtime().frameCount()));
  }
  Sequence forever() {
    for (;;) {
      co_await nextFrame();
      log.push_back("tick");
    }
  }
  // Touches no member, so its output can still be read once the component is gone. The vector must
  // outlive the sequence.
  static Sequence foreverInto(std::vector<std::string>& out) {
    for (;;) {
      co_await nextFrame();
      out.push_back("tick");
    }
  }
  Sequence stopsEverything() {
    co_await nextFrame();
    log.push_back("stopping");
    // Stops the running sequence too: its body carries on to the next co_await and is never
    // resumed from there.
    stopAllSequences();
    co_await nextFrame();
    log.push_back("never");
  }
};

class ScheduleTest : public HeadlessTest {
 protected:
  void SetUp() override {
    startWith([](ScreenObject& root) { root.addChild("t").addComponent<Timed>(); });
    t = root().find<Timed>("t");
    game->frameTime = 0.1f;
  }
  Timed* t = nullptr;
};

TEST_F(ScheduleTest, WaitSecondsCountsFrameTimeFromTheNextFrame) {
  t->startSequence(t->waitThenLog(0.25f, "w"));
  EXPECT_EQ(t->log, (std::vector<std::string>{"w start"})) << "runs at once up to the wait";
  const auto start = rt().frameCount();
  // After two frames 0.2 s have passed, short of 0.25; the third reaches 0.3 and resumes the
  // sequence.
  game->step(2);
  EXPECT_EQ(t->log.size(), 1u);
  game->step();
  ASSERT_EQ(t->log.size(), 2u);
  EXPECT_EQ(t->log[1], "w after " + std::to_string(start + 3));
}

TEST_F(ScheduleTest, EndOfFrameResumesInTheSameFrame) {
  struct Starter : ComponentOf<Starter> {
    Timed* target;
    void update(float) override {
      // Starts the sequence in the middle of a frame, while the end of that same frame is still to
      // come.
      if (runtime().frameCount() == 3) target->startSequence(target->endOfFrameThenLog());
    }
  };
  root().addChild("s").addComponent<Starter>().target = t;
  game->step(4);
  EXPECT_EQ(t->log, (std::vector<std::string>{"end of frame 3"}));
}

TEST_F(ScheduleTest, ASequenceOfADestroyedComponentNeverResumes) {
  std::vector<std::string> out;  // outlives the component
  t->startSequence(Timed::foreverInto(out));
  game->step(2);
  EXPECT_EQ(out.size(), 2u);
  t->owner().destroy();
  game->step(3);  // the object is removed at the end of the first of these frames
  EXPECT_EQ(out.size(), 2u);
}

TEST_F(ScheduleTest, StopAllFromInsideASequenceEndsItSafely) {
  // Started first so that it also resumes first; the other way round, forever() would log a "tick"
  // before being stopped.
  t->startSequence(t->stopsEverything());
  t->startSequence(t->forever());
  game->step(3);
  EXPECT_EQ(t->log, (std::vector<std::string>{"stopping"}))
      << "the stop also ends the sequence that had not yet run this frame";
  EXPECT_EQ(t->timers().sequenceCount(), 0u);
}

TEST_F(ScheduleTest, RepeatingCallCancelledByNameStopsWhileOthersGoOn) {
  int ticks = 0, tocks = 0;
  t->invokeRepeating(Call::Tick, 0.1f, 0.1f, [&] { ++ticks; });
  // Due at 0.1 and then every 0.2 s, so 0.1 and 0.3 fall in the first four frames, 0.5 and 0.7 in
  // the next four.
  t->invokeRepeating(Call::Tock, 0.1f, 0.2f, [&] { ++tocks; });
  game->step(4);
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(tocks, 2);
  t->cancelInvoke(Call::Tick);
  EXPECT_FALSE(t->isInvoking(Call::Tick));
  EXPECT_TRUE(t->isInvoking(Call::Tock));
  game->step(4);
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(tocks, 4);
  t->cancelInvoke();
  game->step(4);
  EXPECT_EQ(tocks, 4);
}

TEST_F(ScheduleTest, DelayedCallRunsOnceAndMayScheduleAnother) {
  std::vector<int> runs;
  t->invoke(Call::Once, 0.2f, [&] {
    runs.push_back(static_cast<int>(rt().frameCount()));
    // The minus sign marks the inner call. It is due one frame after the outer one, and reuses the
    // key of the call still running.
    t->invoke(Call::Once, 0.1f, [&] { runs.push_back(-static_cast<int>(rt().frameCount())); });
  });
  const int start = static_cast<int>(rt().frameCount());
  game->step(5);
  EXPECT_EQ(runs, (std::vector<int>{start + 2, -(start + 3)}));
}

TEST_F(ScheduleTest, ACallCancellingItselfFromItsOwnBodyStops) {
  int n = 0;
  t->invokeRepeating(Call::Tick, 0, 0.1f, [&] {
    // Cancels the call while its own body runs; the steps that remain must not raise n past 2.
    if (++n == 2) t->cancelInvoke(Call::Tick);
  });
  game->step(6);
  EXPECT_EQ(n, 2);
}

}  // namespace
}  // namespace lq
