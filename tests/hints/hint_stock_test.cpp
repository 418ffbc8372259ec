/*
 * Checks the hint counters that outlive a change of screen. UserPrefs loads them from the store,
 * shows the hint count in a label, logs them and writes them back when the game ends. Both screens
 * here bring a UserPrefs of their own, so loading the second one shows which of the two stays.
 */
#include <gtest/gtest.h>

#include "platform/text_label.h"
#include "progress/pref_keys.h"
#include "puzzle/user_prefs.h"
#include "support/headless_fixture.h"

namespace lq::puzzle {
namespace {

class HintStock : public lq::testing::HeadlessTest {
 protected:
  static void withStock(ScreenObject& root, const char* label) {
    auto& stuff = root.addChild(std::string(UserPrefs::kObjectName));
    auto& s = stuff.addComponent<UserPrefs>();
    s.hintText = &root.addChild(label).addComponent<TextLabel>();
  }
  void open() {
    startWith({{"first", [](ScreenObject& root) { withStock(root, "FirstLabel"); }},
               {"second", [](ScreenObject& root) { withStock(root, "SecondLabel"); }}},
              &store);
  }
  // Looks at the top objects and one level below, as a stock is built under its screen's root. A
  // child already marked as destroyed may still be in the tree and isn't counted.
  std::vector<UserPrefs*> stocks() {
    std::vector<UserPrefs*> out;
    for (ScreenObject* top : rt().world().children()) {
      if (auto* s = top->getComponent<UserPrefs>()) out.push_back(s);
      for (ScreenObject* o : top->children()) {
        if (auto* s = o->getComponent<UserPrefs>(); s && !o->destroyed()) out.push_back(s);
      }
    }
    return out;
  }
  MemoryPrefs store;
};

TEST_F(HintStock, LoadsShowsAndLogsTheCounters) {
  store.setInt(keys::kHints, 5);
  store.setInt(keys::kSpecificHints, 1);
  open();
  auto* s = game->find<UserPrefs>(UserPrefs::kObjectName);
  EXPECT_EQ(s->hint, 5);
  // No keyboard hints were stored, so this counter starts at 3.
  EXPECT_EQ(s->keyboardhint, 3);
  EXPECT_EQ(s->specifichint, 1);
  EXPECT_EQ(game->find<TextLabel>("FirstLabel")->text, "5");
  EXPECT_EQ(game->log().infos(),
            (std::vector<std::string>{"hint: 5", "specific hint: 1", "keyboard hint: 3"}));
}

TEST_F(HintStock, ALaterStockRemovesItselfAndTheStoreIsUnchanged) {
  open();
  game->step();
  rt().loadScreen("second");
  game->step();
  game->step();
  const auto live = stocks();
  ASSERT_EQ(live.size(), 1u);
  EXPECT_TRUE(live[0]->isTheStock());
  EXPECT_EQ(game->find<TextLabel>("SecondLabel")->text, "") << "the copy shows nothing";
  EXPECT_FALSE(store.has(keys::kHints)) << "the copy stored nothing on its way out";
  // A second line would mean that the copy had loaded and logged counters too.
  EXPECT_EQ(game->log().count("hint: 3"), 1u);
}

TEST_F(HintStock, TheStockStoresItsCountersWhenTheGameEnds) {
  open();
  game->step();
  game->find<UserPrefs>(UserPrefs::kObjectName)->keyboardhint = 7;
  // Ending the game is what writes the counters: the changed 7, and also the two untouched 3s that
  // the store never held before.
  game.reset();
  EXPECT_EQ(store.getInt(keys::kHints), 3);
  EXPECT_EQ(store.getInt(keys::kKeyboardHints), 7);
  EXPECT_EQ(store.getInt(keys::kSpecificHints), 3);
}

}  // namespace
}  // namespace lq::puzzle
