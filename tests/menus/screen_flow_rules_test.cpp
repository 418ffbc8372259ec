/*
 * Feeds stored values straight into the functions that choose a screen or a view, with no game or
 * store running, and compares the answers with tables. A value outside the known ones never fails
 * outright: it gets a usable answer with an odd flag, or an empty optional where a scene name is
 * asked for.
 */
#include <gtest/gtest.h>

#include "menus/screen_flow_rules.h"

namespace lq::menus {
namespace {

TEST(FirstLaunchChoice, TheTutorialOnceThenTheIntroWhateverIsStored) {
  struct Case {
    int firstLoad;
    std::string_view screen;
    bool store, odd;
  };
  // Of these values 0 alone asks for firstLoad to be stored. 2 and -1 open the same intro as 1 and
  // differ only in the odd flag.
  for (const Case& c :
       {Case{0, "StartTutorial", true, false}, Case{1, "LumenquillIntro", false, false},
        Case{2, "LumenquillIntro", false, true}, Case{-1, "LumenquillIntro", false, true}}) {
    const FirstLaunchChoice got = firstLaunchChoice(c.firstLoad);
    EXPECT_EQ(got.screen, c.screen) << c.firstLoad;
    EXPECT_EQ(got.storeFirstLoad, c.store) << c.firstLoad;
    EXPECT_EQ(got.odd, c.odd) << c.firstLoad;
  }
}

TEST(StartingScene, NoSectionOrTheTutorialOpensTheTutorialAnySectionTheIntro) {
  // Even "Nowhere" leads to the intro, because the starting choice tells only empty text and
  // StartTutorial apart from the rest.
  for (auto [saved, want] : {std::pair{"", "StartTutorial"},
                             {"StartTutorial", "StartTutorial"},
                             {"dawn", "lumenquillintro"},
                             {"journey", "lumenquillintro"},
                             {"sactum", "lumenquillintro"},
                             {"Nowhere", "lumenquillintro"}}) {
    EXPECT_EQ(startingSceneFor(saved), want) << saved;
  }
}

TEST(ReturnScene, TheSavedSectionAsStoredTheHubForNoneAndNothingForAName) {
  for (auto [saved, want] : {std::pair{"", "Sanctum"},
                             {"dawn", "dawn"},
                             {"journey", "journey"},
                             {"sactum", "sactum"},
                             {"Sanctum", "Sanctum"},
                             {"StartTutorial", "StartTutorial"}}) {
    // Reading an empty optional is undefined, so the assertion has to stop the test before the
    // next line.
    ASSERT_TRUE(returnSceneFor(saved).has_value()) << saved;
    EXPECT_EQ(*returnSceneFor(saved), want);
  }
  // Names no section operation stores: a typo, the intro (it would load itself again),
  // another case.
  for (const char* odd : {"Sanct", "LumenquillIntro", "lumenquillintro", "Dawn", " dawn"}) {
    EXPECT_FALSE(returnSceneFor(odd).has_value()) << odd;
  }
}

TEST(HubStage, ZeroIsTheFirstTimeViewEverythingElseTheNormalView) {
  EXPECT_TRUE(hubStageFor(0).firstTimeView);
  EXPECT_FALSE(hubStageFor(0).odd);
  EXPECT_FALSE(hubStageFor(1).firstTimeView);
  EXPECT_FALSE(hubStageFor(1).odd);
  for (int odd : {2, -1, 99}) {
    EXPECT_FALSE(hubStageFor(odd).firstTimeView) << odd;
    EXPECT_TRUE(hubStageFor(odd).odd) << odd;
  }
}

}  // namespace
}  // namespace lq::menus
