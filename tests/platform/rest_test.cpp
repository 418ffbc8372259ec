/*
 * Checks how long the runtime says it can go without another frame. restFor() gives 0 when the
 * next frame is needed at once, the seconds left when a call or a waiting sequence is due later,
 * and infinity when nothing is pending. The small components below each give a different reason to
 * go on or to rest. The last two tests cover what must hold while frames repeat: the draw version
 * stays put for an unchanged picture, and changes of the tree still reach the updates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "platform/image.h"
#include "support/headless_fixture.h"

namespace lq {
namespace {

using testing::HeadlessTest;

enum class Later { Call };

// Moves its image a little every frame, as any animation does.
struct Mover : ComponentOf<Mover> {
  void update(float dt) override { owner().rect.x += dt; }
};

// Has an update of its own, but says when it has nothing left to do.
struct Settles : ComponentOf<Settles> {
  int framesLeft = 2;
  void update(float) override {
    if (framesLeft > 0) --framesLeft;
  }
  bool resting() const override { return framesLeft == 0; }
};

// Reports itself at rest all the time and is still updated in each frame in which it is shown:
// resting() affects how long the runtime may sleep, not whether a component's update runs.
struct Counter : ComponentOf<Counter> {
  int updates = 0;
  void update(float) override { ++updates; }
  bool resting() const override { return true; }
};

struct Waiter : ComponentOf<Waiter> {
  Sequence everyFrame() {
    for (;;) co_await nextFrame();
  }
  Sequence after(float s) { co_await waitSeconds(s); }
};

class RestTest : public HeadlessTest {
 protected:
  // Gives every test one image that never moves, plus whatever the caller builds. The screen
  // "other" is there only as a target for loadScreen. The expected rests are worked out from the
  // frame time of 0.1 s.
  void start(const std::function<void(ScreenObject&)>& build) {
    startWith({{"test",
                [build](ScreenObject& root) {
                  root.addChild("still").addComponent<Image>("box");
                  build(root);
                }},
               {"other", [](ScreenObject&) {}}});
    game->frameTime = 0.1f;
  }
  float restAfterStep() {
    game->step();
    return rt().restFor();
  }
};

TEST_F(RestTest, AStillScreenRestsUntilSomethingMovesWaitsOrArrives) {
  constexpr float kForever = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::function<void(ScreenObject&)> build;
    // Done after the first step, before the step whose rest is checked.
    std::function<void(Runtime&)> then;
    float rest;
  };
  const Case cases[] = {
      {"components without an update of their own", [](ScreenObject&) {}, {}, kForever},
      {"an animation", [](ScreenObject& r) { r.addChild("m").addComponent<Mover>(); }, {}, 0},
      {"a component that says it is settled",
       [](ScreenObject& r) { r.addChild("s").addComponent<Settles>().framesLeft = 0; },
       {},
       kForever},
      {"a call due in two seconds",
       [](ScreenObject& r) {
         // Two frames of 0.1 s pass before the rest is read, so 2.0 - 0.2 leaves 1.8.
         r.addChild("w").addComponent<Waiter>().invoke(Later::Call, 2.0f, [] {});
       },
       {},
       1.8f},
      {"a sequence waiting in seconds",
       [](ScreenObject& r) {
         auto& w = r.addChild("w").addComponent<Waiter>();
         // The wait shrinks by the same two frames: 0.5 - 0.2 leaves 0.3.
         w.startSequence(w.after(0.5f));
       },
       {},
       0.3f},
      {"a sequence waiting for the next frame",
       [](ScreenObject& r) {
         auto& w = r.addChild("w").addComponent<Waiter>();
         w.startSequence(w.everyFrame());
       },
       {},
       0},
      {"input queued for the next frame", [](ScreenObject&) {},
       [](Runtime& r) {
         r.pointerDown({0, 0});
       },
       0},
      {"a screen load asked for", [](ScreenObject&) {}, [](Runtime& r) { r.loadScreen("other"); },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(c.build);
    game->step();
    if (c.then) c.then(rt());
    const float rest = restAfterStep();
    // Infinity minus infinity is not a number, so a tolerance is of no use for these rows and only
    // the kind of value is checked.
    if (std::isinf(c.rest)) {
      EXPECT_TRUE(std::isinf(rest)) << rest;
    } else {
      EXPECT_NEAR(rest, c.rest, 1e-4f);
    }
    game.reset();
  }
}

TEST_F(RestTest, TheFrameAfterInputOrACallThatRanIsNotYetRestful) {
  // What input or a call changed is seen by the next frame's updates, so the frame that
  // ran them must not be the last before a sleep.
  Waiter* w = nullptr;
  // w is filled in while the screen is built, so it can be used only after start returns.
  start([&w](ScreenObject& r) { w = &r.addChild("w").addComponent<Waiter>(); });
  w->invoke(Later::Call, 0.15f, [] {});
  game->step();
  // One frame of 0.1 s has passed, which leaves 0.05 of the 0.15; the next frame reaches 0.2 and
  // runs the call.
  EXPECT_NEAR(rt().restFor(), 0.05f, 1e-4f);
  EXPECT_EQ(restAfterStep(), 0.0f) << "the call ran in this frame";
  EXPECT_TRUE(std::isinf(restAfterStep()));

  rt().key({});
  EXPECT_EQ(restAfterStep(), 0.0f) << "the key arrived in this frame";
  EXPECT_TRUE(std::isinf(restAfterStep()));
}

TEST_F(RestTest, AComponentRestsOnceItSaysSo) {
  Settles* s = nullptr;
  start([&s](ScreenObject& r) { s = &r.addChild("s").addComponent<Settles>(); });
  s->framesLeft = 2;
  // The first frame takes framesLeft from 2 to 1, so another is needed; the second takes it to 0
  // and the rest becomes endless.
  EXPECT_EQ(restAfterStep(), 0.0f);
  EXPECT_TRUE(std::isinf(restAfterStep()));
}

TEST_F(RestTest, TheDrawVersionMovesOnlyWhenTheFrameLooksDifferent) {
  ScreenObject* still = nullptr;
  start([&still](ScreenObject& r) { still = r.find("still"); });
  // The first frame draws the screen for the first time, so the version to compare with is read
  // after it.
  game->step();
  const auto version = rt().drawVersion();
  game->step(3);
  EXPECT_EQ(rt().drawVersion(), version);
  still->rect.x += 5;
  game->step();
  EXPECT_EQ(rt().drawVersion(), version + 1);
  game->step();
  // The move counts once: this frame looks like the one before it, though both differ from the
  // first.
  EXPECT_EQ(rt().drawVersion(), version + 1);
}

TEST_F(RestTest, UpdatesFollowTheTreeAsItChangesBetweenFrames) {
  // The runtime keeps its lists of components between frames: every change of the tree
  // (hidden, shown, added, destroyed) must still reach the next frame.
  ScreenObject* box = nullptr;
  Counter* first = nullptr;
  start([&](ScreenObject& r) {
    box = &r.addChild("box");
    first = &box->addChild("a").addComponent<Counter>();
  });
  game->step();
  EXPECT_EQ(first->updates, 1);
  box->setShown(false);
  game->step();
  EXPECT_EQ(first->updates, 1) << "hidden";
  box->setShown(true);
  game->step();
  EXPECT_EQ(first->updates, 2) << "shown again";
  Counter& second = box->addChild("b").addComponent<Counter>();
  game->step();
  EXPECT_EQ(second.updates, 1) << "added to a live screen";
  EXPECT_EQ(first->updates, 3);
  // first points into the destroyed object and must not be read after the next step, so only
  // second is checked from here.
  box->find("a")->destroy();
  game->step(2);
  EXPECT_EQ(second.updates, 3) << "the other keeps going after a destroy";
}

}  // namespace
}  // namespace lq
