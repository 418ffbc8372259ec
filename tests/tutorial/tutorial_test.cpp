/*
 * Plays the tutorial in a headless game by taps, key events and stepped time, and checks which
 * panel, text and highlight is shown. playThrough() takes the fixture's tests through the whole
 * course: five single-letter exercises on panels 0 to 4, panel 5 left by LinkedNext, a linked
 * group on panel 6 and the closing panel 7. A right letter starts a wait of about a second before
 * the panels change, so a test has to step past it before looking again. The last test builds a
 * bare controller of its own to see how it copes without fields.
 */
#include <gtest/gtest.h>

#include "menus/flow_names.h"
#include "platform/image.h"
#include "platform/runtime.h"
#include "progress/pref_keys.h"
#include "progress/resets.h"
#include "puzzle/puzzle_screen.h"
#include "screens/game_screens_fixture.h"
#include "screens/screen_names.h"
#include "tutorial/tutorial_input_field.h"
#include "tutorial/tutorial_select.h"

namespace lq::tutorial {
namespace {

namespace pn = puzzle::names;
using screens::GameScreensTest;

class TutorialTest : public GameScreensTest {
 protected:
  // Looks the controller up afresh on each call, so it works only while the tutorial screen is
  // open.
  TutorialInputField& controller() {
    auto* c = game->find<TutorialInputField>("Tutorial");
    EXPECT_NE(c, nullptr);
    return *c;
  }
  // Taps the field, then enters the letter by the on-screen key or the hardware keyboard.
  void enter(TextField& f, char letter, bool hardware) {
    ASSERT_TRUE(game->tap(f.owner())) << f.owner().name();
    if (hardware) {
      game->key({KeyEvent::Key::Letter, static_cast<char32_t>(letter)});
      game->step();
    } else {
      ASSERT_TRUE(tapNamed(pn::keyName(letter)));
    }
  }
  std::size_t shownPanel() {
    // 99 is no panel index, so a caller that expects a real panel also fails when none is shown.
    std::size_t shown = 99;
    int count = 0;
    for (std::size_t i = 0; i < 8; ++i) {
      if (controller().panels[i]->shownSelf()) shown = i, ++count;
    }
    EXPECT_EQ(count, 1);
    return shown;
  }
  // Plays every exercise, with one wrong letter first in each.
  void playThrough(bool hardware) {
    TutorialInputField& c = controller();
    const std::pair<TextField*, char> singles[] = {
        {c.One, 'A'}, {c.two, 'M'}, {c.three, 'U'}, {c.four, 'I'}, {c.five, 'O'}};
    for (std::size_t e = 0; e < 5; ++e) {
      ASSERT_EQ(shownPanel(), e);
      enter(*singles[e].first, 'Z', hardware);
      EXPECT_EQ(singles[e].first->text(), "Z");  // a wrong letter stays, changes nothing
      EXPECT_EQ(shownPanel(), e);
      enter(*singles[e].first, singles[e].second, hardware);
      EXPECT_TRUE(c.OneFinished && (e > 0 || c.OneFinished->shownSelf()));
      // The two steps straddle the wait: after 0.5 s the old panel must still be there, and after
      // 1.1 s in all the next one.
      game->stepSeconds(0.5f);
      EXPECT_EQ(shownPanel(), e);  // the done marker first, a second to see it
      game->stepSeconds(0.6f);
      EXPECT_EQ(shownPanel(), e + 1);
      EXPECT_EQ(c.instruction1->text, kPressTheSpace);
    }
    EXPECT_EQ(c.instrucAlt->text, "This word has 3 missing letters, and they are all the same");
    ASSERT_TRUE(tapNamed("LinkedNext"));
    ASSERT_EQ(shownPanel(), 6u);
    // One letter typed into the first field must fill the whole group and finish the exercise.
    enter(*c.groupOne[0], 'E', hardware);
    for (TextField* f : c.groupOne) EXPECT_EQ(f->text(), "E");
    game->stepSeconds(1.1f);
    ASSERT_EQ(shownPanel(), 7u);
    EXPECT_EQ(c.instruction1->text, "Yippee!");
    EXPECT_FALSE(c.keyboard->shownSelf());
  }
};

TEST_F(TutorialTest, FirstLaunchOpensItAndItIsPlayedByTapsToTheHub) {
  start(screens::names::kOpening);
  waitForScreen(menus::flow::kTutorial);
  EXPECT_EQ(store.getInt(keys::kFirstLoad, 0), 1);
  playThrough(false);
  ASSERT_TRUE(tapNamed(screens::names::kReturn));
  waitForScreen(menus::flow::kIntro);
  waitForScreen(screens::names::kHub, 6);
}

TEST_F(TutorialTest, ItIsPlayedByTheHardwareKeyboardToo) {
  start(screens::names::kOpening);
  waitForScreen(menus::flow::kTutorial);
  playThrough(true);
  ASSERT_TRUE(tapNamed(screens::names::kReturn));
  waitForScreen(menus::flow::kIntro);
  waitForScreen(screens::names::kHub, 6);
}

TEST_F(TutorialTest, TheFullResetLeadsBackToItAndItStoresNothing) {
  // Marks the first launch as past, so only the saved scene written by the reset can lead to the
  // tutorial.
  store.setInt(keys::kFirstLoad, 1);
  headless::RecordingLog resetLog;
  resets::resetAllData(store, resetLog);
  ASSERT_EQ(store.getText(keys::kSavedScene), menus::flow::kTutorial);
  start(menus::flow::kIntro);
  waitForScreen(menus::flow::kTutorial, 6);
  // Counted once the tutorial is open, so that keys stored on the way to it do not matter.
  const std::size_t before = store.size();
  playThrough(false);
  EXPECT_EQ(store.size(), before);
  EXPECT_EQ(store.getText(keys::kSavedScene), menus::flow::kTutorial);
  // The way on does not lead back here again: to the hub, under its section name.
  ASSERT_TRUE(tapNamed(screens::names::kReturn));
  waitForScreen(menus::flow::kIntro);
  waitForScreen(menus::flow::kHubSection, 6);
}

TEST_F(TutorialTest, TypingDuringTheWaitStartsNothingTwice) {
  start(std::string(menus::flow::kTutorial));
  TutorialInputField& c = controller();
  // The right answer starts the wait. The Q and A that follow must be dropped, or the A could
  // complete the exercise a second time.
  enter(*c.One, 'A', false);
  // Keys pressed while the exercise waits do not reach its hidden field.
  game->key({KeyEvent::Key::Letter, U'Q'});
  game->key({KeyEvent::Key::Letter, U'A'});
  game->step();
  EXPECT_EQ(c.One->text(), "A");
  game->stepSeconds(1.1f);
  EXPECT_EQ(shownPanel(), 1u);
  EXPECT_EQ(c.One->text(), "B");  // no longer its answer
  // Calls the completion again by hand after the exercise is over. The field now reads "B", so it
  // must not count: panel 1 stays and exercisesDone() remains 1.
  c.LetterCompletionOne();
  game->stepSeconds(1.1f);
  EXPECT_EQ(shownPanel(), 1u);
  EXPECT_EQ(c.exercisesDone(), 1);
}

TEST_F(TutorialTest, SelectionHighlightsAndTheLinkedFieldsFollowTheirInitial) {
  start(std::string(menus::flow::kTutorial));
  TutorialInputField& c = controller();
  ScreenObject* hand = game->find("Hand");
  ASSERT_NE(hand, nullptr);
  EXPECT_TRUE(hand->shownInHierarchy());
  EXPECT_FALSE(c.keyboard->shownSelf());
  ASSERT_TRUE(game->tap(c.One->owner()));
  EXPECT_TRUE(c.keyboard->shownSelf());
  EXPECT_FALSE(hand->shownSelf());
  EXPECT_EQ(c.instruction1->text, kSelectTheLetter);
  auto* img = c.One->owner().getComponent<Image>();
  EXPECT_EQ(img->sprite, "fieldSelect");
  EXPECT_EQ(img->color, kSelectTint);
  // Losing the focus must put the plain sprite back.
  rt().focus().clear();
  EXPECT_EQ(img->sprite, "field");

  // The group: linked by name initial only.
  c.groupOne[1]->owner().setName("X2");
  // Makes the group the active fields directly, without playing the five exercises before it.
  // Field 1 was renamed to "X2" and no longer shares the initial, so it gets neither the highlight
  // nor the "E"; the tint goes to all of them.
  c.active.assign(c.groupOne.begin(), c.groupOne.end());
  c.groupOne[0]->select();
  auto sprite = [&](int k) { return c.groupOne[k]->owner().getComponent<Image>()->sprite; };
  EXPECT_EQ(sprite(0), "fieldSelect");
  EXPECT_EQ(sprite(1), "field");
  EXPECT_EQ(sprite(2), "fieldSelect");
  for (TextField* f : c.groupOne) EXPECT_EQ(f->owner().getComponent<Image>()->color, kSelectTint);
  c.groupOne[0]->setText("E");
  EXPECT_EQ(c.groupOne[2]->text(), "E");
  EXPECT_EQ(c.groupOne[1]->text(), "");
  // Called directly, updateOthers() fills every active field, whatever its name.
  c.updateOthers("K");
  for (TextField* f : c.groupOne) EXPECT_EQ(f->text(), "K");
}

// A panel whose field is missing says so and moves on by itself.
TEST(TutorialController, APanelMissingItsFieldMovesOnBySelf) {
  ScreenList list;
  TutorialInputField* c = nullptr;
  // Sets the eight panels but none of the text fields. c is captured by reference so that the test
  // can reach the controller once the screen is built.
  list.add("t", [&c](ScreenObject& root) {
    c = &root.addChild("Tutorial").addComponent<TutorialInputField>();
    for (std::size_t i = 0; i < 8; ++i) {
      c->panels[i] = &root.addChild("Panel" + std::to_string(i));
      c->panels[i]->setShown(i == 0);
    }
  });
  headless::HeadlessGame g(std::move(list));
  ASSERT_TRUE(g.start("t"));
  // One error for each of the six exercises: five single fields and the group. expectErrors() then
  // declares them intended.
  EXPECT_EQ(g.log().errors().size(), 6u);
  g.log().expectErrors(6);
  g.stepSeconds(1.2f);
  EXPECT_TRUE(c->panels[1]->shownSelf());
  // 5.7 s have now passed, enough for five waits of a second and so for panel 5.
  g.stepSeconds(4.5f);
  EXPECT_TRUE(c->panels[5]->shownSelf());  // exercise 6 waits for its own panel
  // Stands in for the tap on LinkedNext: once panel 6 is shown, the group's exercise may run out
  // its wait as well.
  c->panels[5]->setShown(false);
  c->panels[6]->setShown(true);
  g.stepSeconds(1.2f);
  EXPECT_TRUE(c->panels[7]->shownSelf());
}

}  // namespace
}  // namespace lq::tutorial
