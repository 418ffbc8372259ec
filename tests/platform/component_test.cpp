/*
 * Checks when a component's hooks run: creation after the screen is built, updates frame by frame,
 * and the end of its handlers on destruction. Journaled components write their hooks into a
 * journal held by the fixture, so the order across several objects can be compared as one list. A
 * test builds its screen in the startWith callback, steps frames through game and then reads the
 * journal or the components' counters.
 */
#include <gtest/gtest.h>

#include "platform/widgets.h"
#include "support/headless_fixture.h"

namespace lq {
namespace {

using testing::HeadlessTest;

// Records its hooks. The journal belongs to the fixture and is only pointed to, while updates and
// lastDt are kept per component and are not journaled.
struct Journaled : ComponentOf<Journaled> {
  Journaled(std::vector<std::string>* j, std::string t) : journal(j), tag(std::move(t)) {}
  std::vector<std::string>* journal = nullptr;
  std::string tag;
  int updates = 0;
  float lastDt = 0;
  void onCreate() override { journal->push_back("create " + tag); }
  void update(float dt) override {
    ++updates;
    lastDt = dt;
  }
  void onDestroy() override { journal->push_back("destroy " + tag); }
};

class ComponentTest : public HeadlessTest {
 protected:
  // Returns the new component so that a builder can go on to its owner or disable it in the same
  // expression.
  Journaled& add(ScreenObject& o, std::string tag) {
    return o.addComponent<Journaled>(&journal, std::move(tag));
  }
  std::vector<std::string> journal;
};

TEST_F(ComponentTest, OnCreateRunsInBuildOrderAfterTheBuilder) {
  startWith([&](ScreenObject& root) {
    auto& a = root.addChild("a");
    add(a, "a1");
    add(a.addChild("a-child"), "a-child");
    add(a, "a2");
    add(root.addChild("b"), "b");
    journal.push_back("builder done");
  });
  // a2 was added after the child's component yet is created before it: an object's own components
  // come first, in the order added, then its children. "builder done" leads because creation waits
  // until the whole screen is built.
  EXPECT_EQ(journal, (std::vector<std::string>{"builder done", "create a1", "create a2",
                                               "create a-child", "create b"}));
}

TEST_F(ComponentTest, UpdateRunsEachFrameOnlyWhileShownAndEnabled) {
  startWith([&](ScreenObject& root) {
    add(root.addChild("shown"), "shown");
    // This hides the whole object, while the next line switches off only the component. Either
    // must be enough to stop updates.
    add(root.addChild("hidden"), "hidden").owner().setShown(false);
    add(root.addChild("disabled"), "disabled").setEnabled(false);
  });
  game->frameTime = 0.25f;
  game->step(3);
  EXPECT_EQ(root().find<Journaled>("shown")->updates, 3);
  EXPECT_FLOAT_EQ(root().find<Journaled>("shown")->lastDt, 0.25f);
  EXPECT_EQ(root().find<Journaled>("hidden")->updates, 0);
  EXPECT_EQ(root().find<Journaled>("disabled")->updates, 0);
}

// Hides another part of the screen from its own update.
struct Hides : ComponentOf<Hides> {
  ScreenObject* target = nullptr;
  void update(float) override {
    if (target) target->setShown(false);
  }
};

// The hider is the first child of the root, so its turn comes before the panel's. It hides the
// panel, not the object inside, so whether an object is shown has to be checked through its
// parents, and at its turn rather than once at the start of the frame.
TEST_F(ComponentTest, AnUpdateThatHidesALaterObjectsParentStopsItsUpdateInThatFrame) {
  Hides* hider = nullptr;
  startWith([&](ScreenObject& root) {
    hider = &root.addChild("hider").addComponent<Hides>();
    add(root.addChild("panel").addChild("inside"), "inside");
  });
  // With no target yet, this frame is the control: the inside object updates once.
  game->step();
  EXPECT_EQ(root().find<Journaled>("inside")->updates, 1);
  hider->target = root().find("panel");
  game->step();
  EXPECT_EQ(root().find<Journaled>("inside")->updates, 1) << "hidden before its turn came";
}

TEST_F(ComponentTest, ComponentAddedToALiveScreenIsCreatedAtOnce) {
  startWith([&](ScreenObject& root) { root.addChild("a"); });
  journal.clear();
  // The screen is already running, so onCreate must have run by the time this returns; no frame is
  // stepped before the check.
  add(*root().find("a"), "late");
  EXPECT_EQ(journal, (std::vector<std::string>{"create late"}));
}

TEST_F(ComponentTest, HandlersOfADestroyedComponentStopRunning) {
  int calls = 0;
  startWith([&](ScreenObject& root) {
    root.addChild("button").addComponent<Button>();
    add(root.addChild("listener"), "listener");
  });
  auto* button = root().find<Button>("button");
  auto* listener = root().find<Journaled>("listener");
  // The handler is tied to the listener's lifetime, not the button's. The button survives and is
  // pressed again, so only the end of that lifetime can silence the handler.
  button->onClick.add(listener->lifetime(), [&] { ++calls; });
  button->press();
  EXPECT_EQ(calls, 1);
  listener->owner().destroy();
  // A frame passes before the next press, so the test requires the handler to be gone by then, not
  // at the moment of destroy().
  game->step();
  button->press();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace lq

namespace lq {
namespace {

// Takes its own object off the screen while the creation walk is still going through the siblings.
struct KeepsItself : ComponentOf<KeepsItself> {
  void onCreate() override { owner().keepAcrossLoads(); }
};
struct Marks : ComponentOf<Marks> {
  bool made = false;
  void onCreate() override { made = true; }
};

class CreationWalkTest : public lq::testing::HeadlessTest {};

TEST_F(CreationWalkTest, AnObjectMovedAwayInItsOnCreateDoesNotSkipItsNextSibling) {
  // A walk by position would fail here: once "kept" leaves the list, "next" moves into its place
  // and the walk steps past it.
  startWith([](ScreenObject& root) {
    root.addChild("kept").addComponent<KeepsItself>();
    root.addChild("next").addComponent<Marks>();
  });
  EXPECT_TRUE(game->find<Marks>("next")->made);
  EXPECT_TRUE(game->find("kept")->keptAcrossLoads());
}

}  // namespace
}  // namespace lq
