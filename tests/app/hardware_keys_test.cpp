#include "app/hardware_keys.h"

#include <gtest/gtest.h>

#include "app/game_fixture.h"
#include "progress/pref_keys.h"
#include "support/wheel_reveal.h"
#include "tutorial/tutorial_input_field.h"

namespace lq::app {
namespace {

namespace names = screens::names;

class HardwareKeysTest : public testing::GameTest {
 protected:
  void key(KeyEvent::Key k, char32_t letter = 0) { game->key({k, letter}); }
  // Fields whose letter key ("*E") is the one given.
  std::vector<puzzle::keyboardStop*> linked(const std::string& letterKey) {
    std::vector<puzzle::keyboardStop*> out;
    for (auto* f : board().liveFields()) {
      if (f->owner().name().substr(0, 2) == letterKey) out.push_back(f);
    }
    return out;
  }
};

// On the game's own puzzle screen, with the app's keys installed beside the keyboard's: a
// hardware letter does exactly what a tap on its on-screen key does, shown in every linked
// field, with the same sound cues (one press, not two).
TEST_F(HardwareKeysTest, ALetterIsThePressOfItsOnScreenKey) {
  struct Outcome {
    std::vector<std::string> texts;
    std::vector<std::string> cues;
    std::string focused;
  };
  auto play = [&](bool hardware) {
    store.deleteAll();
    game.reset();
    openLevel("mind", 1);
    puzzle::keyboardStop* f = emptyField();
    EXPECT_NE(f, nullptr);
    const std::string letterKey = f->owner().name().substr(0, 2);
    EXPECT_TRUE(game->tap(f->owner()));
    game->audio().clear();
    if (hardware) {
      key(KeyEvent::Key::Letter, static_cast<char32_t>(letterKey[1]));
    } else {
      EXPECT_TRUE(game->tap(puzzle::names::keyName(letterKey[1])));
    }
    Outcome o;
    for (auto* l : board().liveFields()) o.texts.push_back(l->text());
    for (auto* l : linked(letterKey)) EXPECT_EQ(l->text(), letterKey.substr(1));
    o.cues = game->audio().oneShots();
    o.focused = rt().focus().selected() ? rt().focus().selected()->owner().name() : "";
    EXPECT_NE(o.focused, f->owner().name());
    return o;
  };
  const Outcome tapped = play(false);
  const Outcome typed = play(true);
  EXPECT_EQ(typed.texts, tapped.texts);
  EXPECT_EQ(typed.cues, tapped.cues);
  EXPECT_EQ(typed.focused, tapped.focused);

  puzzle::keyboardStop* f = nullptr;
  for (auto* l : board().liveFields()) {
    if (!f && l->editable() && !l->text().empty()) f = l;
  }
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(game->tap(f->owner()));
  key(KeyEvent::Key::Backspace);
  EXPECT_EQ(f->text(), "");
}

TEST_F(HardwareKeysTest, ADisabledKeyTypesNothing) {
  openLevel("mind", 1);
  char32_t disabled = 0;
  for (char32_t c = U'A'; c <= U'Z' && !disabled; ++c) {
    if (!keyboard().isKeyEnabled(c)) disabled = c;
  }
  ASSERT_NE(disabled, 0u) << "the first mind level disables keys";
  puzzle::keyboardStop* f = emptyField();
  ASSERT_TRUE(game->tap(f->owner()));
  key(KeyEvent::Key::Letter, disabled);
  EXPECT_EQ(f->text(), "");
  EXPECT_EQ(rt().focus().selected(), f);
}

TEST_F(HardwareKeysTest, EscapeGoesBackWhereAScreenHasAWayBack) {
  // The puzzle's back button leads to its chapter.
  openLevel("mind", 1);
  key(KeyEvent::Key::Escape);
  waitForScreen(names::chapterScreen("mind"));
  // And from the chapter to its path, and on to the hub.
  key(KeyEvent::Key::Escape);
  waitForScreen(names::kJourney);
  key(KeyEvent::Key::Escape);
  waitForScreen(names::kHub);
  // The hub has no way back: nothing happens, nothing is logged as wrong.
  key(KeyEvent::Key::Escape);
  game->step(5);
  EXPECT_EQ(rt().currentScreen(), names::kHub);
}

TEST_F(HardwareKeysTest, EscapeClosesTheReadPanelBeforeLeavingTheChapter) {
  store.setText(keys::kMindLevel, "1");
  start(names::chapterScreen("mind"));
  ASSERT_TRUE(lq::testing::revealLevel(*game, names::levelButton(1)));
  ASSERT_TRUE(game->tap(*game->find(names::levelButton(1))));
  ASSERT_TRUE(game->find(names::kReadPanel)->shownInHierarchy());
  key(KeyEvent::Key::Escape);
  EXPECT_FALSE(game->find(names::kReadPanel)->shownInHierarchy());
  EXPECT_EQ(rt().currentScreen(), names::chapterScreen("mind"));
  key(KeyEvent::Key::Escape);
  waitForScreen(names::kJourney);
}

TEST_F(HardwareKeysTest, EscapeOnTheCompletedPanelIsItsReturn) {
  openLevel("mind", 1);
  for (int guard = 0; guard < 100 && !panelShown(); ++guard) {
    puzzle::keyboardStop* f = emptyField();
    if (!f) break;
    ASSERT_TRUE(game->tap(f->owner()));
    key(KeyEvent::Key::Letter, static_cast<char32_t>(f->owner().name()[1]));
  }
  ASSERT_TRUE(panelShown());
  game->stepSeconds(1);
  key(KeyEvent::Key::Escape);
  waitForScreen(names::chapterScreen("mind"));
  EXPECT_EQ(store.getText(keys::kMindLevel).substr(0, 1), "1");
}

// From the first launch: the tutorial's letters typed on the desktop keyboard (a tap picks
// each space), and Escape takes its way on at the end, through the intro to the hub.
TEST_F(HardwareKeysTest, TheTutorialIsPlayedOnTheKeyboardAndEscapeGoesOnAtItsEnd) {
  start(names::kOpening);
  waitForScreen("StartTutorial");
  auto& t = *game->find<tutorial::TutorialInputField>("Tutorial");
  const std::pair<TextField*, char32_t> steps[] = {
      {t.One, U'A'}, {t.two, U'M'}, {t.three, U'U'}, {t.four, U'I'}, {t.five, U'O'}};
  for (const auto& [field, letter] : steps) {
    ASSERT_TRUE(game->tap(field->owner())) << field->owner().name();
    key(KeyEvent::Key::Letter, letter);
    game->stepSeconds(1.1f);
  }
  ASSERT_TRUE(game->tap("LinkedNext"));
  ASSERT_TRUE(game->tap(t.groupOne[1]->owner()));
  key(KeyEvent::Key::Letter, U'E');
  game->stepSeconds(1.1f);
  ASSERT_TRUE(t.panels[7]->shownSelf());
  key(KeyEvent::Key::Escape);
  waitForScreen("LumenquillIntro");
  waitForScreen(names::kHub);
}

// Escape on the tutorial's first panel is its skip.
TEST_F(HardwareKeysTest, EscapeSkipsTheTutorial) {
  start("StartTutorial");
  key(KeyEvent::Key::Escape);
  waitForScreen("LumenquillIntro");
}

}  // namespace
}  // namespace lq::app
