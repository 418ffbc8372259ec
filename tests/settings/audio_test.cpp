/*
 * Checks the music and effects players, their buttons and the small sound and vibration helpers.
 * Mute flags live in a store the test owns, so a test can set them before the game starts and read
 * them back after a tap. The players are found through the runtime, and the recording audio
 * backend tells which sources play and which clips were triggered. Two identical screens make it
 * possible to see what a screen load keeps and what it builds again.
 */
#include <gtest/gtest.h>

#include "platform/image.h"
#include "platform/text_label.h"
#include "progress/pref_keys.h"
#include "settings/audio_objects.h"
#include "settings/channel_setting.h"
#include "settings/vibrate_test.h"
#include "support/headless_fixture.h"

namespace lq::settings {
namespace {

using Kind = headless::PlayedSound::Kind;

class AudioTest : public lq::testing::HeadlessTest {
 protected:
  // A screen with both players and both buttons, and a label after them to show that
  // everything on the screen is created.
  static void soundScreen(ScreenObject& root) {
    addMusicPlayer(root, "theme");
    addEffectsPlayer(root);
    addMusicButton(root, {-100, 300, 60, 60});
    addEffectsButton(root, {100, 300, 60, 60});
    root.addChild("after").addComponent<TextLabel>("created");
  }
  // Both screens carry the same objects, so loading the other one tries to create a second pair of
  // players.
  void startTwoScreens() { startWith({{"one", soundScreen}, {"two", soundScreen}}, &store); }
  // Asks the runtime for the current player each time, so comparing ids before and after a load
  // shows whether the same one is still in charge.
  int musicSource() { return musicScript::musicInstance(rt())->MainAudio->id(); }
  int fxSource() { return fxScript::fxInstance(rt())->FxAudio->id(); }
  std::string spriteOf(const char* name) { return game->find<Image>(name)->sprite; }
  // Counts by name among the direct children of the world, not of the screen, since that is where
  // a player that outlives its screen is expected.
  int musicPlayers() {
    int n = 0;
    for (ScreenObject* o : rt().world().children()) {
      if (o->name() == kMusicPlayerName) ++n;
    }
    return n;
  }

