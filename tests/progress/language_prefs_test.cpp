/*
 * Checks that LanguagePrefs maps progress keys to a separate name per language while shared keys
 * keep one name. The first tests cover the mapping and the catalogue; the later ones write through
 * a view, switch its language, and then read both the view and the store beneath it to see which
 * name was really used. Resets are run through the view too, since they have to reach every
 * language and not just the selected one.
 */
#include "progress/language_prefs.h"

#include <gtest/gtest.h>

#include "progress/chapters.h"
#include "progress/level_string.h"
#include "progress/recording_prefs.h"
#include "progress/resets.h"
#include "store/recording_log.h"

namespace lq::progress {
namespace {

using lq::testing::RecordingLog;
using lq::testing::RecordingPrefs;

TEST(LanguageKeys, ABooksProgressIsPerLanguageTheRestShared) {
  struct Case {
    std::string_view key;
    const char* spanish;  // its Spanish name
  };
  const Case cases[] = {
      {keys::kMindLevel, "mindlevel_es"},
      {keys::kMindLock, "mindlock_es"},
      {keys::kBeginSaves, "beginSaves_es"},
      {keys::kBeyondBoard, "beyondBoard_es"},
      {keys::kPlayerLevel, "playerlevel_es"},
      {keys::kXp, "xp_es"},
      {keys::kStatBoardTimes, "statBoardTimes_es"},
      // Shared: the player's, in any language.
      {keys::kCoins, "coins"},
      {keys::kHints, "hints"},
      {keys::kLevelFiveReward, "levelFiveReward"},
      {keys::kDarkMode, "darkMode"},
      {keys::kLanguage, "language"},
      {keys::kDailyDays, "dailyDays"},
      {keys::kSavedScene, "savedScene"},
  };
  for (const Case& c : cases) {
    // English is the unsuffixed form, so a store that holds only plain key names reads the same
    // through an English view.
    EXPECT_EQ(languageKey(c.key, Language::English), c.key) << "English names never change";
    EXPECT_EQ(languageKey(c.key, Language::Spanish), c.spanish);
  }
  // Every chapter's four keys are per language.
  for (const Chapter& c : kChapters) {
    for (std::string_view k : {c.levelKey, c.lockKey, c.savesKey, c.boardKey}) {
      EXPECT_TRUE(isPerLanguage(k)) << k;
    }
  }
}

TEST(LanguageKeys, SpanishNamesAreCatalogued) {
  const keys::KeyInfo* level = keys::findKey("mindlevel_es");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->key, "mindlevel_es");
  EXPECT_EQ(level->kind, PrefKind::Text);
  ASSERT_NE(keys::findKey("xp_es"), nullptr);
  EXPECT_EQ(keys::findKey("xp_es")->kind, PrefKind::Int);
  EXPECT_EQ(keys::findKey("coins_es"), nullptr) << "coins are shared";
  EXPECT_EQ(keys::findKey("mindlevel_fr"), nullptr);
  // Walks the whole catalogue, so a new per-language key is covered without editing this test: its
  // Spanish name must be found and have the same kind.
  for (const keys::KeyInfo& k : keys::kCatalogue) {
    if (!isPerLanguage(k.key)) continue;
    const keys::KeyInfo* es = keys::findKey(languageKey(k.key, Language::Spanish));
    ASSERT_NE(es, nullptr) << k.key;
    EXPECT_EQ(es->kind, k.kind) << k.key;
  }
}

TEST(LanguagePrefs, EnglishProgressDoesNotMarkSpanish) {
  MemoryPrefs store;
  LanguagePrefs view(store, Language::English);
  // Level 1 is the first character, so English begins "10". Level 2 is marked later under Spanish
  // and begins "01"; if both shared one key, the string would begin "11" and both checks on the
  // store would fail.
  storeLevelCompleted(view, keys::kBeginLevel, 1);
  view.setInt(keys::kCoins, 40);
  view.setText(keys::kBeginBoard, "1|1|0|0|A");

  view.setLanguage(Language::Spanish);
  EXPECT_EQ(view.getText(keys::kBeginLevel), "") << "Spanish begin is untouched";
  EXPECT_EQ(view.getText(keys::kBeginBoard), "") << "each language keeps its own board";
  EXPECT_EQ(view.getInt(keys::kCoins, 0), 40) << "coins are shared";
  storeLevelCompleted(view, keys::kBeginLevel, 2);
  view.setInt(keys::kCoins, 50);

  // Read from the store by literal name, bypassing the view, so a mapping mistake made on both
  // writing and reading cannot cancel itself out.
  EXPECT_EQ(countCompleted(store.getText("beginlevel"), 6), 1);
  EXPECT_EQ(store.getText("beginlevel").substr(0, 2), "10");
  EXPECT_EQ(store.getText("beginlevel_es").substr(0, 2), "01");
  EXPECT_EQ(store.getText("beginBoard"), "1|1|0|0|A");
  EXPECT_EQ(store.getInt("coins", 0), 50);
  EXPECT_FALSE(store.has("coins_es"));
  view.setLanguage(Language::English);
  EXPECT_EQ(view.getText(keys::kBeginLevel).substr(0, 2), "10");
  EXPECT_TRUE(view.has(keys::kBeginBoard));
}

TEST(LanguagePrefs, ResetsClearEveryLanguage) {
  RecordingLog log;
  RecordingPrefs store;
  LanguagePrefs view(store, Language::Spanish);
  storeLevelCompleted(view, keys::kMindLevel, 3);
  view.setText(keys::kMindBoard, "1|3|0|0|A");
  view.setText(keys::kSignsSaves, "1");
  view.setInt(keys::kXp, 7);
  // The view stays in English from here until the resets have run, so the Spanish values can only
  // be cleared by code that goes beyond the selected language.
  view.setLanguage(Language::English);
  storeLevelCompleted(view, keys::kMindLevel, 1);
  view.setText(keys::kMindBoard, "1|1|0|0|B");

  resets::resetAllData(view, log);
  resets::clearSavedBoards(view);
  for (const Language l : kLanguages) {
    view.setLanguage(l);
    EXPECT_EQ(view.getText(keys::kMindLevel), std::string(50, '0')) << languageCode(l);
    EXPECT_EQ(view.getText(keys::kMindBoard), "") << languageCode(l);
    EXPECT_EQ(countCompleted(view.getText(keys::kSignsSaves), 50), 0) << languageCode(l);
    // The fallback of -1 differs from the expected 0, so a missing key would fail; the reset must
    // leave a stored 0.
    EXPECT_EQ(view.getInt(keys::kXp, -1), 0) << languageCode(l);
  }
  // Spanish keys never stored are not written: an English player's store stays as it was.
  EXPECT_FALSE(store.has("bondslevel_es"));
  EXPECT_FALSE(store.has("coins_es"));

  // A chapter reset too.
  view.setLanguage(Language::Spanish);
  // Marks a level in Spanish, then resets with English selected, so the raw Spanish key shows
  // whether a single-chapter reset also crosses languages.
  storeLevelCompleted(view, keys::kMindLevel, 4);
  view.setLanguage(Language::English);
  resets::clearMindLevels(view);
  EXPECT_EQ(store.getText("mindlevel_es"), std::string(50, '0'));
}

TEST(LanguagePrefs, PlainStoreResetsAsBefore) {
  // Without a view (and with no Spanish keys), a reset writes exactly what it always did.
  RecordingPrefs plain;
  RecordingPrefs viewed;
  LanguagePrefs view(viewed, Language::English);
  resets::clearAllLevels(plain);
  resets::clearAllLevels(view);
  // Compares keys, values and order, so even an extra or repeated write through the view is
  // caught.
  EXPECT_EQ(plain.writes, viewed.writes);
}

}  // namespace
}  // namespace lq::progress
