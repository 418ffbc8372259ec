/*
 * Checks how pointer and key input reaches widgets: taps, cancelled presses, drags, tints and
 * scaled parents. InputTest builds one screen with a button, a hidden cover, a toggle and a drag
 * area, and counts the button's clicks. Tests use either the game helpers, such as tap and drag,
 * or the runtime's pointer calls when a press has to be held, moved or cancelled part way.
 * Handlers append to local lists, so both the number and the order of events are checked.
 */
#include <gtest/gtest.h>

#include "platform/widgets.h"
#include "support/headless_fixture.h"

namespace lq {
namespace {

using testing::HeadlessTest;

class InputTest : public HeadlessTest {
 protected:
  void SetUp() override {
    startWith([](ScreenObject& root) {
      auto& b = root.addChild("button");
      b.rect = {0, 0, 100, 50};
      b.addComponent<Image>();
      b.addComponent<Button>();
      b.addChild("label").addComponent<TextLabel>("Go");
      // The cover fills the 480 x 854 screen and comes after the button, so it lies on top and
      // takes its taps. It stays hidden except where a test shows it.
      auto& cover = root.addChild("cover");
      cover.rect = {0, 0, 480, 854};
      cover.addComponent<Image>().color = {0, 0, 0, 0.5f};
      cover.setShown(false);
      auto& t = root.addChild("toggle");
      t.rect = {0, 200, 60, 30};
      t.addComponent<Image>();
      t.addComponent<Toggle>();
      auto& s = root.addChild("swipe");
      s.rect = {0, -300, 480, 200};
      s.addComponent<Image>();
      s.addComponent<DragArea>();
      // The position is relative to the swipe area, so the inner button sits at (0, -300) on the
      // screen and a drag begun there starts on a button.
      s.addChild("inner").rect = {0, 0, 80, 40};
      s.find("inner")->addComponent<Image>();
      s.find("inner")->addComponent<Button>();
    });
    button = root().find<Button>("button");
    button->onClick.add([&] { ++clicks; });
  }
  Button* button = nullptr;
  int clicks = 0;
};

// The label is drawn over the button and has no Button of its own, so the tap must be passed up to
// its parent.
TEST_F(InputTest, TapClicksAButtonThroughItsLabel) {
  EXPECT_TRUE(game->tap("label"));
  EXPECT_EQ(clicks, 1);
}

// One blocking condition per case. clicks is the total from one tap and one press() call: the open
// button gets both, the covered one only the press(), and the disabled and hidden ones neither.
struct BlockCase {
  const char* name;
  bool cover;
  bool interactable;
  bool shown;
  int clicks;
};

class InputBlocking : public InputTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(InputBlocking, OnlyAReachableInteractableShownButtonClicks) {
  const auto& c = GetParam();
  game->get("cover").setShown(c.cover);
  button->setInteractable(c.interactable);
  button->owner().setShown(c.shown);
  game->tapAt({0, 0});
  button->press();  // press obeys the same rules, apart from the cover
  EXPECT_EQ(clicks, c.clicks);
}

INSTANTIATE_TEST_SUITE_P(Cases, InputBlocking,
                         ::testing::Values(BlockCase{"open", false, true, true, 2},
                                           BlockCase{"covered", true, true, true, 1},
                                           BlockCase{"disabled", false, false, true, 0},
                                           BlockCase{"hidden", false, true, false, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(InputTest, ReleasingOutsideTheButtonDoesNotClick) {
  rt().pointerDown({0, 0});
  // The button is 100 wide and centred on 0, so it ends at x = 50 and this release is well
  // outside.
  rt().pointerUp({200, 0});
  game->step();
  EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, ACancelledPressTapsNothingAndEndsADrag) {
  rt().pointerDown({0, 0});
  rt().pointerCancel();
  game->step();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(rt().pointerHeld());

  auto* area = root().find<DragArea>("swipe");
  std::vector<std::string> seen;
  area->onEnd.add([&](const PointerEvent& e) {
    seen.push_back("end " + std::to_string(static_cast<int>(e.position.x - e.pressPosition.x)));
  });
  rt().pointerDown({0, -300});
  rt().pointerMove({-60, -300});
  // Cancelling gives no position, so the drag must end at the last move: -60 - 0 gives "end -60".
  rt().pointerCancel();
  game->step();
  EXPECT_EQ(seen, std::vector<std::string>{"end -60"}) << "ends where the finger was";
  game->tap("button");
  EXPECT_EQ(clicks, 1) << "the next tap is an ordinary one";
}

TEST_F(InputTest, ToggleFlipsAndSetWithoutNotifyIsSilent) {
  auto* t = root().find<Toggle>("toggle");
  std::vector<bool> seen;
  t->onValueChanged.add([&](bool on) { seen.push_back(on); });
  game->tap("toggle");
  // After the tap the toggle is on; this turns it off without a word. That makes the following
  // setIsOn(false) no change and the setIsOn(true) a real one, so two trues are seen in a row.
  t->setIsOnWithoutNotify(false);
  t->setIsOn(false);  // unchanged: nothing
  t->setIsOn(true);
  EXPECT_EQ(seen, (std::vector<bool>{true, true}));
}

// Feedback listens to onActivated: it must follow the player's taps only, come before the
// widget's own actions, and never fire for a press made by code or a tap that does nothing.
TEST_F(InputTest, OnlyAPlayersTapActivatesAndBeforeTheActions) {
  std::vector<std::string> seen;
  button->onActivated.add([&] { seen.push_back("activated"); });
  button->onClick.add([&] { seen.push_back("click"); });
  auto* t = root().find<Toggle>("toggle");
  t->onActivated.add([&] { seen.push_back("toggle activated"); });
  t->onValueChanged.add([&](bool) { seen.push_back("toggle changed"); });

  // The tap gives "activated" then "click", and press() just "click". setIsOn(true) gives only
  // "toggle changed", and the tap on the toggle gives both of its events, the activation first.
  // Once the button is disabled, neither a tap nor a direct activate() adds anything.
  game->tap("button");
  button->press();
  t->setIsOn(true);
  game->tap("toggle");
  button->setInteractable(false);
  game->tapAt({0, 0});
  button->activate();
  EXPECT_EQ(seen, (std::vector<std::string>{"activated", "click", "click", "toggle changed",
                                            "toggle activated", "toggle changed"}));
}

TEST_F(InputTest, ADragFromAButtonGoesToTheDragAreaAndDoesNotClick) {
  auto* area = root().find<DragArea>("swipe");
  int inner = 0;
  root().find<Button>("inner")->onClick.add([&] { ++inner; });
  std::vector<std::string> seen;
  area->onBegin.add([&](const PointerEvent&) { seen.push_back("begin"); });
  area->onMove.add([&](const PointerEvent&) { seen.push_back("move"); });
  area->onEnd.add([&](const PointerEvent& e) {
    seen.push_back("end " + std::to_string(static_cast<int>(e.position.x - e.pressPosition.x)));
  });
  // The press starts on the inner button, but the movement hands it to the drag area around it.
  // Only the first and last events are checked, so the number of moves is left open; the end
  // reports -120 - 0.
  game->drag({0, -300}, {-120, -300}, 3);
  EXPECT_EQ(inner, 0);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), "begin");
  EXPECT_EQ(seen.back(), "end -120");
  game->tap("inner");
  EXPECT_EQ(inner, 1) << "a plain tap still reaches the button inside";
}

// The fade takes 0.1 s and a frame 0.05 s, so each frame covers half of it. From 1 to 0.5 the tint
// reads 0.75 after one frame and 0.5 after two. Three frames after the release make 0.15 s, enough
// to be back at 1.
TEST_F(InputTest, ButtonTintFadesToThePressedColour) {
  button->colors.pressed = {0.5f, 0.5f, 0.5f, 1};
  button->colors.fadeDuration = 0.1f;
  game->frameTime = 0.05f;
  // Without this frame the press would not start from a settled tint and the half-way value would
  // not hold.
  game->step();  // settled on the normal colour
  rt().pointerDown({0, 0});
  game->step();
  EXPECT_NEAR(button->currentTint().r, 0.75f, 1e-4) << "half way after half the fade";
  game->step();
  EXPECT_NEAR(button->currentTint().r, 0.5f, 1e-4);
  rt().pointerUp({0, 0});
  game->step(3);
  EXPECT_NEAR(button->currentTint().r, 1.0f, 1e-4);
}

TEST_F(InputTest, KeyEventsReachSubscribers) {
  std::vector<char32_t> letters;
  rt().onKey().add([&](const KeyEvent& e) { letters.push_back(e.letter); });
  // The letter arrives as a char32_t code point with the kind of key beside it.
  game->key({KeyEvent::Key::Letter, 'Q'});
  EXPECT_EQ(letters, (std::vector<char32_t>{'Q'}));
}

}  // namespace
}  // namespace lq

namespace lq {
namespace {

class ScaledInputTest : public lq::testing::HeadlessTest {};

TEST_F(ScaledInputTest, TapsMeetButtonsWhereTheyAreDrawnUnderAScaledParent) {
  int clicks = 0;
  startWith([&](ScreenObject& root) {
    auto& holder = root.addChild("holder");
    // The scale applies to the child's position and size alike: a centre of 100 is drawn at 50 and
    // a width of 40 becomes 20, so the button covers x from 40 to 60.
    holder.visual.scale = 0.5f;
    auto& b = holder.addChild("b");
    b.rect = {100, 0, 40, 40};
    b.addComponent<Image>();
    b.addComponent<Button>().onClick.add([&] { ++clicks; });
  });
  game->tapAt({100, 0});
  EXPECT_EQ(clicks, 0) << "nothing is drawn there";
  game->tapAt({50, 0});
  EXPECT_EQ(clicks, 1);
  // This tells scaling of the size from scaling of the position: 64 is outside the drawn 40 to 60,
  // but a button still 40 wide around 50 would reach to 70 and take the tap.
  game->tapAt({64, 0});
  EXPECT_EQ(clicks, 1) << "the drawn button is 20 wide";
  EXPECT_TRUE(game->tap("b")) << "the headless tap aims where it is drawn";
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace lq
