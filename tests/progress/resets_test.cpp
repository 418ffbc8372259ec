/*
 * Checks what the reset functions store, in which order, and what they leave alone. The order
 * tests compare the writes recorded by a store with lists built by levelResetWrites and
 * fullResetWrites, the second of which contains the first. The parameterised suites do the same
 * for single chapters and for the shortcuts, while the state tests read values back from a store
 * that was played on. Recorded writes pile up, so a test that seeds values and then compares
 * writes empties the record in between.
 */
#include "progress/resets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/memory_prefs.h"
#include "platform/tr.h"
#include "progress/language_setting.h"
#include "progress/level_string.h"
#include "progress/pref_keys.h"
#include "progress/recording_prefs.h"
#include "store/recording_log.h"

namespace lq::resets {
namespace {

using lq::testing::RecordingLog;
using lq::testing::RecordingPrefs;
using lq::testing::Write;

// A level string with nothing done. The count must not be negative, because the cast would turn it
// into a huge size.
std::string zeros(int n) {
  return std::string(static_cast<std::size_t>(n), '0');
}
// The type of the argument picks the overload and with it the type of the expected value: 0
// expects an integer write, 0.0f a float one.
Write w(const char* key, std::int32_t v) {
  return {key, v};
}
Write w(const char* key, float v) {
  return {key, v};
}
// String literals such as "locked" land here, since a pointer converts to neither number type.
Write w(const char* key, std::string v) {
  return {key, std::move(v)};
}

// The vectors are compared place by place, so this order is part of the expectation and not just
// the set of keys. Lengths follow the chapter: 18 for dawn, 100 for iqra and world, 50 for the
// other level strings. Begin and rise appear only with their saves, of 6 and 12 characters; their
// level strings and locks are not among the writes.
std::vector<Write> levelResetWrites() {
  return {
      w("mindlevel", zeros(50)),
      w("signslevel", zeros(50)),
      w("resolvelevel", zeros(50)),
      w("bondslevel", zeros(50)),
      w("spiritlevel", zeros(50)),
      w("dawnlevel", zeros(18)),
      w("mementolevel", zeros(50)),
      w("beyondlevel", zeros(50)),
      w("strangerlevel", zeros(50)),
      w("iqralevel", zeros(100)),
      w("worldlevel", zeros(100)),
      w("dawnSaves", zeros(18)),
      w("mindSaves", zeros(50)),
      w("resolveSaves", zeros(50)),
      w("bondsSaves", zeros(50)),
      w("spiritSaves", zeros(50)),
      w("signsSaves", zeros(50)),
      w("beginSaves", zeros(6)),
      w("riseSaves", zeros(12)),
      w("iqraSaves", zeros(100)),
      w("mementoSaves", zeros(50)),
      w("worldSaves", zeros(100)),
      w("strangerSaves", zeros(50)),
      w("beyondSaves", zeros(50)),
      w("mindlock", "locked"),
      w("resolvelock", "locked"),
      w("spiritlock", "locked"),
      w("bondslock", "locked"),
      w("signslock", "locked"),
      w("dawnlock", "locked"),
      w("iqralock", "locked"),
      w("mementolock", "locked"),
      w("strangerlock", "locked"),
      w("worldlock", "locked"),
      w("beyondlock", "locked"),
      w("playerlevel", 0),
      w("xp", 0),
      w("darkMode", 0),
      w("ShowFieldsUnder", 0),
  };
}

// Four keys (playerlevel, xp, darkMode and ShowFieldsUnder) stand here and again in the level
// list, so the full reset must write each of them twice. That makes 20 writes of its own, 39 from
// the level list and 8 reward flags: 67 in all.
std::vector<Write> fullResetWrites() {
  std::vector<Write> out = {
      w("wheelLevelDivision", 0),
      w("coins", 200),
      w("Muted", 0),
      w("FxMuted", 0),
      w("generalPops", 0.0f),
      w("RateUsLoginCount", 0),
      w("turnsTillAds", 0),
      w("screenNumberLocation", 1),
      w("savedScene", "StartTutorial"),
      w("trials", 1000),
      w("playerlevel", 0),
      w("xp", 0),
      w("rewardNumber", 0),
      w("DayRef", 1),
      w("Year", 2021),
      w("sizeOfChar", 22),
      w("ShowFieldsUnder", 0),
      w("darkMode", 0),
      w("readingFont", 0),
      w("language", ""),
  };
  // The level block sits between the settings and the reward flags; moving it would break the
  // comparison even with equal final values.
  for (auto& l : levelResetWrites()) out.push_back(l);
  for (const char* key :
       {"levelOneReward", "levelFiveReward", "levelTenReward", "levelFifteenReward",
        "levelTwentyReward", "facebookFollow", "rateApp", "instaFollow"}) {
    // The flags are set to empty text and not deleted, so their keys exist after a full reset.
    out.push_back(w(key, ""));
  }
  return out;
}

// Deleting all keys also leaves an entry in the record, as the create-data-files test expects, so
// a full reset that began to delete would fail here.
TEST(ResetOrderTest, FullResetWritesEveryValueInOrderThenLogs) {
  RecordingPrefs prefs;
  RecordingLog log;
  resetAllData(prefs, log);
  EXPECT_EQ(prefs.writes, fullResetWrites());
  EXPECT_EQ(log.infos, std::vector<std::string>{"resetted data"});
  EXPECT_TRUE(log.errors.empty());
}

// A player who chose Spanish on an English system hears English again after the reset.
TEST(ResetOrderTest, FullResetFollowsTheSystemLanguageAgain) {
  MemoryPrefs prefs;
  RecordingLog log;
  // The system languages are set through a free function and outlast this test, which is why its
  // last line puts the empty list back.
  i18n::setSystemLanguages({"en_GB.UTF-8"});
  progress::chooseLanguageSetting(prefs, Language::Spanish);
  // Without this check the English result below could pass although the choice of Spanish never
  // took effect.
  ASSERT_EQ(i18n::currentLanguage(), Language::Spanish);
  resetAllData(prefs, log);
  // The fallback "unset" tells a stored empty text from a missing key: the reset has to store the
  // empty one.
  EXPECT_EQ(prefs.getText("language", "unset"), "");
  EXPECT_EQ(i18n::currentLanguage(), Language::English);
  i18n::setSystemLanguages({});
}

TEST(ResetOrderTest, LevelResetWritesEveryValueInOrder) {
  RecordingPrefs prefs;
  clearAllLevels(prefs);
  EXPECT_EQ(prefs.writes, levelResetWrites());
}

TEST(ResetOrderTest, CreateDataFilesDeletesThenResets) {
  RecordingPrefs prefs;
  RecordingLog log;
  deleteAndResetALlprefs(prefs, log);
  // The record shows a deletion as one pseudo write with this name and the value 0. It must come
  // first, since deleting after the reset would wipe the fresh values.
  std::vector<Write> expected = {w("<delete all>", 0)};
  for (auto& f : fullResetWrites()) expected.push_back(f);
  EXPECT_EQ(prefs.writes, expected);
}

// The name serves three purposes: it is the key given to findChapterReset, the start of the lock
// key ("mind" gives "mindlock") and the name of the test. The length is that of both strings after
// the reset.
struct ChapterResetCase {
  const char* name;
  void (*reset)(Prefs&);
  const char* levelKey;
  const char* savesKey;
  int length;
};

class ChapterResetTest : public ::testing::TestWithParam<ChapterResetCase> {};

TEST_P(ChapterResetTest, ClearsOnlyTheChaptersTwoStrings) {
  const auto& c = GetParam();
  RecordingPrefs prefs;
  prefs.setText(c.levelKey, std::string(static_cast<std::size_t>(c.length), '1'));
  // One character is enough here: the expected result has the chapter's full length, so a reset
  // that only zeroed what was stored would be caught.
  prefs.setText(c.savesKey, "1");
  prefs.setText(std::string(c.name) + "lock", "unlocked");
  prefs.setInt(keys::kPlayerLevel, 4);
  // Forgets the four seeding writes but keeps the stored values, so the comparison below sees the
  // reset alone.
  prefs.writes.clear();
  c.reset(prefs);
  // Exact equality demands the level string first, the saves second and nothing after them.
  EXPECT_EQ(prefs.writes,
            (std::vector<Write>{w(c.levelKey, zeros(c.length)), w(c.savesKey, zeros(c.length))}));
  EXPECT_EQ(prefs.getText(std::string(c.name) + "lock"), "unlocked");
  EXPECT_EQ(prefs.getInt(keys::kPlayerLevel), 4);
  // Compares function addresses, so the lookup has to give the very function that was just run and
  // not one that behaves alike.
  EXPECT_EQ(findChapterReset(c.name), c.reset);
}

// Each name becomes the suffix of a test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Chapters, ChapterResetTest,
    ::testing::Values(
        ChapterResetCase{"dawn", &clearDawnLevels, "dawnlevel", "dawnSaves", 18},
        ChapterResetCase{"mind", &clearMindLevels, "mindlevel", "mindSaves", 50},
        ChapterResetCase{"resolve", &clearResolveLevels, "resolvelevel", "resolveSaves", 50},
        ChapterResetCase{"spirit", &clearSpiritLevels, "spiritlevel", "spiritSaves", 50},
        ChapterResetCase{"bonds", &clearBondsLevels, "bondslevel", "bondsSaves", 50},
        ChapterResetCase{"signs", &clearSignsLevels, "signslevel", "signsSaves", 50}),
    [](const auto& info) { return std::string(info.param.name); });

// A null result means that the chapter has no reset of its own, so callers have to test for it.
// "Mind" shows that the lookup minds case.
TEST(ChapterResetLookupTest, ChaptersWithoutAResetHaveNone) {
  for (const char* key :
       {"begin", "rise", "iqra", "memento", "world", "stranger", "beyond", "Mind", ""}) {
    EXPECT_EQ(findChapterReset(key), nullptr) << key;
  }
}

// The completed count is the number of leading ones expected, and length the size of the whole
// string; completed may equal length but not exceed it.
struct ShortcutCase {
  const char* name;
  void (*add)(Prefs&);
  const char* key;
  int completed;
  int length;
};

class ShortcutTest : public ::testing::TestWithParam<ShortcutCase> {};

TEST_P(ShortcutTest, ReplacesTheWholeString) {
  const auto& c = GetParam();
  RecordingPrefs prefs;
  prefs.setText(c.key, std::string(60, '1'));  // longer and fuller than what is stored
  prefs.writes.clear();
  c.add(prefs);
  // For add10DawnLevel this gives 11 ones and 7 zeros, 18 characters. For add50MindLevel the zeros
  // are empty. As 60 ones were stored, the shortcut must also be able to lower progress.
  const std::string expected =
      std::string(static_cast<std::size_t>(c.completed), '1') + zeros(c.length - c.completed);
  EXPECT_EQ(prefs.writes, std::vector<Write>{w(c.key, expected)});
  EXPECT_EQ(countCompleted(prefs.getText(c.key), c.length), c.completed);
}

// The shortcuts mark every index up to and including 10 or 25: 11 and 26 levels.
INSTANTIATE_TEST_SUITE_P(
    Shortcuts, ShortcutTest,
    ::testing::Values(ShortcutCase{"add10DawnLevel", &add10DawnLevel, "dawnlevel", 11, 18},
                      ShortcutCase{"add10MindLevel", &add10MindLevel, "mindlevel", 11, 50},
                      ShortcutCase{"add25MindLevel", &add25MindLevel, "mindlevel", 26, 50},
                      ShortcutCase{"add50MindLevel", &add50MindLevel, "mindlevel", 50, 50}),
    [](const auto& info) { return std::string(info.param.name); });

// The framework builds a new fixture for each test, so both members start out empty every time.
class ResetStateTest : public ::testing::Test {
 protected:
  RecordingPrefs prefs_;
  RecordingLog log_;
};

// The seeded values all differ from what the reset stores, so a skipped write shows up as the old
// value.
TEST_F(ResetStateTest, FullResetOnAPlayedStore) {
  prefs_.setInt(keys::kCoins, 35);
  prefs_.setText(keys::kMindLevel, std::string(50, '1'));
  prefs_.setText(keys::kMindLock, "unlocked");
  prefs_.setText(keys::kMindSaves, zeros(10) + "1");
  prefs_.setInt(keys::kPlayerLevel, 5);
  prefs_.setInt(keys::kSizeOfChar, 30);
  prefs_.setInt(keys::kReadingFont, 2);
  resetAllData(prefs_, log_);
  EXPECT_EQ(prefs_.getInt(keys::kCoins), 200);
  EXPECT_EQ(prefs_.getText(keys::kMindLevel), zeros(50));
  EXPECT_EQ(prefs_.getText(keys::kMindLock), "locked");
  EXPECT_EQ(prefs_.getText(keys::kMindSaves), zeros(50));
  EXPECT_EQ(prefs_.getInt(keys::kPlayerLevel), 0);
  EXPECT_EQ(prefs_.getInt(keys::kSizeOfChar, 22), 22);
  EXPECT_EQ(prefs_.getInt(keys::kReadingFont, 1), 0);
  EXPECT_EQ(prefs_.getText(keys::kSavedScene), "StartTutorial");
  EXPECT_EQ(prefs_.getInt(keys::kTrials), 1000);
}

// What no reset stores survives the full reset; only deleting all keys removes it.
TEST_F(ResetStateTest, FullResetKeepsWhatNoResetStores) {
  // The value carries its type as well, which is why the numbers below are spelled std::int32_t or
  // end in f. The key only views its text.
  struct Kept {
    std::string_view key;
    PrefValue value;
  };
  const std::vector<Kept> kept = {
      {keys::kHints, std::int32_t{9}},
      {keys::kKeyboardHints, std::int32_t{1}},
      {keys::kSpecificHints, std::int32_t{0}},
      {keys::kFirstLoad, std::int32_t{1}},
      {keys::kGameStage, std::int32_t{1}},
      {keys::kAppVersion, std::int32_t{104}},
      {keys::kBeginLevel, std::string("111111")},
      {keys::kRiseLevel, std::string("1")},
      {keys::kBeginLock, std::string("unlocked")},
      {keys::kRiseLock, std::string("odd")},
      {keys::kDawnStage, 2.5f},
      {keys::kDay, std::int32_t{23}},
      {keys::kMonth, std::int32_t{12}},
  };
  for (const auto& k : kept) prefs_.set(k.key, k.value);
  resetAllData(prefs_, log_);
  for (const auto& k : kept) {
    auto got = prefs_.find(k.key);
    // Has to be an ASSERT: the next line dereferences the result, which is empty when the key is
    // gone.
    ASSERT_TRUE(got.has_value()) << k.key;
    EXPECT_EQ(*got, k.value) << k.key;
  }
  // Once all keys are gone, coins read as 0 and hints give the caller's fallback of 3 in place of
  // the stored 9.
  prefs_.deleteAll();
  EXPECT_EQ(prefs_.getInt(keys::kCoins), 0);
  EXPECT_EQ(prefs_.getInt(keys::kHints, 3), 3);
  EXPECT_TRUE(prefs_.entries().empty());
}

TEST_F(ResetStateTest, FullResetNeverLocksBeginOrRise) {
  resetAllData(prefs_, log_);
  // Asks whether the key exists, because reading the text would give the empty string for a
  // missing key too.
  EXPECT_FALSE(prefs_.has(keys::kBeginLock));
  EXPECT_FALSE(prefs_.has(keys::kRiseLock));
  // Walks the chapter table, so a chapter added there is held to the same rule unless it is
  // exempted on the next line.
  for (const Chapter& c : kChapters) {
    if (c.id == ChapterId::Begin || c.id == ChapterId::Rise) continue;
    EXPECT_EQ(prefs_.getText(c.lockKey), "locked") << c.key;
  }
}

TEST_F(ResetStateTest, CreateDataFilesLeavesExactlyTheFullResetValues) {
  prefs_.setInt(keys::kHints, 1);
  prefs_.setText(keys::kBeginLevel, "1");
  prefs_.setText("someOldKey", "x");
  deleteAndResetALlprefs(prefs_, log_);
  RecordingPrefs fresh;
  RecordingLog freshLog;
  resetAllData(fresh, freshLog);
  // Equal sizes together with a match for every fresh entry mean the two stores hold the same
  // keys. Without the size check a surviving "someOldKey" would go unnoticed.
  EXPECT_EQ(prefs_.entries().size(), fresh.entries().size());
  for (const auto& e : fresh.entries()) EXPECT_EQ(prefs_.find(e.key), e.value) << e.key;
  EXPECT_EQ(prefs_.getInt(keys::kCoins), 200);
  EXPECT_EQ(prefs_.getInt(keys::kHints, 3), 3);
}

TEST_F(ResetStateTest, ShortcutThenRecountCountsTwentySix) {
  add25MindLevel(prefs_);
  // Indexes 0 to 25 are marked, which makes 26. The string is read back through the chapter table
  // here, not by its key.
  EXPECT_EQ(countCompleted(readCompletion(prefs_, chapter(ChapterId::Mind)), 50), 26);
}

// Kept boards go after a reset's own writes, and only where one is kept.
TEST(KeptBoardResets, OnlyKeptBoardsAreClearedOfTheirChapter) {
  RecordingPrefs prefs;
  prefs.setText(keys::kMindBoard, "1|3|0|0|A");
  prefs.setText(keys::kSignsBoard, "1|4|0|0|B");
  prefs.writes.clear();
  clearSavedBoard(prefs, ChapterId::Mind);
  // No board is stored for dawn, so this call must add nothing to the record.
  clearSavedBoard(prefs, ChapterId::Dawn);
  EXPECT_EQ(prefs.writes, std::vector<Write>{w("mindBoard", std::string())});
  prefs.writes.clear();
  clearSavedBoards(prefs);
  // The mind board now holds empty text, which counts as no board; only the signs board is left to
  // clear.
  EXPECT_EQ(prefs.writes, std::vector<Write>{w("signsBoard", std::string())});
  prefs.writes.clear();
  clearSavedBoards(prefs);
  EXPECT_TRUE(prefs.writes.empty());
}

}  // namespace
}  // namespace lq::resets
