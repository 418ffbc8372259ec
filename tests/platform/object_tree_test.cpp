/*
 * Exercises the tree of screen objects in a running headless game: each test builds a small tree
 * through startWith, then changes it and reads it back at once or after a step. Order, visibility,
 * parents and the destroyed mark change at once, while onDestroy and the removal itself wait for
 * the end of the frame. Counter records its own lifecycle calls, and a journal shared by several
 * counters shows the order in which they came.
 */
#include <gtest/gtest.h>

#include "platform/widgets.h"
#include "support/headless_fixture.h"

namespace lq {
namespace {

using testing::HeadlessTest;

// A component with a setting and a counter of its own lifecycle calls.
struct Counter : ComponentOf<Counter> {
  int setting = 0;
  int created = 0;
  int updates = 0;
  int destroyed = 0;
  // Belongs to the test and must outlive the component, because onDestroy still writes to it. Null
  // means no journal is kept.
  std::vector<std::string>* journal = nullptr;
  void onCreate() override {
    ++created;
    if (journal) journal->push_back("create " + owner().name());
  }
  void update(float) override { ++updates; }
  void onDestroy() override {
    ++destroyed;
    if (journal) journal->push_back("destroy " + owner().name());
  }
};

class ObjectTreeTest : public HeadlessTest {};

TEST_F(ObjectTreeTest, ChildrenKeepOrderAndFindWalksDepthFirst) {
  startWith([](ScreenObject& root) {
    auto& a = root.addChild("a");
    a.addChild("x").addComponent<Counter>().setting = 1;
    root.addChild("b").addChild("x").addComponent<Counter>().setting = 2;
    root.addChild("c");
  });
  std::vector<std::string> names;
  for (auto* c : root().children()) names.push_back(c->name());
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
  ASSERT_NE(root().find<Counter>("x"), nullptr);
  // Two objects are named "x"; the branch of "a" is searched before that of "b", so the setting
  // found is 1 and not 2.
  EXPECT_EQ(root().find<Counter>("x")->setting, 1);
  EXPECT_EQ(root().find<Button>("x"), nullptr) << "typed find must check the component type";
  EXPECT_EQ(root().findChild("x"), nullptr) << "findChild looks at direct children only";
  EXPECT_EQ(root().child(2)->name(), "c");
  EXPECT_EQ(root().child(2)->siblingIndex(), 2u);
}

TEST_F(ObjectTreeTest, BringToFrontMovesAnObjectToTheEndOfItsSiblings) {
  startWith([](ScreenObject& root) {
    for (const char* n : {"a", "b", "c"}) root.addChild(n);
  });
  root().find("a")->bringToFront();
  std::string order;
  for (auto* c : root().children()) order += c->name();
  // "a" goes to the end and the other two keep their order, so "abc" becomes "bca".
  EXPECT_EQ(order, "bca");
}

TEST_F(ObjectTreeTest, ShownInHierarchyFollowsEveryAncestor) {
  startWith([](ScreenObject& root) { root.addChild("panel").addChild("label").addChild("leaf"); });
  auto& panel = *root().find("panel");
  auto& leaf = *root().find("leaf");
  EXPECT_TRUE(leaf.shownInHierarchy());
  panel.setShown(false);
  // Hiding an ancestor leaves the leaf's own flag alone, which is why showing the panel again is
  // enough to bring the leaf back.
  EXPECT_TRUE(leaf.shownSelf());
  EXPECT_FALSE(leaf.shownInHierarchy());
  panel.setShown(true);
  EXPECT_TRUE(leaf.shownInHierarchy());
}

TEST_F(ObjectTreeTest, WorldPositionAddsParentOffsets) {
  startWith([](ScreenObject& root) {
    auto& p = root.addChild("p");
    p.rect = {10, 20, 100, 100};
    p.addChild("c").rect = {5, -5, 10, 10};
  });
  // 10 + 5 across and 20 - 5 on the other axis give 15 for both.
  EXPECT_EQ(root().find("c")->worldPosition(), (Vec2{15, 15}));
}

TEST_F(ObjectTreeTest, CopyFromTemplateCopiesComponentsSettingsAndChildren) {
  startWith([](ScreenObject& root) {
    auto& t = root.addChild("template");
    t.rect = {1, 2, 30, 40};
    t.addComponent<Counter>().setting = 42;
    auto& label = t.addChild("label").addComponent<TextLabel>("hi", 30);
    label.bold = true;
    t.setShown(false);
    root.addChild("holder");
  });
  auto& tmpl = *root().find("template");
  auto& copy = rt().instantiate(tmpl, *root().find("holder"));
  EXPECT_EQ(copy.name(), "template");
  EXPECT_EQ(copy.rect, tmpl.rect);
  EXPECT_FALSE(copy.shownSelf()) << "a hidden template makes a hidden copy";
  ASSERT_NE(copy.getComponent<Counter>(), nullptr);
  EXPECT_EQ(copy.getComponent<Counter>()->setting, 42);
  EXPECT_NE(copy.getComponent<Counter>(), tmpl.getComponent<Counter>());
  // Compared with the template's count, not with a fixed 1: the copy takes over the template's
  // fields, this counter among them, and its own creation then adds one.
  EXPECT_EQ(copy.getComponent<Counter>()->created, tmpl.getComponent<Counter>()->created + 1)
      << "copies into a live screen are created";
  auto* label = copy.find<TextLabel>("label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "hi");
  EXPECT_TRUE(label->bold);
  // Climbs from the label to the copy, the holder and the root. Comparing the addresses of the
  // names shows that it is the same object, not merely one with an equal name.
  EXPECT_EQ(&label->owner().parent()->parent()->parent()->name(), &root().name());
}

TEST_F(ObjectTreeTest, DestroyTakesEffectAtOnceButRemovesAtEndOfFrame) {
  std::vector<std::string> journal;
  startWith([&](ScreenObject& root) {
    auto& p = root.addChild("p");
    p.addComponent<Counter>().journal = &journal;
    p.addChild("q").addComponent<Counter>().journal = &journal;
  });
  auto* p = root().find("p");
  auto* q = root().find<Counter>("q");
  // Drops anything logged during creation, so that the checks below see entries from the destroy
  // alone.
  journal.clear();
  p->destroy();
  EXPECT_TRUE(p->destroyed());
  EXPECT_TRUE(q->owner().destroyed()) << "children go with their parent";
  EXPECT_EQ(root().find("p"), nullptr) << "a destroyed object is no longer found";
  EXPECT_EQ(root().childCount(), 0u);
  EXPECT_TRUE(journal.empty()) << "onDestroy waits for the end of the frame";
  // This step removes both objects, so p and q must not be used after it. The parent's onDestroy
  // comes before the child's.
  game->step();
  EXPECT_EQ(journal, (std::vector<std::string>{"destroy p", "destroy q"}));
}

TEST_F(ObjectTreeTest, DestroyingSiblingsDuringAWalkIsSafe) {
  startWith([](ScreenObject& root) {
    for (int i = 0; i < 10; ++i) root.addChild("n" + std::to_string(i)).addComponent<Counter>();
  });
  int seen = 0;
  for (ScreenObject* c : root().children()) {
    ++seen;
    // Destroy this one and the next: the walk goes on over a stable list.
    c->destroy();
    // The first turn destroys n0 and n1. From then on c was already destroyed by the turn before,
    // so a repeated destroy() has to be harmless. On the last turn no child is left and child(0)
    // is null.
    if (auto* next = root().child(0)) next->destroy();
  }
  EXPECT_EQ(seen, 10);
  game->step();
  // childCount() falls to zero as soon as objects are marked destroyed, so the real removal is
  // read from ownedChildren().
  EXPECT_EQ(root().ownedChildren().size(), 0u);
}

TEST_F(ObjectTreeTest, SetParentKeepsScreenPositionAndRefusesCycles) {
  startWith([](ScreenObject& root) {
    auto& a = root.addChild("a");
    a.rect = {100, 0, 10, 10};
    auto& b = root.addChild("b");
    b.rect = {0, 50, 10, 10};
    a.addChild("leaf").rect = {1, 1, 1, 1};
  });
  auto& leaf = *root().find("leaf");
  auto& a = *root().find("a");
  const Vec2 before = leaf.worldPosition();
  // The leaf stands at (101, 1) under "a". To stay there under "b", whose offset is (0, 50), its
  // own offset has to become (101, -49).
  leaf.setParent(*root().find("b"));
  EXPECT_EQ(leaf.parent()->name(), "b");
  EXPECT_EQ(leaf.worldPosition(), before);
  a.setParent(*root().find("b"));
  auto& b = *root().find("b");
  b.setParent(a);  // a is now b's child: refused
  EXPECT_EQ(b.parent(), &root());
}

}  // namespace
}  // namespace lq
