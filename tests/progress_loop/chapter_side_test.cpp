/*
 * Checks the smaller components around a chapter: the completion screen, the marker rows, the new
 * and replay markers, the chapter icons and the button that leaves a level. Each test describes a
 * tiny screen in a function given to startWith, which adds the component and points its fields at
 * plain objects; the test then looks those objects up by name. Stored progress has to be in place
 * before the screen opens, because the component draws from it at the start.
 */
#include <gtest/gtest.h>

#include "platform/widgets.h"
#include "progress/completion_screen.h"
#include "progress/level_icons.h"
#include "progress/level_markers.h"
#include "progress/pref_keys.h"
#include "support/headless_fixture.h"

namespace lq::progress {
namespace {

using testing::HeadlessTest;

// Ones for the first n levels, zeros for the rest. n must not exceed length, or the second count
// turns negative and the cast makes it huge.
std::string firstDone(int n, int length) {
  return std::string(static_cast<std::size_t>(n), '1') +
         std::string(static_cast<std::size_t>(length - n), '0');
}

struct FaceCase {
  const char* name;
  std::string_view key;
  std::string stored;  // empty: nothing stored
  ChapterFace face;
};

// Serves both kinds of test: those written with TEST_P get a case, those with TEST_F call open
// themselves and must not ask for a parameter.
class CompletionScreen : public HeadlessTest, public ::testing::WithParamInterface<FaceCase> {
 protected:
  void open(std::string_view key) {
    // The store is handed over by address, so the test can fill it beforehand and read what the
    // screen wrote afterwards.
    startWith({{"chapter",
                [this, key](ScreenObject& root) {
                  auto& d = root.addChild("Completion").addComponent<doneQuoteLevel>();
                  d.categoryPrefs = std::string(key);
                  d.originalScreen = &root.addChild("Original");
                  d.bottomButton = &root.addChild("Bottom");
                  d.bookButton = &root.addChild("Book");
                  d.levelScreen = &root.addChild("Title").addComponent<TextLabel>("Mind");
                  // The authored text; the open face has to leave it as it is, and the completed
                  // face replaces it with discoverWriting.
                  d.discover = &root.addChild("Line").addComponent<TextLabel>("keep going");
                  d.levelWriting = "Mind complete";
                  d.discoverWriting = "every quote found";
                  done = &d;
                }}},
              &store);
  }
  bool shown(std::string_view n) { return game->get(n).shownSelf(); }
  MemoryPrefs store;
  doneQuoteLevel* done = nullptr;
};

// The two faces are opposites: the original screen and the bottom button belong to the open one,
// the book button to the completed one.
TEST_P(CompletionScreen, ShowsTheFaceOfTheStoredProgress) {
  const auto& c = GetParam();
  // A case without stored text leaves the key missing, as on a fresh store, and does not write an
  // empty string.
  if (!c.stored.empty()) store.setText(c.key, c.stored);
  open(c.key);
  const bool completed = c.face == ChapterFace::Completed;
  EXPECT_EQ(shown("Original"), !completed);
  EXPECT_EQ(shown("Bottom"), !completed);
  EXPECT_EQ(shown("Book"), completed);
  EXPECT_EQ(game->find<TextLabel>("Title")->text, completed ? "Mind complete" : "Mind");
  EXPECT_EQ(game->find<TextLabel>("Line")->text, completed ? "every quote found" : "keep going");
}

// Most chapters come as a pair around the limit, such as 17 and 18 of 18 or 99 and 100 of 100, so
// a wrong chapter length fails on one side.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompletionScreen,
    ::testing::Values(
        FaceCase{"mind49", keys::kMindLevel, firstDone(49, 50), ChapterFace::Open},
        FaceCase{"mind50", keys::kMindLevel, firstDone(50, 50), ChapterFace::Completed},
        // As the solve writes it on a fresh store: 50 characters for a 6-level chapter.
        FaceCase{"beginSolvedLong", keys::kBeginLevel, firstDone(6, 50), ChapterFace::Completed},
        FaceCase{"freshResolve", keys::kResolveLevel, "", ChapterFace::Open},
        // Chapters the screen was not first made for count their own length.
        FaceCase{"freshSpirit", keys::kSpiritLevel, "", ChapterFace::Open},
        FaceCase{"dawn17", keys::kDawnLevel, firstDone(17, 18), ChapterFace::Open},
        FaceCase{"dawn18", keys::kDawnLevel, firstDone(18, 18), ChapterFace::Completed},
        FaceCase{"iqra99", keys::kIqraLevel, firstDone(99, 100), ChapterFace::Open},
        FaceCase{"iqra100", keys::kIqraLevel, firstDone(100, 100), ChapterFace::Completed}),
    [](const auto& info) { return info.param.name; });

TEST_F(CompletionScreen, AKeyOfNoChapterShowsTheOpenFaceAndSaysSo) {
  // The key does exist in the store, so the error comes from its matching no chapter and not from
  // missing data.
  store.setText("mindLevel", "");
  open("mindLevel");  // the wrong case: no chapter's key
  game->log().expectErrors(1);
  EXPECT_EQ(game->log().errors().size(), 1u);
  EXPECT_TRUE(shown("Original"));
  EXPECT_TRUE(shown("Bottom"));
  EXPECT_FALSE(shown("Book"));
}

struct StageCase {
  std::string_view key;
  float stored;
  float after;
};

// The stage moves by 0.1 only when it stands at the finished chapter's own number, 1 for begin and
// 2 for rise. Rise at 1.0 and begin at 0.5 therefore stay where they are.
TEST_F(CompletionScreen, TheCompletedDawnPathScreensStepTheDawnStage) {
  for (const StageCase c :
       {StageCase{keys::kBeginLevel, 1.0f, 1.1f}, StageCase{keys::kRiseLevel, 2.0f, 2.1f},
        StageCase{keys::kRiseLevel, 1.0f, 1.0f}, StageCase{keys::kBeginLevel, 0.5f, 0.5f}}) {
    // The game still uses the store, so it goes before the store is emptied for the next case.
    game.reset();
    store.deleteAll();
    store.setFloat(keys::kDawnStage, c.stored);
    // More ones than either chapter has levels, which counts as completed for both.
    store.setText(c.key, std::string(50, '1'));
    open(c.key);
    EXPECT_FLOAT_EQ(store.getFloat(keys::kDawnStage), c.after) << c.key << " " << c.stored;
  }
}

TEST_F(CompletionScreen, AnOpenFaceLeavesTheDawnStage) {
  // The very stage that a completed begin would step, so only the open face can explain that it
  // stays.
  store.setFloat(keys::kDawnStage, 1.0f);
  open(keys::kBeginLevel);
  EXPECT_FLOAT_EQ(store.getFloat(keys::kDawnStage), 1.0f);
}

TEST_F(HeadlessTest, FinishLevelLoadsTheNamedScreen) {
  startWith({{"puzzle",
              [](ScreenObject& root) {
                auto& back = root.addChild("Back");
                back.rect = {0, 0, 80, 40};
                back.addComponent<Image>();
                auto& b = back.addComponent<Button>();
                auto& f = back.addComponent<finishLevel>();
                // Holding the component by reference is fine, as it sits on the same object as the
                // button that keeps the callback.
                b.onClick.add([&f] { f.finishLevelLoad("mind"); });
              }},
             {"mind", [](ScreenObject& root) { root.addChild("MindRoot"); }}});
  ASSERT_TRUE(game->tap("Back"));
  // The new screen is looked for only after a step, since the tap merely asks for it.
  game->step();
  EXPECT_EQ(rt().currentScreen(), "mind");
}

class MarkerRowTest : public HeadlessTest {
 protected:
  // Builds the number of markers asked for, but always six pages and five swipes. Swipe k and info
  // k belong together: the tests expect exactly one of the two to be shown.
  void open(std::string key, int markers) {
    startWith({{"chapter",
                [this, key, markers](ScreenObject& root) {
                  auto& d = root.addChild("Row").addComponent<buttonDesign>();
                  d.categoryPrefs = key;
                  for (int i = 0; i < markers; ++i) {
                    d.buttons.push_back(&root.addChild("Marker" + std::to_string(i)));
                    d.buttonImage.push_back(&root.addChild("MarkerImage" + std::to_string(i)));
                  }
                  for (int k = 0; k < 6; ++k) {
                    d.pageButtons.push_back(&root.addChild("Page" + std::to_string(k)));
                  }
                  for (int k = 0; k < 5; ++k) {
                    d.swipe.push_back(&root.addChild("Swipe" + std::to_string(k)));
                    auto& info = root.addChild("Info" + std::to_string(k));
                    // Starts hidden, so an info found shown was switched on by the row.
                    info.setShown(false);
                    d.swipePageInfo.push_back(&info);
                  }
                }}},
              &store);
  }
  bool shown(const std::string& n) { return game->get(n).shownSelf(); }
  MemoryPrefs store;
};

TEST_F(MarkerRowTest, SeventeenMindLevelsOpenTwoPages) {
  store.setText(keys::kMindLevel, firstDone(17, 50));
  open(std::string(keys::kMindLevel), 50);
  for (int i = 0; i < 50; ++i) {
    // Level i has marker i, so 17 levels done show markers 0 to 16, and each image follows its
    // marker.
    EXPECT_EQ(shown("Marker" + std::to_string(i)), i < 17) << i;
    EXPECT_EQ(shown("MarkerImage" + std::to_string(i)), i < 17) << i;
  }
  EXPECT_TRUE(shown("Page0"));
  EXPECT_TRUE(shown("Page1"));
  EXPECT_FALSE(shown("Page2"));
  EXPECT_TRUE(shown("Swipe0"));
  // The second page is open, but the swipe leading on from it is not, so its info is shown
  // instead.
  EXPECT_FALSE(shown("Swipe1"));
  EXPECT_FALSE(shown("Info0"));
  for (int k = 1; k < 5; ++k) EXPECT_TRUE(shown("Info" + std::to_string(k))) << k;
}

// Not every level has to be done: 45 of 50 already open the last page and all swipes.
TEST_F(MarkerRowTest, FortyFiveOpenEveryPage) {
  store.setText(keys::kResolveLevel, firstDone(45, 50));
  open(std::string(keys::kResolveLevel), 50);
  for (int k = 0; k < 6; ++k) EXPECT_TRUE(shown("Page" + std::to_string(k))) << k;
  for (int k = 0; k < 5; ++k) {
    EXPECT_TRUE(shown("Swipe" + std::to_string(k))) << k;
    EXPECT_FALSE(shown("Info" + std::to_string(k))) << k;
  }
}

TEST_F(MarkerRowTest, TheDawnLayoutKeepsWhatEarlierMarkersClosed) {
  // Seven done of twelve: the first markers close every page, the sixth opens page 2, and
  // the pages the dawn layout leaves alone stay closed.
  store.setText(keys::kRiseLevel, firstDone(7, 12));
  open(std::string(keys::kRiseLevel), 12);
  EXPECT_TRUE(shown("Page0"));
  EXPECT_TRUE(shown("Page1"));
  EXPECT_FALSE(shown("Page2"));
  EXPECT_TRUE(shown("Swipe0"));
  EXPECT_FALSE(shown("Swipe1"));
  EXPECT_FALSE(shown("Info0"));
  // Closed by the first markers and not touched again, so the info stays up in place of the swipe.
  EXPECT_TRUE(shown("Info1"));
}

TEST_F(MarkerRowTest, TheOlderMarkerRowReadsItsOwnKeys) {
  // The two keys differ only in case and hold different progress. Marker 1 is hidden only if "101"
  // was read; the other key would show all three.
  store.setText("beginLevel", "101");
  store.setText(keys::kBeginLevel, "111");
  startWith({{"chapter",
              [](ScreenObject& root) {
                auto& d = root.addChild("Row").addComponent<beginButtonSetting>();
                d.categoryPrefs = "beginLevel";
                for (int i = 0; i < 3; ++i) {
                  d.buttons.push_back(&root.addChild("M" + std::to_string(i)));
                  d.buttonImage.push_back(&root.addChild("I" + std::to_string(i)));
                }
              }}},
            &store);
  EXPECT_TRUE(game->get("M0").shownSelf());
  EXPECT_FALSE(game->get("M1").shownSelf());
  EXPECT_TRUE(game->get("I2").shownSelf());
}

TEST_F(HeadlessTest, NewMarkersTurnToReplayOnceACompletedListWasCreated) {
  // Used for two screens, so the same layout can be compared before and after the completed list
  // was created.
  auto gui = [](ScreenObject& root) {
    auto& g = root.addChild("Gui").addComponent<LevelButtonGui>();
    for (int i = 0; i < 2; ++i) {
      g.buttonNew.push_back(&root.addChild("New" + std::to_string(i)));
      g.buttonReplay.push_back(&root.addChild("Replay" + std::to_string(i)));
    }
  };
  startWith(
      {{"first", gui},
       {"marked", [](ScreenObject& root) { root.addChild("C").addComponent<completedList>(); }},
       {"second", gui}});
  EXPECT_TRUE(game->get("New1").shownSelf());
  EXPECT_FALSE(game->get("Replay1").shownSelf());
  EXPECT_TRUE(game->log().contains("is zero"));
  // Creating the list component is all it takes. The value is kept with the runtime and not with
  // the screen, so it is still there when "second" loads.
  rt().loadScreen("marked");
  game->step();
  EXPECT_EQ(completedList::mind_1(rt()), 1);
  // On the first visit the value was not yet set. The message appears only on the second visit
  // below, which finds it at 1.
  EXPECT_FALSE(game->log().contains("input is 1"));
  rt().loadScreen("second");
  game->step();
  EXPECT_FALSE(game->get("New1").shownSelf());
  EXPECT_TRUE(game->get("Replay1").shownSelf());
  EXPECT_TRUE(game->get("New0").shownSelf()) << "only element 1 of each row is used";
  EXPECT_TRUE(game->log().contains("first stage completed"));
  rt().loadScreen("marked");
  game->step();
  EXPECT_TRUE(game->log().contains("input is 1"));
}

TEST_F(HeadlessTest, ChapterIconsPlayTheirTransitionAndGroupsHide) {
  startWith({{"journey", [](ScreenObject& root) {
                auto& p = root.addChild("Icons").addComponent<buttonLevelPressed>();
                // Only some groups and the mind icon are filled in; the rest stays unset, so the
                // calls below also have to cope with missing entries.
                p.mindObjects = {&root.addChild("m0"), &root.addChild("m1")};
                p.meterObjects = {&root.addChild("meter0")};
                p.BGImageBlack = {&root.addChild("bg0")};
                auto& mind = root.addChild("MindIcon");
                mind.addComponent<Animator>();
                p.mindIcon = &mind;
              }}});
  auto* p = game->find<buttonLevelPressed>("Icons");
  p->animationMind();
  p->animationSigns();  // no icon authored: nothing
  EXPECT_TRUE(game->find<Animator>("MindIcon")->wasTriggered("trans"));
  // One call hides the objects of all the groups, not just those of the chapter that was pressed.
  p->setObjectsOff();
  for (const char* n : {"m0", "m1", "meter0", "bg0"}) EXPECT_FALSE(game->get(n).shownSelf()) << n;
}

}  // namespace
}  // namespace lq::progress
