#include <string>
#include <vector>

#include "platform/contrast.h"
#include "progress/pref_keys.h"
#include "puzzle/board.h"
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
  // A level of mind in play, with its clue row, one letter typed and one field chosen.
  void playALevel(int dark) {
    store.deleteAll();
    store.setInt(keys::kDarkMode, dark);
    store.setInt(keys::kShowFieldsUnder, 1);
    start(names::chapterScreen("mind"));
    ASSERT_TRUE(tapNamed(names::levelButton(1)));
    waitForScreen(names::kPuzzle);
    game->step(30);
    // A field chosen and a letter in it: the field colours and the board's letters show.
    for (auto* f : game->find<puzzle::instantiateInputField>(pn::kBoard)->liveFields()) {
      if (!f->editable()) continue;
      ASSERT_TRUE(game->tap(f->owner()));
      ASSERT_TRUE(tapNamed(pn::keyName(f->owner().name()[1] == 'A' ? 'B' : 'A')));
      break;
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

}  // namespace
}  // namespace lq::screens
