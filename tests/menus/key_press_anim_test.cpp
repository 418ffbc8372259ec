/*
 * Tests which animation a keyboard key plays and that playing it leaves typing alone. A key's
 * label is mapped to a trigger name for its row, and a tap or hardware key press sends that
 * trigger to the key's Animator. The screen tests open a puzzle, press keys, and then step frames
 * until the animation has ended and the key is back at rest.
 */
#include "menus/key_press_anim.h"

#include <gtest/gtest.h>

#include "../screens/game_screens_fixture.h"
#include "platform/animator.h"
#include "puzzle/puzzle_screen.h"
#include "screens/screen_names.h"

namespace lq::menus {
namespace {

namespace pn = puzzle::names;

// Matching is exact and case-sensitive: "A" has a trigger but "a" does not, and "QW" has none
// although both of its letters are keys. Del and < belong to the bottom row.
TEST(KeyRowTrigger, EachRowHasItsOwnTriggerAndOtherLabelsNone) {
  const struct {
    std::string_view label;
    std::optional<std::string_view> trigger;
  } cases[] = {
      {"Q", "pressedKey"}, {"P", "pressedKey"}, {"A", "midPressed"},  {"L", "midPressed"},
      {"Z", "lowPressed"}, {"M", "lowPressed"}, {"<", "lowPressed"},  {"Del", "lowPressed"},
      {"", std::nullopt},  {"a", std::nullopt}, {"QW", std::nullopt}, {"1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(keyRowTrigger(c.label), c.trigger) << c.label;
}

class KeyPressOnPuzzle : public screens::GameScreensTest {
 protected:
  void SetUp() override {
    start(screens::names::kHub);
    openQuote("be still and know", 99);
  }
  Animator& animatorOf(std::string_view key) { return *game->find(key)->getComponent<Animator>(); }
};

TEST_F(KeyPressOnPuzzle, TappedKeysPlayTheirRowAndTheAnimationEnds) {
  const std::pair<std::string, std::string_view> taps[] = {
      {pn::keyName('P'), "pressedKey"},
      {pn::keyName('A'), "midPressed"},
      {pn::keyName('M'), "lowPressed"},
      {pn::kBackspace, "lowPressed"},
  };
  for (const auto& [key, trigger] : taps) {
    ASSERT_TRUE(tapNamed(key));
    Animator& a = animatorOf(key);
    EXPECT_EQ(a.triggers().back(), trigger) << key;
    EXPECT_TRUE(a.playing());
    // Thirty frames outlast one animation; scale 1 and offset 0 afterwards show that the key does
    // not drift with repeated taps.
    for (int i = 0; i < 30; ++i) game->step();
    EXPECT_FALSE(a.playing()) << key;
    const VisualState& v = game->find(key)->visual;
    EXPECT_FLOAT_EQ(v.scale, 1);
    EXPECT_FLOAT_EQ(v.offset.y, 0);
  }
}

TEST_F(KeyPressOnPuzzle, TheAnimationNeverChangesWhatTheKeyTypes) {
  auto* board = game->find<puzzle::instantiateInputField>(pn::kBoard);
  puzzle::keyboardStop* empty = nullptr;
  // Takes the first empty editable field, so that the text found later can only come from the tap
  // below.
  for (auto* f : board->liveFields()) {
    if (f->editable() && f->text().empty()) {
      empty = f;
      break;
    }
  }
  ASSERT_NE(empty, nullptr);
  ASSERT_TRUE(game->tap(empty->owner()));
  // The second character of the field object's name is used as the letter to type.
  const char letter = empty->owner().name()[1];
  ASSERT_TRUE(tapNamed(pn::keyName(letter)));
  EXPECT_EQ(empty->text(), std::string(1, letter));
}

TEST_F(KeyPressOnPuzzle, AHeldHardwareKeyDoesNotStackAnimations) {
  Animator& a = animatorOf(pn::keyName('E'));
  // Two seconds of key repeat at 30 a second, a frame between repeats.
  for (int i = 0; i < 60; ++i) {
    game->key({KeyEvent::Key::Letter, U'E'});
    game->step();
  }
  // One animation at a time: at most one per tween length, not one per repeat.
  EXPECT_LT(a.triggers().size(), 30u);
  // More than one trigger shows that a held key animates again once the last animation has ended,
  // instead of only on the first press.
  EXPECT_GT(a.triggers().size(), 1u);
  for (int i = 0; i < 30; ++i) game->step();
  EXPECT_FALSE(a.playing());
}

// The label is read at each press: the key named for Q plays the bottom row's trigger once its
// label says M.
TEST_F(KeyPressOnPuzzle, AKeyAnimatesByItsCurrentLabel) {
  ScreenObject* key = game->find(pn::keyName('Q'));
  key->getComponentInChildren<TextLabel>()->text = "M";
  ASSERT_TRUE(game->tap(*key));
  EXPECT_EQ(key->getComponent<Animator>()->triggers().back(), "lowPressed");
  key->getComponentInChildren<TextLabel>()->text = "";
  // The earlier animation must finish first, or the unchanged count could be due to a running
  // animation rather than to the empty label.
  for (int i = 0; i < 30; ++i) game->step();
  const std::size_t before = key->getComponent<Animator>()->triggers().size();
  ASSERT_TRUE(game->tap(*key));
  EXPECT_EQ(key->getComponent<Animator>()->triggers().size(), before);
}

}  // namespace
}  // namespace lq::menus
