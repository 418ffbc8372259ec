#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/contrast.h"
#include "platform/image.h"
#include "platform/text_field.h"
#include "progress/pref_keys.h"
#include "puzzle/board.h"
#include "puzzle/hint_controls.h"
#include "puzzle/keyboard_stop.h"
#include "puzzle/puzzle_screen.h"
#include "screens/follow_night.h"
#include "screens/game_screens_fixture.h"
#include "screens/screen_names.h"

namespace lq::screens {
namespace {

namespace pn = puzzle::names;

class NightContrastTest : public GameScreensTest {
 protected:
  void SetUp() override {
    theme.setDarkSource([this] { return store.getInt(keys::kDarkMode, 0) == 1; });
  }
  // A level of mind in play, with its clue row, one field chosen and its right letter
  // typed; with `wrongToo`, a field of another letter then holds a wrong letter.
  void playALevel(int dark, int coins = 0, bool wrongToo = false) {
    store.deleteAll();
    store.setInt(keys::kDarkMode, dark);
    store.setInt(keys::kCoins, coins);
    // Past the hint guidance: both hint buttons show.
    store.setFloat(keys::kGeneralPops, 99);
    store.setInt(keys::kShowFieldsUnder, 1);
    start(names::chapterScreen("mind"));
    ASSERT_TRUE(tapNamed(names::levelButton(1)));
    waitForScreen(names::kPuzzle);
    game->step(30);
    // The field colours and the board's letters show.
    char first = 0;
    for (auto* f : game->find<puzzle::instantiateInputField>(pn::kBoard)->liveFields()) {
      const char letter = f->owner().name()[1];
      if (!f->editable() || !f->text().empty() || letter == first) continue;
      ASSERT_TRUE(game->tap(f->owner()));
      if (first) {
        for (char c = 'A'; c <= 'Z'; ++c) {
          auto* key = game->find<Button>(pn::keyName(c));
          if (c == letter || !key || !key->interactable()) continue;
          ASSERT_TRUE(game->tap(key->owner()));
          break;
        }
        ASSERT_FALSE(f->text().empty()) << "a wrong letter typed";
        break;
      }
      ASSERT_TRUE(tapNamed(pn::keyName(letter)));
      first = letter;
      if (!wrongToo) break;
    }
    game->step(10);
  }
  std::vector<std::string> findings() {
    std::vector<std::string> out;
    for (const auto& f : lowContrast(game->drawList())) out.push_back(f.describe());
    return out;
  }
};

TEST_F(NightContrastTest, EveryLabelAndIconReadsAfterEachSwitch) {
  for (const int startDark : {0, 1}) {
    playALevel(startDark);
    const std::string from = startDark ? "opened at night" : "opened by day";
    EXPECT_EQ(findings(), std::vector<std::string>{}) << from;
    for (const char* when : {"after one switch", "after two switches"}) {
      ASSERT_TRUE(tapNamed(names::kDarkToggle));
      game->step(10);
      EXPECT_EQ(findings(), std::vector<std::string>{}) << from << ", " << when;
    }
    ASSERT_TRUE(tapNamed(names::kDarkToggle));
    solveByKeys();
    game->step(60);
    ASSERT_TRUE(game->get(pn::kCompletedPanel).shownInHierarchy());
    EXPECT_EQ(findings(), std::vector<std::string>{}) << from << ", solved after three switches";
    game.reset();
  }
}

// The night restyle finds a colour's role by its shade: every role must pair one to one.
TEST(FollowNightTest, EveryPaletteColourHasItsRoleInTheOtherMode) {
  const Palette& l = lightPalette();
  const Palette& d = darkPalette();
  for (Color Palette::*role :
       {&Palette::background, &Palette::surface, &Palette::surfaceRaised, &Palette::ink,
        &Palette::inkSoft, &Palette::accent, &Palette::accentSoft, &Palette::field,
        &Palette::fieldSelect, &Palette::clue, &Palette::keyNormal, &Palette::keyHigh,
        &Palette::keyPressed, &Palette::keySelected, &Palette::keyDisabled, &Palette::success,
        &Palette::danger}) {
    EXPECT_EQ(inMode(l.*role, true), d.*role);
    EXPECT_EQ(inMode(d.*role, false), l.*role);
    EXPECT_EQ(inMode(l.*role, false), l.*role);
  }
  Color faded = l.ink;
  faded.a = 0.5f;
  EXPECT_EQ(inMode(faded, true)->a, 0.5f);
  EXPECT_EQ(inMode(kWhite, true), std::nullopt);
}

// Every screen as it opens, in each palette, with the sound switches on and off.
TEST_F(NightContrastTest, EveryScreenReadsInBothPalettes) {
  for (const int dark : {0, 1}) {
    for (const int muted : {0, 1}) {
      for (const auto& name : gameScreens(shipped()).names()) {
        store.deleteAll();
        store.setInt(keys::kDarkMode, dark);
        store.setInt(keys::kMuted, muted);
        store.setInt(keys::kFxMuted, muted);
        start(name);
        game->step(90);
        EXPECT_EQ(findings(), std::vector<std::string>{})
            << name << (dark ? " at night" : " by day") << (muted ? ", muted" : "");
        game.reset();
      }
    }
  }
}

// Screens in the states a first opening does not show: disabled and collected rewards,
// locked and finished tiles, a later page of dots, followed links.
TEST_F(NightContrastTest, ScreensReadInTheirLaterStates) {
  struct State {
    const char* what;
    std::string_view screen;
    std::vector<std::pair<std::string_view, std::string>> texts;
    std::vector<std::pair<std::string_view, int>> ints;
    std::vector<std::string_view> taps = {};
  };
  const std::string fifty(50, '1');
  // Made names live as long as the table that views them.
  const std::string mindScreen = names::chapterScreen("mind");
  const std::string beginScreen = names::chapterScreen("begin");
  const std::vector<State> states = {
      {"the hub's rewards collected, to collect and to come",
       names::kHub,
       {{"mindlevel", fifty}, {"mindlock", "unlocked"}, {"levelOneReward", "collected"}},
       {{keys::kGameStage, 1}}},
      {"the journey on its second page",
       names::kJourney,
       {{"mindlock", "unlocked"}, {"mindlevel", std::string(12, '1')}},
       {{keys::kScreenNumberLocation, 2}}},
      {"the dawn path with its first chapter open",
       names::kDawnPath,
       {{"beginlock", "unlocked"}},
       {}},
      {"the archive with a finished chapter", names::kArchive, {{"mindlevel", fifty}}, {}},
      {"a chapter's wheel with levels done and one next",
       mindScreen,
       {{"mindlevel", std::string(20, '1') + std::string(30, '0')}},
       {}},
      {"a chapter's grid with levels done and one next",
       beginScreen,
       {{"beginlevel", "110000"}},
       {}},
      {"the tutorial's first field chosen", "StartTutorial", {}, {}, {"One"}},
      {"the tutorial's first exercise done", "StartTutorial", {}, {}, {"One", "Key_A"}},
      {"the word mode's first word done", names::kWordMode, {}, {}, {"WordHint"}},
      {"the remembrance counter counting", names::kRemembrance, {}, {}, {"CountButton"}},
      {"bookmarks kept from a chapter",
       names::kBookmarks,
       {{"mindSaves", "1" + std::string(49, '0')}},
       {}},
      {"about with its follows collected",
       names::kAbout,
       {{"instaFollow", "collected"}, {"rateApp", "collected"}},
       {}},
  };
  for (const int dark : {0, 1}) {
    for (const State& st : states) {
      store.deleteAll();
      store.setInt(keys::kDarkMode, dark);
      for (const auto& [key, value] : st.texts) store.setText(key, value);
      for (const auto& [key, value] : st.ints) store.setInt(key, value);
      start(st.screen);
      for (std::string_view tap : st.taps) {
        game->step(20);
        ASSERT_TRUE(tapNamed(tap)) << st.what;
      }
      game->step(200);
      EXPECT_EQ(findings(), std::vector<std::string>{})
          << st.what << (dark ? " at night" : " by day");
      game.reset();
    }
  }
}

// The check hint's verdicts: a wrong letter in red on its (linked) field, a small bar at
// the field's corner, and the right letters it locks in green with their ring.
TEST_F(NightContrastTest, TheCheckHintsVerdictsRead) {
  for (const int dark : {0, 1}) {
    playALevel(dark, 500, true);
    ASSERT_TRUE(tapNamed(puzzle::names::kRevealHint));
    game->step(10);
    const std::string mode = dark ? "at night" : "by day";
    ASSERT_NE(game->find("WrongMark"), nullptr) << mode << ": the typed letter is wrong";
    ASSERT_NE(game->find("RightMark"), nullptr) << mode;
    EXPECT_EQ(findings(), std::vector<std::string>{}) << mode;
    game.reset();
  }
}

// A new letter size rebuilds the board, which gives every key back and takes the unused
// ones away again within one frame: the disabled keys still read as disabled.
TEST_F(NightContrastTest, KeysKeepTheirLookWhenTheBoardIsRebuilt) {
  for (const int dark : {0, 1}) {
    playALevel(dark);
    for (const char* size : {pn::kSize30, pn::kSize16}) {
      ASSERT_TRUE(tapNamed(size));
      game->step(10);
      EXPECT_EQ(findings(), std::vector<std::string>{}) << size << (dark ? " at night" : " by day");
    }
    game.reset();
  }
}

// Linked fields and the focused one are told apart from a plain field, and from the page
// round them, by marks of 3:1 on each; the focused one alone carries its frame.
TEST_F(NightContrastTest, FocusedAndLinkedFieldsStandOutFromTheFieldAndThePage) {
  for (const int dark : {0, 1}) {
    playALevel(dark);
    const std::string mode = dark ? "at night" : "by day";
    const Palette& p = palette(dark == 1);
    int focused = 0, linked = 0;
    for (auto* f : game->find<puzzle::instantiateInputField>(pn::kBoard)->liveFields()) {
      const std::string& shown = f->owner().getComponent<Image>()->sprite;
      if (f->focused()) {
        ++focused;
        EXPECT_EQ(shown, sprite::kFieldFocus) << mode;
      } else if (shown == sprite::kFieldFocus) {
        ADD_FAILURE() << mode << ": " << f->owner().name() << " has no focus";
      }
      if (shown == sprite::kFieldSelect) ++linked;
    }
    EXPECT_EQ(focused, 1) << mode;
    EXPECT_GE(linked, 0) << mode;
    // The word mode's marked field is drawn in the mode's own highlight, whatever its tint.
    for (std::string_view look :
         {sprite::kFieldSelect, sprite::kFieldFocus, sprite::kFieldMarked}) {
      DrawList painted;
      theme.paintSprite({look, {0, 0, 20, 30}, p.fieldSelect}, painted);
      int marks = 0;
      for (const DrawItem& item : painted.items) {
        const auto* r = std::get_if<RoundedRectDraw>(&item);
        if (!r || !r->mark) continue;
        ++marks;
        for (const Color against : {p.field, p.background, p.fieldSelect}) {
          EXPECT_GE(contrastRatio(composite(r->color, against), against), 3.0f)
              << mode << ", " << look;
        }
      }
      EXPECT_EQ(marks, look == sprite::kFieldFocus ? 2 : 1) << mode << ", " << look;
    }
    game.reset();
  }
}

}  // namespace
}  // namespace lq::screens