  MemoryPrefs store;
};

TEST_F(AudioTest, FlipTurnsAnyNonZeroIntoZero) {
  EXPECT_EQ(flippedMute(0), 1);
  EXPECT_EQ(flippedMute(1), 0);
  EXPECT_EQ(flippedMute(-7), 0);
}

TEST_F(AudioTest, MutedMusicStaysPausedAcrossLoadsUntilPressed) {
  // Written before the start, so that the player and the button find the flag when they are
  // created.
  store.setInt(keys::kMuted, 1);
  startTwoScreens();
  game->step();
  EXPECT_FALSE(game->audio().playing(musicSource()));
  EXPECT_EQ(spriteOf(kMusicButtonName), "soundOff");
  rt().loadScreen("two");
  game->step(2);
  // The load builds the screen's objects again, and neither the kept player nor the new button may
  // start the music or show the wrong picture.
  EXPECT_FALSE(game->audio().playing(musicSource()));
  EXPECT_EQ(spriteOf(kMusicButtonName), "soundOff");

  ASSERT_TRUE(game->tap(kMusicButtonName));
  EXPECT_EQ(store.getInt(keys::kMuted), 0);
  EXPECT_EQ(spriteOf(kMusicButtonName), "soundOn");
  EXPECT_TRUE(game->audio().playing(musicSource()));
}

TEST_F(AudioTest, OnlyTheFirstMusicPlayerSurvivesLoads) {
  startTwoScreens();
  game->step();
  const int first = musicSource();
  for (const char* next : {"two", "one", "two"}) {
    rt().loadScreen(next);
    game->step(2);
    EXPECT_EQ(musicSource(), first);
    EXPECT_EQ(musicPlayers(), 1);
  }
  // Exactly one music and one effects source play after three loads, so the duplicates built by
  // each load left no sound running.
  EXPECT_EQ(game->audio().playingSources(), (std::vector<int>{first, fxSource()}));
  // Everything built after the players on the screen was still created.
  EXPECT_NE(game->find("after"), nullptr);
  EXPECT_EQ(game->find<TextLabel>("after")->text, "created");
}

TEST_F(AudioTest, EffectsButtonClicksOnlyWhenSwitchedOn) {
  store.setInt(keys::kFxMuted, 1);
  startTwoScreens();
  game->step();
  EXPECT_FALSE(game->find<fxButton>(kFxButtonName)->sfx);
  // Drops the sounds of the start-up, so the clip list below holds only what the tap caused.
  game->audio().clear();

  ASSERT_TRUE(game->tap(kFxButtonName));
  EXPECT_EQ(store.getInt(keys::kFxMuted), 1 - 1);
  // The click is heard here because the press switches effects on before it plays; the second
  // press switches them off and must stay silent.
  EXPECT_EQ(game->audio().oneShots(), (std::vector<std::string>{"ButtonPressed"}));
  EXPECT_EQ(spriteOf(kFxButtonName), "soundOn");
  EXPECT_TRUE(game->audio().playing(fxSource()));

  game->audio().clear();
  ASSERT_TRUE(game->tap(kFxButtonName));
  EXPECT_EQ(store.getInt(keys::kFxMuted), 1);
  EXPECT_TRUE(game->audio().oneShots().empty());
  EXPECT_EQ(spriteOf(kFxButtonName), "soundOff");
  EXPECT_FALSE(game->audio().playing(fxSource()));
}

TEST_F(AudioTest, OddStoredEffectsValueChangesNothingUntilPressed) {
  // 5 is neither of the two values the button writes. The effects stay on and no picture is
  // chosen, until a press turns the value into 0 as flippedMute does with any non-zero number.
  store.setInt(keys::kFxMuted, 5);
  startTwoScreens();
  fxButton* fx = game->find<fxButton>(kFxButtonName);
  EXPECT_TRUE(fx->sfx);
  EXPECT_EQ(spriteOf(kFxButtonName), "");
  ASSERT_TRUE(game->tap(kFxButtonName));
  EXPECT_EQ(store.getInt(keys::kFxMuted), 0);
  EXPECT_EQ(spriteOf(kFxButtonName), "soundOn");
}

TEST_F(AudioTest, EveryCuePlaysItsClipOnceAtHalfVolume) {
  startTwoScreens();
  fxButton* fx = game->find<fxButton>(kFxButtonName);
  struct Cue {
    // A pointer to the member function lets one loop call every cue and compare it with its clip.
    void (fxButton::*play)();
    const char* clip;
  };
  for (const Cue& cue :
       {Cue{&fxButton::keyLetterPressed, "keyLetter"}, Cue{&fxButton::clearPuzzle, "clear"},
        Cue{&fxButton::completedLevel, "completed"}, Cue{&fxButton::hintButton, "hint"},
        Cue{&fxButton::sfxSwipe, "swipe"}, Cue{&fxButton::sfxIntro, "playIntro"},
        Cue{&fxButton::sfxNormalButton, "ButtonPressed"},
        Cue{&fxButton::sfxBackButton, "returnButton"},
        Cue{&fxButton::sfxLevelSelect, "levelSelect"}, Cue{&fxButton::rewardCue, "reward"}}) {
    // Without this the first event would belong to the start-up or to the previous cue.
    game->audio().clear();
    (fx->*cue.play)();
    ASSERT_EQ(game->audio().events().size(), 1u) << cue.clip;
    const auto& e = game->audio().events()[0];
    EXPECT_EQ(e.kind, Kind::OneShot);
    EXPECT_EQ(e.clip, cue.clip);
    // The button only triggers the cue; the sound must come from the shared effects player's
    // source.
    EXPECT_EQ(e.source, fxSource());
    EXPECT_FLOAT_EQ(e.volume, 0.5f);
  }
}

TEST_F(AudioTest, CueWhileEffectsOffPausesAndPlaysNothing) {
  store.setInt(keys::kFxMuted, 1);
  startTwoScreens();
  game->audio().clear();
  game->find<fxButton>(kFxButtonName)->keyLetterPressed();
  ASSERT_EQ(game->audio().events().size(), 1u);
  // The muted cue still reaches the player, but as a pause of its source and not as a one-shot.
  EXPECT_EQ(game->audio().events()[0].kind, Kind::Pause);
}

// Buttons on a screen without players show the stored state and leave sound alone.
TEST_F(AudioTest, ButtonsWithoutPlayersOnlyShowTheirPicture) {
  store.setInt(keys::kMuted, 1);
  startWith({{"bare",
              [](ScreenObject& root) {
                addMusicButton(root, {-100, 300, 60, 60});
                addEffectsButton(root, {100, 300, 60, 60});
              }}},
            &store);
  EXPECT_EQ(spriteOf(kMusicButtonName), "soundOff");
  // No effects flag was stored, and a missing flag counts as not muted.
  EXPECT_EQ(spriteOf(kFxButtonName), "soundOn");
  ASSERT_TRUE(game->tap(kMusicButtonName));
  EXPECT_EQ(store.getInt(keys::kMuted), 0);
  game->find<fxButton>(kFxButtonName)->completedLevel();
  // Covers both the tap, which changed the stored flag, and the cue just called: without a player
  // neither may touch the audio backend.
  EXPECT_TRUE(game->audio().events().empty());
}

TEST_F(AudioTest, ClickAndToggleAndVibrationHelpers) {
  // Effects are muted on purpose: fxSound plays its click through its own AudioSource all the
  // same, as the one-shot below shows.
  store.setInt(keys::kFxMuted, 1);
  startWith({{"bits",
              [](ScreenObject& root) {
                ScreenObject& click = root.addChild("click");
                click.addComponent<AudioSource>();
                click.addComponent<fxSound>();
                root.addChild("mute").addComponent<music>();
                ScreenObject& v = root.addChild("vibrate");
                v.rect = {0, 0, 80, 80};
                v.addComponent<Image>();
                auto& b = v.addComponent<Button>();
                // The script is handed its button explicitly, so the later tap goes through that
                // button to the haptics.
                v.addComponent<vibrateTest>().button = &b;
              }}},
            &store);
  game->find<fxSound>("click")->normalButtonSound();
  EXPECT_EQ(game->audio().oneShots(), (std::vector<std::string>{"ButtonPressed"}));
  game->find<music>("mute")->toggleSound();
  // Nothing was stored under this key, which reads as 0, so one toggle gives 1.
  EXPECT_EQ(store.getInt(keys::kMuted), 1);
  ASSERT_TRUE(game->tap("vibrate"));
  EXPECT_EQ(game->outside().haptics.count, 1);
}

}  // namespace
}  // namespace lq::settings
