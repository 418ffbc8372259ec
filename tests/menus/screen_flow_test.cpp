/*
 * Plays the game from launch and checks which screens it passes through and which stored values
 * steer it. The opening picks the tutorial or the intro from firstLoad, the intro then picks the
 * section from savedScene, and the hub picks its view from gameStage. The values have to be in the
 * store before start, and they outlive the game, so tests with several launches clear the store
 * and drop the game between them. The loader tests at the end replace the real screens with empty
 * ones and watch only the waits, the stored section and the log.
 */
#include <gtest/gtest.h>

#include "menus/scene_loaders.h"
#include "screens/game_screens_fixture.h"
#include "screens/screen_names.h"

namespace lq::menus {
namespace {

namespace names = screens::names;

class ScreenFlowTest : public screens::GameScreensTest {
 protected:
  // The screens the game passes through until it settles on one for a while.
  std::vector<std::string> screensUntilSettled(float seconds = 8) {
    // The list opens with the screen shown at the call. A second call therefore repeats where the
    // first one ended, which is why StartTutorial closes one expected path and begins the next.
    std::vector<std::string> seen{rt().currentScreen()};
    // Eight seconds are 480 steps. The loop never stops early, so a screen that moves on late
    // still shows up in the path.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      game->step();
      // Only a change of name is recorded: a screen that loads itself again leaves no trace, while
      // a return to an earlier screen adds a new entry.
      if (rt().currentScreen() != seen.back()) seen.push_back(rt().currentScreen());
    }
    return seen;
  }
};

using Path = std::vector<std::string>;

TEST_F(ScreenFlowTest, AFirstLaunchGoesThroughTheTutorialAndTheIntroToTheFirstTimeHub) {
  start(names::kOpening);
  EXPECT_EQ(store.getInt("firstLoad"), 1);  // at once, before the tutorial has loaded
  // The tutorial waits for the player; its skip goes on to the intro and the hub.
  EXPECT_EQ(screensUntilSettled(), (Path{"Opening", "StartTutorial"}));
  ASSERT_TRUE(tapNamed(names::kBack));
  EXPECT_EQ(screensUntilSettled(), (Path{"StartTutorial", "LumenquillIntro", "Sanctum"}));
  // Nothing has set gameStage yet, so the hub shows its first-time view; the rewards stay hidden
  // with it.
  EXPECT_TRUE(game->get("BeginingSelection").shownInHierarchy());
  EXPECT_FALSE(game->get("NormalSelection").shownInHierarchy());
  EXPECT_FALSE(game->get("RewardsRow").shownInHierarchy());

  // Its dawn button stores the stage and the section and goes to the dawn path.
  ASSERT_TRUE(tapNamed("DawnStart"));
  // This stored 1 is what turns the next visit to the hub into the normal view checked below.
  EXPECT_EQ(store.getInt("gameStage"), 1);
  EXPECT_EQ(store.getText("savedScene"), "dawn");
  waitForScreen(names::kDawnPath);
  ASSERT_TRUE(tapNamed(names::kBack));
  waitForScreen(names::kHub);
  // The way back stores "sactum", not the "Sanctum" the intro opened earlier. Both names have to
  // keep leading to the hub.
  EXPECT_EQ(store.getText("savedScene"), "sactum");
  EXPECT_FALSE(game->get("BeginingSelection").shownInHierarchy());
  EXPECT_TRUE(game->get("NormalSelection").shownInHierarchy());
  EXPECT_TRUE(game->get("RewardsRow").shownInHierarchy());
}

TEST_F(ScreenFlowTest, ALaterLaunchOpensTheIntroAndReturnsToTheSavedSection) {
  struct Case {
    const char* saved;
    Path path;
  };
  for (const Case& c : {Case{"journey", {"Opening", "LumenquillIntro", "journey"}},
                        Case{"dawn", {"Opening", "LumenquillIntro", "dawn"}},
                        Case{"sactum", {"Opening", "LumenquillIntro", "sactum"}},
                        Case{"", {"Opening", "LumenquillIntro", "Sanctum"}}}) {
    // The store keeps the values of the case before, so each launch begins by clearing it.
    store.deleteAll();
    store.setInt("firstLoad", 1);
    store.setInt("gameStage", 1);
    // The last case stores an empty text, which counts as no section and leads to "Sanctum".
    store.setText("savedScene", c.saved);
    start(names::kOpening);
    EXPECT_EQ(screensUntilSettled(), c.path) << c.saved;
    game.reset();
  }
}

TEST_F(ScreenFlowTest, BothSpellingsOfTheIntroAndOfTheHubBuildTheSameScreen) {
  // Returns the object names of a freshly built screen, each parent before its children, so equal
  // lists mean the same objects in the same order. They are copied as text because the game is
  // gone when the caller compares them.
  auto objectNames = [this](std::string_view screen) {
    store.setInt("gameStage", 1);
    start(screen);
    std::vector<std::string> out;
    // A lambda can't call itself by name, so the walk is held in a std::function that it captures
    // by reference.
    std::function<void(const ScreenObject&)> walk = [&](const ScreenObject& o) {
      out.push_back(o.name());
      for (const ScreenObject* c : o.children()) walk(*c);
    };
    for (const ScreenObject* c : root().children()) walk(*c);  // the root bears the name
    game.reset();
    return out;
  };
  const auto hub = objectNames("Sanctum");
  // Two empty lists would also be equal, so one known object has to be there before the comparison
  // means anything.
  EXPECT_NE(std::find(hub.begin(), hub.end(), "NormalSelection"), hub.end());
  EXPECT_EQ(objectNames("sactum"), hub);
  const auto intro = objectNames("LumenquillIntro");
  EXPECT_NE(std::find(intro.begin(), intro.end(), "SkipIntro"), intro.end());
  EXPECT_EQ(objectNames("lumenquillintro"), intro);
}

TEST_F(ScreenFlowTest, AfterTheFullResetTheTutorialComesOnceAndTheHubAfterIt) {
  // With firstLoad at 1 the opening goes to the intro, and the saved section sends the intro on to
  // the tutorial.
  store.setInt("firstLoad", 1);
  store.setText("savedScene", "StartTutorial");
  start(names::kOpening);
  EXPECT_EQ(screensUntilSettled(), (Path{"Opening", "LumenquillIntro", "StartTutorial"}));
  ASSERT_TRUE(tapNamed(names::kBack));
  // The skip must have replaced the saved StartTutorial, or the intro would open the tutorial a
  // second time.
  EXPECT_EQ(screensUntilSettled(), (Path{"StartTutorial", "LumenquillIntro", "sactum"}));
}

TEST_F(ScreenFlowTest, OddStoredValuesOpenAWorkingScreenWithOneErrorLine) {
  struct Case {
    const char* key;
    int number;
    const char* text;
    std::string_view settlesOn;
    const char* shown;  // an object the settled screen shows
  };
  // A null text marks a case that stores a number; in the text cases the 0 is not used.
  for (const Case& c : {Case{"savedScene", 0, "Sanct", "Sanctum", "NormalSelection"},
                        Case{"savedScene", 0, "LumenquillIntro", "Sanctum", "NormalSelection"},
                        Case{"firstLoad", 2, nullptr, "Sanctum", "NormalSelection"},
                        Case{"gameStage", 7, nullptr, "Sanctum", "NormalSelection"}}) {
    store.deleteAll();
    // Both numbers start out valid and the case then spoils one value, so the single error can be
    // traced to it.
    store.setInt("firstLoad", 1);
    store.setInt("gameStage", 1);
    if (c.text) {
      store.setText(c.key, c.text);
    } else {
      store.setInt(c.key, c.number);
    }
    start(names::kOpening);
    game->log().expectErrors(1);
    screensUntilSettled();
    EXPECT_EQ(rt().currentScreen(), c.settlesOn) << c.key;
    EXPECT_TRUE(game->get(c.shown).shownInHierarchy()) << c.key;
    // An exact count also catches a line that is repeated at every step or by a second reader of
    // the same value.
    EXPECT_EQ(game->log().errors().size(), 1u) << c.key;
    game.reset();
  }
}

TEST_F(ScreenFlowTest, TheIntroGoesOnAtATap) {
  store.setInt("firstLoad", 1);
  store.setText("savedScene", "journey");
  start("LumenquillIntro");
  ASSERT_TRUE(tapNamed("SkipIntro"));
  // One step is enough after the tap, so the change can't come from the intro running out by
  // itself.
  game->step();
  EXPECT_EQ(rt().currentScreen(), "journey");
}

// The opening and the intro read as one title: a tap or a key on either goes on at once
// (the arrows and Tab only move between controls), and a skipped opening still makes its
// first-launch choice.
TEST_F(ScreenFlowTest, TheTitleGoesOnAtATapOrAKey) {
  struct Case {
    const char* name;
    int firstLoad;
    const char* screen;
    bool byKey;
    // Tapped cases leave this empty, since it is read only when byKey is set.
    KeyEvent::Key key;
    const char* then;
  };
  const Case cases[] = {
      {"opening, tapped, first launch", 0, "Opening", false, {}, "StartTutorial"},
      {"opening, tapped, later launch", 1, "Opening", false, {}, "LumenquillIntro"},
      {"opening, a letter", 1, "Opening", true, KeyEvent::Key::Letter, "LumenquillIntro"},
      {"intro, Enter", 1, "LumenquillIntro", true, KeyEvent::Key::Enter, "journey"},
      {"intro, Space", 1, "LumenquillIntro", true, KeyEvent::Key::Space, "journey"},
  };
  for (const Case& c : cases) {
    store.deleteAll();
    store.setInt("firstLoad", c.firstLoad);
    store.setText("savedScene", "journey");
    start(c.screen);
    if (c.byKey) {
      game->key({c.key, 'Q', false});
    } else {
      ASSERT_TRUE(tapNamed(std::string(c.screen) == "Opening" ? "SkipOpening" : "SkipIntro"))
          << c.name;
    }
    game->step(2);
    EXPECT_EQ(rt().currentScreen(), c.then) << c.name;
    // Only the first case starts at 0, so it is the one that proves a skipped opening still stores
    // the launch; the others check that 1 is left alone.
    EXPECT_EQ(store.getInt("firstLoad"), 1) << c.name;
    game.reset();
  }
  // Moving between controls is not a skip.
  store.setInt("firstLoad", 1);
  start("LumenquillIntro");
  game->key({KeyEvent::Key::Tab, 0, false});
  // Two steps were enough for every skip above, so still being on the intro means that Tab was
  // ignored and not just slow.
  game->step(2);
  EXPECT_EQ(rt().currentScreen(), "LumenquillIntro");
}

// The loaders on a screen of their own, bound as an authored control would bind them.
class LoaderTest : public lq::testing::HeadlessTest {
 protected:
  // The target screens are empty because the tests look only at the current screen's name. The
  // loader belongs to the running game, so the pointer is stale after game.reset() and this has to
  // run again before it is used.
  void startWithLoader() {
    startWith(
        {{"here", [this](ScreenObject& r) { loader = &r.addComponent<dynamicSceneLoader>(); }},
         {"StartTutorial", [](ScreenObject&) {}},
         {"lumenquillintro", [](ScreenObject&) {}},
         {"dawn", [](ScreenObject&) {}}});
  }
  dynamicSceneLoader* loader = nullptr;
};

TEST_F(LoaderTest, TheStartingLoaderWaitsThenOpensTheTutorialOrTheIntro) {
  for (auto [saved, want] : {std::pair{"", "StartTutorial"},
                             {"StartTutorial", "StartTutorial"},
                             {"dawn", "lumenquillintro"}}) {
    startWithLoader();
    game->prefs().setText("savedScene", saved);
    loader->startingScene();
    // The two steps bracket the wait: nothing has happened at 0.4 s and the new screen is up by
    // 0.6 s.
    game->stepSeconds(0.4f);
    EXPECT_EQ(rt().currentScreen(), "here");
    game->stepSeconds(0.2f);
    EXPECT_EQ(rt().currentScreen(), want) << saved;
    // With nothing saved the line ends after its last space. Taking the last entry also means that
    // no other info line may follow it.
    EXPECT_EQ(game->log().infos().back(), std::string("the scene to load ") + saved);
    game.reset();
  }
}

TEST_F(LoaderTest, SectionOperationsOnlyStore) {
  startWithLoader();
  loader->changeToJourney();
  EXPECT_EQ(game->prefs().getText("savedScene"), "journey");
  loader->changeToSanctum();
  EXPECT_EQ(game->prefs().getText("savedScene"), "sactum");
  loader->changeToDawn();
  // A full second is longer than the starting loader's wait, so a load begun by one of the three
  // calls would have left "here" by now.
  game->step(60);
  EXPECT_EQ(game->prefs().getText("savedScene"), "dawn");
  EXPECT_EQ(rt().currentScreen(), "here");
}

TEST_F(LoaderTest, SceneLoaderWaitsItsTimeAndItsListSaysWhenAnIndexIsOutside) {
  SceneLoader* l = nullptr;
  startWith({{"here", [&](ScreenObject& r) { l = &r.addComponent<SceneLoader>(); }},
             {"dawn", [](ScreenObject&) {}}});
  l->paths = {"dawn"};
  // The list has one path, so 0 is its only index and 1 lies just past the end.
  l->i = 1;
  game->log().expectErrors(1);
  l->loading();
  game->step();
  EXPECT_EQ(rt().currentScreen(), "here");
  EXPECT_EQ(game->log().errors().size(), 1u);
  // The failed call must leave the loader usable. The same object now loads by name, after a wait
  // between 2.9 and 3.1 s.
  l->LoadScene("dawn");
  game->stepSeconds(2.9f);
  EXPECT_EQ(rt().currentScreen(), "here");
  game->stepSeconds(0.2f);
  EXPECT_EQ(rt().currentScreen(), "dawn");
}

}  // namespace
}  // namespace lq::menus
