#include "app/hardware_keys.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/game_fixture.h"
#include "platform/reader.h"
#include "progress/pref_keys.h"
#include "screens/house_ad_card.h"
#include "screens/reader_mirror.h"
#include "services/house_ads.h"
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

// Escape closes the topmost panel first and leaves the screen only once none is up.
TEST_F(HardwareKeysTest, EscapeClosesEachPanelBeforeLeavingItsScreen) {
  struct Case {
    const char* panel;
    std::string_view screen;
    std::function<void(Prefs&)> seed;
    const char* opener;  // tapped to bring the panel up, or nothing: it shows at once
    std::function<void(Prefs&)> check;
  };
  const Case cases[] = {
      {"NotEnoughPanel", names::kJourney, [](Prefs&) {}, "UnlockResolveButton", [](Prefs&) {}},
      {"CongratsScreen", names::kJourney,
       [](Prefs& s) { s.setText(keys::kDawnLevel, std::string(12, '1')); }, "UnlockMindButton",
       [](Prefs&) {}},
      {"CongratsScreen", names::kDawnPath, [](Prefs&) {}, "UnlockDawnButton", [](Prefs&) {}},
      {names::kRatePanel.data(), names::kHub,
       [](Prefs& s) {
         s.setInt(keys::kGameStage, 1);
         s.setInt("RateUsLoginCount", 7);
       },
       nullptr, [](Prefs& s) { EXPECT_EQ(s.getInt("RateUsLoginCount"), 2) << "put off"; }},
      {names::kDawnFinishedPanel.data(), names::kHub,
       [](Prefs& s) {
         s.setInt(keys::kGameStage, 1);
         s.setFloat("generalPops", 1.1f);
       },
       nullptr, [](Prefs& s) { EXPECT_FLOAT_EQ(s.getFloat("generalPops"), 1.2f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.panel) + " on " + std::string(c.screen));
    store.deleteAll();
    c.seed(store);
    start(c.screen);
    game->step(3);
    if (c.opener) {
      ASSERT_TRUE(game->tap(c.opener));
    }
    ASSERT_TRUE(game->get(c.panel).shownInHierarchy());
    key(KeyEvent::Key::Escape);
    game->step(2);
    ASSERT_EQ(rt().currentScreen(), c.screen);
    EXPECT_FALSE(game->get(c.panel).shownInHierarchy());
    c.check(store);
    // With no panel left, Escape is the screen's own way back (the hub has none).
    key(KeyEvent::Key::Escape);
    waitForScreen(names::kHub);
    game.reset();
  }
}

// Both hub prompts due together: the one on top goes first.
TEST_F(HardwareKeysTest, EscapeClosesTheTopmostOfTwoPanels) {
  store.setInt(keys::kGameStage, 1);
  store.setInt("RateUsLoginCount", 7);
  store.setFloat("generalPops", 1.1f);
  start(names::kHub);
  game->step(3);
  key(KeyEvent::Key::Escape);
  EXPECT_FALSE(game->get(names::kRatePanel).shownInHierarchy());
  EXPECT_TRUE(game->get(names::kDawnFinishedPanel).shownInHierarchy());
  key(KeyEvent::Key::Escape);
  EXPECT_FALSE(game->get(names::kDawnFinishedPanel).shownInHierarchy());
}

class HardwareKeysAdvertTest : public HardwareKeysTest {
 protected:
  void TearDown() override {
    HardwareKeysTest::TearDown();
    ads.reset();
  }
  void startWithAds(std::string_view screen) {
    ads = std::make_unique<services::HouseAds>(adsLog);
    game = std::make_unique<headless::HeadlessGame>(screens::gameScreens(testing::shipped()),
                                                    &store, &theme, ads.get());
    screens::attachHouseAds(*ads, rt(), testing::shipped());
    HardwareKeys::install(rt());
    ASSERT_TRUE(game->start(screen));
    game->step(3);
  }
  ScreenObject* card() { return game->find(screens::kHouseAdCard); }
  headless::RecordingLog adsLog;
  std::unique_ptr<services::HouseAds> ads;
};

// A card over every screen reaches a screen reader as a dialog holding its controls; the
// screen under it is out of reach.
TEST_F(HardwareKeysAdvertTest, ACardOverTheScreenIsADialogToAScreenReader) {
  struct Recorder : ReaderOutput {
    void show(std::string_view, const std::vector<ReaderNode>& n) override { nodes = n; }
    void announce(std::string_view) override {}
    std::vector<ReaderNode> nodes;
  } reader;
  startWithAds(names::kAbout);
  screens::ReaderMirror::install(rt(), reader);
  ASSERT_TRUE(game->tap("WatchAdvertButton"));
  game->stepSeconds(ads->rewardedSeconds + 0.5f);
  const auto dialog =
      std::find_if(reader.nodes.begin(), reader.nodes.end(),
                   [](const ReaderNode& n) { return n.role == ReaderNode::Role::Dialog; });
  ASSERT_NE(dialog, reader.nodes.end());
  EXPECT_EQ(dialog->label, "A chapter to discover");
  EXPECT_TRUE(dialog->modal);
  std::vector<std::string> controls;
  for (const ReaderNode& n : reader.nodes) {
    if (n.role != ReaderNode::Role::Button) continue;
    EXPECT_EQ(n.dialog, dialog->id) << n.name;
    controls.push_back(n.name);
  }
  EXPECT_NE(std::find(controls.begin(), controls.end(), screens::kHouseAdClose), controls.end());
}

// While a rewarded card is up, Escape is its Close: before the end it pays nothing, after
// the countdown the advert was watched and pays; the screen under it stays either way.
TEST_F(HardwareKeysAdvertTest, EscapeClosesARewardedCardWhichPaysOnceWatched) {
  for (const bool watched : {false, true}) {
    SCOPED_TRACE(watched ? "watched" : "closed early");
    store.deleteAll();
    store.setInt(keys::kCoins, 40);
    startWithAds(names::kAbout);
    ASSERT_TRUE(game->tap("WatchAdvertButton"));
    ASSERT_NE(card(), nullptr);
    game->stepSeconds(watched ? ads->rewardedSeconds + 0.5f : 2);
    key(KeyEvent::Key::Escape);
    game->step(3);
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(rt().currentScreen(), names::kAbout);
    EXPECT_EQ(store.getInt(keys::kCoins), watched ? 65 : 40);
    game.reset();
  }
  // Closed by its own button after the countdown, the card pays the same.
  store.setInt(keys::kCoins, 40);
  startWithAds(names::kAbout);
  ASSERT_TRUE(game->tap("WatchAdvertButton"));
  game->stepSeconds(ads->rewardedSeconds + 0.5f);
  ASSERT_TRUE(game->tap(screens::kHouseAdClose));
  game->step(3);
  EXPECT_EQ(store.getInt(keys::kCoins), 65);
}

// An interstitial card takes Escape as its skip: nothing while skipping is not yet
// offered, the skip once it is; the chapter under it stays.
TEST_F(HardwareKeysAdvertTest, EscapeSkipsAnInterstitialOnceSkippingIsAllowed) {
  store.setInt(keys::kTurnsTillAds, 2);  // the third finished level shows one
  startWithAds(names::chapterScreen("begin"));
  ASSERT_TRUE(game->tap(names::levelButton(1)));
  waitForScreen(names::kPuzzle);
  game->step(3);
  for (int guard = 0; guard < 100 && !panelShown(); ++guard) {
    puzzle::keyboardStop* f = emptyField();
    if (!f) break;
    ASSERT_TRUE(game->tap(f->owner()));
    key(KeyEvent::Key::Letter, static_cast<char32_t>(f->owner().name()[1]));
  }
  ASSERT_TRUE(panelShown());
  game->stepSeconds(1);
  ASSERT_TRUE(game->tap(names::kReturn));
  waitForScreen(names::chapterScreen("begin"));
  game->step(3);
  ASSERT_NE(card(), nullptr);
  key(KeyEvent::Key::Escape);
  game->step(3);
  EXPECT_NE(card(), nullptr);
  EXPECT_EQ(rt().currentScreen(), names::chapterScreen("begin"));
  game->stepSeconds(ads->skipAfter + 0.2f);
  key(KeyEvent::Key::Escape);
  game->step(3);
  EXPECT_EQ(card(), nullptr);
  EXPECT_EQ(rt().currentScreen(), names::chapterScreen("begin"));
}

}  // namespace
}  // namespace lq::app
