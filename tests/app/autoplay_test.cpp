#include "app/autoplay.h"

#include <gtest/gtest.h>

#include "app/game_fixture.h"
#include "app/path_autoplay.h"
#include "platform/widgets.h"
#include "progress/chapters.h"
#include "progress/pref_keys.h"

namespace lq::app {
namespace {

namespace names = screens::names;

class AutoplayTest : public testing::GameTest {
 protected:
  // The bot plays only open chapters, as a player would.
  AutoplayTest() { unlockAll(); }
  void unlockAll() {
    for (const Chapter& c : kChapters) store.setText(c.lockKey, "unlocked");
  }
  // Steps frames until the bot stops; false when it never did.
  bool runBot(Autoplay& bot, int frames = 20000) {
    for (int i = 0; i < frames; ++i) {
      game->step();
      if (bot.afterFrame() != AutoplayStatus::Running) return true;
    }
    return false;
  }
};

struct Level {
  const char* chapter;
  int level;
  std::string_view levelKey;
};

class AutoplaySolves : public AutoplayTest, public ::testing::WithParamInterface<Level> {};

TEST_P(AutoplaySolves, TheLevelFromItsListAndComesBack) {
  const Level& p = GetParam();
  start(names::kHub);
  Autoplay bot(rt(), {p.chapter, p.level});
  ASSERT_TRUE(runBot(bot));
  ASSERT_EQ(bot.status(), AutoplayStatus::Done) << bot.failure();
  EXPECT_EQ(rt().currentScreen(), names::chapterScreen(p.chapter));
  EXPECT_EQ(store.getText(p.levelKey).substr(0, 1), "1");
  EXPECT_EQ(
      store.getInt(keys::kCoins),
      testing::shipped().find(p.chapter)->levels[static_cast<std::size_t>(p.level - 1)].rewards);
  EXPECT_GT(bot.keyPresses(), 0);
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, AutoplaySolves,
                         ::testing::Values(Level{"mind", 1, keys::kMindLevel},
                                           Level{"begin", 1, keys::kBeginLevel}));

// Every chapter the game ships, at both ends: the first level of a fresh chapter and the
// last one once all before it are done (the hardest board and the last button of the grid).
struct ChapterEnd {
  std::string_view chapter;
  bool last;
};

std::vector<ChapterEnd> everyChapterEnd() {
  std::vector<ChapterEnd> out;
  for (const content::Chapter& c : testing::shipped().chapters) {
    out.push_back({c.theme, false});
    out.push_back({c.theme, true});
  }
  return out;
}

class EveryChapter : public AutoplayTest, public ::testing::WithParamInterface<ChapterEnd> {};

TEST_P(EveryChapter, SolvesItsFirstAndLastLevel) {
  const auto& [key, last] = GetParam();
  const lq::Chapter* chapter = findChapter(key);
  ASSERT_NE(chapter, nullptr);
  const content::Chapter* levels = testing::shipped().find(key);
  ASSERT_NE(levels, nullptr);
  ASSERT_EQ(static_cast<int>(levels->levels.size()), chapter->length);
  const int level = last ? chapter->length : 1;
  // Open the chapter, as a player who reached it would have it.
  store.setText(chapter->lockKey, "unlocked");
  if (last)
    store.setText(chapter->levelKey, std::string(static_cast<std::size_t>(level - 1), '1') + "0");
  start(names::kHub);
  Autoplay bot(rt(), {std::string(key), level});
  ASSERT_TRUE(runBot(bot));
  ASSERT_EQ(bot.status(), AutoplayStatus::Done) << bot.failure();
  // A first solve writes the solve's default string, which need not be the chapter's length;
  // places past its end count as not done.
  std::string done = store.getText(chapter->levelKey);
  done.resize(static_cast<std::size_t>(chapter->length), '0');
  EXPECT_EQ(done, std::string(static_cast<std::size_t>(level), '1') +
                      std::string(static_cast<std::size_t>(chapter->length - level), '0'));
  EXPECT_EQ(store.getInt(keys::kCoins),
            levels->levels[static_cast<std::size_t>(level - 1)].rewards);
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryChapter, ::testing::ValuesIn(everyChapterEnd()),
                         [](const ::testing::TestParamInfo<ChapterEnd>& info) {
                           return std::string(info.param.chapter) +
                                  (info.param.last ? "Last" : "First");
                         });

TEST_F(AutoplayTest, PlaysTheNextLevelAfterEarlierOnes) {
  store.setText(keys::kMindLevel, "11" + std::string(48, '0'));
  start(names::kHub);
  Autoplay bot(rt(), {"mind", 3});
  ASSERT_TRUE(runBot(bot));
  ASSERT_EQ(bot.status(), AutoplayStatus::Done) << bot.failure();
  EXPECT_EQ(store.getText(keys::kMindLevel).substr(0, 4), "1110");
}

TEST_F(AutoplayTest, SaysWhyALevelCannotBePlayed) {
  struct Case {
    AutoplayTarget target;
    std::string mindLevel;
    std::string reason;
    std::string mindLock = "unlocked";
  };
  const std::vector<Case> cases = {
      {{"mind", 1}, "", "mind:1: the chapter is locked (\"mindlock\" is \"\")", ""},
      {{"mind", 1}, "", "mind:1: the chapter is locked (\"mindlock\" is \"locked\")", "locked"},
      {{"nowhere", 1}, "", "nowhere:1: the game has no chapter screen \"nowhereChapter\""},
      {{"mind", 51}, "", "mind:51: \"mindChapter\" has no level button \"Level_51\""},
      {{"mind", 3}, "", "mind:3: the level is not open yet: levels open in order"},
      {{"mind", 1}, "1" + std::string(49, '0'), "mind:1: the level is completed already"},
  };
  for (const auto& c : cases) {
    store.deleteAll();
    unlockAll();
    store.setText(keys::kMindLock, c.mindLock);
    if (!c.mindLevel.empty()) store.setText(keys::kMindLevel, c.mindLevel);
    start(names::kHub);
    Autoplay bot(rt(), c.target);
    ASSERT_TRUE(runBot(bot, 100)) << c.reason;
    EXPECT_EQ(bot.status(), AutoplayStatus::Failed);
    EXPECT_EQ(bot.failure().substr(0, c.reason.size()), c.reason) << bot.failure();
    game.reset();
  }
}

// A chapter screen whose level button leads nowhere, and one whose button lies under a
// picture: the bot gives up within its bound and names the cause.
TEST_F(AutoplayTest, GivesUpWithinItsBoundAndNamesTheCause) {
  auto chapter = [](bool covered) {
    return [covered](ScreenObject& root) {
      auto& level = root.addChild("Level_1");
      level.rect = {0, 0, 80, 80};
      level.addComponent<Image>("circle");
      level.addComponent<Button>();
      if (covered) {
        auto& cover = root.addChild("Cover");
        cover.rect = {0, 0, 200, 200};
        cover.addComponent<Image>("panel");
      }
    };
  };
  const std::vector<std::pair<bool, std::string>> cases = {
      {false, "mind:1: waiting for the puzzle screen took more than 120 frames"},
      {true,
       "mind:1: launching the level took more than 120 frames: \"Level_1\" is covered by "
       "\"Cover\""},
  };
  for (const auto& [covered, reason] : cases) {
    startWith({{"Start", [](ScreenObject&) {}}, {"mindChapter", chapter(covered)}}, &store);
    AutoplayLimits limits;
    limits.framesPerStage = 120;
    Autoplay bot(rt(), {"mind", 1}, limits);
    ASSERT_TRUE(runBot(bot, 400));
    EXPECT_EQ(bot.failure(), reason);
    game.reset();
  }
}

TEST_F(AutoplayTest, HoldsStillAtTheAskedMoment) {
  start(names::kHub);
  AutoplayLimits limits;
  limits.holdAt = ShotMoment::Typing;
  limits.holdFrames = 40;
  Autoplay bot(rt(), {"mind", 1}, limits);
  int heldAt = -1;
  int firstFilled = -1;
  for (int i = 0; i < 5000 && bot.status() == AutoplayStatus::Running; ++i) {
    game->step();
    bot.afterFrame();
    if (firstFilled < 0 && rt().currentScreen() == names::kPuzzle) {
      for (auto* f : board().liveFields()) {
        if (f->editable() && !f->text().empty()) firstFilled = i;
      }
    }
    if (bot.heldNow() == ShotMoment::Typing) {
      heldAt = i;
      // Still: one letter typed, its fields filled, the rest empty.
      ASSERT_NE(emptyField(), nullptr);
    }
  }
  ASSERT_EQ(bot.status(), AutoplayStatus::Done) << bot.failure();
  ASSERT_GE(firstFilled, 0);
  EXPECT_EQ(heldAt - firstFilled, 40);
}

// A new player's road from the opening screen, by taps only: the first-time hub, the dawn
// path's unlocks, a level of begin and of dawn, the journey's refusal.
TEST_F(AutoplayTest, ThePathBotTakesANewPlayersRoadThroughTheUnlockScreens) {
  store.deleteAll();
  start(names::kOpening);
  PathAutoplay bot(rt());
  int frames = 0;
  while (bot.afterFrame() == AutoplayStatus::Running && frames++ < 40000) game->step();
  ASSERT_EQ(bot.status(), AutoplayStatus::Done) << bot.failure();
  EXPECT_EQ(bot.done(),
            (std::vector<std::string>{"unlocked begin", "played begin:1", "unlocked dawn",
                                      "played dawn:1", "mind refused: not enough quotes yet"}));
  EXPECT_EQ(store.getText(keys::kBeginLock), "unlocked");
  EXPECT_EQ(store.getText(keys::kDawnLock), "unlocked");
  EXPECT_EQ(store.getText(keys::kMindLock), "");
  EXPECT_EQ(store.getText(keys::kBeginLevel).substr(0, 2), "10");
  EXPECT_EQ(store.getText(keys::kDawnLevel).substr(0, 2), "10");
  EXPECT_EQ(store.getText(keys::kSavedScene), "journey");
  EXPECT_EQ(store.getInt(keys::kGameStage), 1);
}

}  // namespace
}  // namespace lq::app
