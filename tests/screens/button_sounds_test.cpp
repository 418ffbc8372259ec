/*
 * Taps buttons on real game screens and compares the exact list of one-shot clips each tap leaves
 * in the recorded audio. Preferences go into the store before a screen starts, then cuesOfTap
 * empties the recording, taps and reads it back, so a missing clip, an extra one or a wrong order
 * fails alike. The recorded events stay available after the tap, and the tests use them to check
 * which source played the clip. The last test taps nothing and expects silence from loading alone.
 */
#include <string>
#include <vector>

#include "progress/pref_keys.h"
#include "puzzle/puzzle_screen.h"
#include "screens/game_screens_fixture.h"
#include "screens/screen_names.h"
#include "settings/audio_objects.h"

namespace lq::screens {
namespace {

namespace pn = puzzle::names;
using Kind = headless::PlayedSound::Kind;

class ButtonSoundsTest : public GameScreensTest {
 protected:
  // The clips a tap on `name` plays once, in order.
  std::vector<std::string> cuesOfTap(std::string_view name) {
    // Revealing comes before the clear, so a sound made while bringing the button into view is not
    // counted as the tap's.
    lq::testing::revealLevel(*game, name);
    game->audio().clear();
    EXPECT_TRUE(tapNamed(name)) << name;
    return game->audio().oneShots();
  }
  // Looked up anew at each call, because the table test replaces the game for every case and an id
  // kept from an earlier one could be stale.
  int fxSource() { return settings::fxScript::fxInstance(rt())->FxAudio->id(); }
};

TEST_F(ButtonSoundsTest, EachKindOfButtonPlaysItsCueOnTheEffectsPlayer) {
  struct Case {
    std::string screen;
    std::string button;
    std::vector<std::string> clips;
  };
  const std::string mind = names::chapterScreen("mind");
  const std::vector<Case> cases = {
      {std::string(names::kHub), "Journey", {"ButtonPressed"}},
      {std::string(names::kHub), "ReadingButton", {"ButtonPressed"}},
      {std::string(names::kHub), settings::kMusicButtonName, {"ButtonPressed"}},
      {std::string(names::kJourney), std::string(names::kBack), {"returnButton"}},
      {std::string(names::kJourney), "UnlockMindButton", {"ButtonPressed"}},
      {std::string(names::kJourney), "PageDot3", {"ButtonPressed"}},
      {std::string(names::kDawnPath), "UnlockBeginButton", {"ButtonPressed"}},
      {mind, names::levelButton(1), {"levelSelect"}},
      // A closed level does nothing, so it says nothing.
      {mind, names::levelButton(2), {}},
      {std::string(names::kReading), "LargeText", {"ButtonPressed"}},
      {std::string(names::kReading), std::string(names::kBack), {"returnButton"}},
      {std::string(names::kPuzzle), std::string(names::kBack), {"returnButton"}},
      {std::string(names::kPuzzle), std::string(names::kDarkToggle), {"ButtonPressed"}},
      {std::string(names::kPuzzle), pn::kClueSwitch, {"ButtonPressed"}},
      {std::string(names::kPuzzle), pn::kSize30, {"ButtonPressed"}},
      {std::string(names::kPuzzle), pn::kBackspace, {"ButtonPressed"}},
      // Clear has a cue of its own and no click on top of it.
      {std::string(names::kPuzzle), pn::kReset, {"clear"}},
      {std::string(names::kHandBoard), std::string(names::kBack), {"returnButton"}},
  };
  for (const Case& c : cases) {
    // Progress and settings from the previous case would change what is open: the closed level 2
    // of "mind" relies on no solved levels being stored.
    store.deleteAll();
    store.setInt(keys::kGameStage, 1);  // the hub's normal view, with every path
    start(c.screen);
    EXPECT_EQ(cuesOfTap(c.button), c.clips) << c.screen << " " << c.button;
    // The recording still holds what followed the clear in cuesOfTap. The closed level leaves no
    // one-shot, so for it the loop checks nothing.
    for (const auto& e : game->audio().events()) {
      if (e.kind == Kind::OneShot) {
        EXPECT_EQ(e.source, fxSource()) << c.button;
        EXPECT_FLOAT_EQ(e.volume, 0.5f) << c.button;
      }
    }
    game.reset();
  }
}

TEST_F(ButtonSoundsTest, TheReadPanelClosesWithTheBackCueAndItsArrowsClickOnce) {
  // Three solved levels give the panel room for both arrow taps: it opens on level 1, then moves
  // to 2 and to 3.
  store.setText("mindlevel", "111");
  start(names::chapterScreen("mind"));
  EXPECT_EQ(cuesOfTap(names::levelButton(1)), std::vector<std::string>{"levelSelect"});
  // The arrow presses the next level's button for the panel; only the arrow is heard.
  EXPECT_EQ(cuesOfTap("NextRead"), std::vector<std::string>{"ButtonPressed"});
  EXPECT_EQ(cuesOfTap("NextRead"), std::vector<std::string>{"ButtonPressed"});
  EXPECT_EQ(cuesOfTap(names::kClose), std::vector<std::string>{"returnButton"});
}

TEST_F(ButtonSoundsTest, WithEffectsOffButtonsAreSilentButTheVibrationTestStillClicks) {
  store.setInt(keys::kFxMuted, 1);
  store.setInt(keys::kGameStage, 1);
  start(names::kHub);
  EXPECT_TRUE(cuesOfTap("Journey").empty());
  // The second half starts from a new hub, so nothing the Journey tap set going can add to the
  // clicks counted next.
  game.reset();
  start(names::kHub);
  const std::vector<std::string> clicks = cuesOfTap("VibrateButton");
  EXPECT_EQ(clicks, std::vector<std::string>{"ButtonPressed"});
  EXPECT_EQ(game->outside().haptics.count, 1);
  const int clickSource = game->find<AudioSource>(settings::kClickPlayerName)->id();
  // The clip list above already proved there is one click, so this loop cannot pass by finding
  // nothing.
  for (const auto& e : game->audio().events()) {
    if (e.kind == Kind::OneShot) {
      EXPECT_EQ(e.source, clickSource);
    }
  }
}

TEST_F(ButtonSoundsTest, ShowingTheStoredSwitchesOnLoadMakesNoSound) {
  store.setInt(keys::kDarkMode, 1);
  store.setInt("ShowFieldsUnder", 1);
  start(names::kPuzzle);
  // Two frames let work put off until after the load run too. The recording is not cleared, so it
  // covers everything since the start.
  game->step(2);
  EXPECT_TRUE(game->audio().oneShots().empty());
}

}  // namespace
}  // namespace lq::screens
