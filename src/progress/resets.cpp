/*
 * Puts stored progress back to fixed starting values, or marks levels as completed for
 * development. Completion and bookmarks are strings with one character per level, '1' for done and
 * '0' for clear, so a reset replaces the whole string. The public functions for book progress,
 * kept boards and play records hand a per-language helper to inEveryLanguage, which calls it with
 * the store to write to. The full reset leaves kept boards and play records alone; its callers
 * clear those afterwards.
 */
#include "progress/resets.h"

#include <array>
#include <string>

#include "progress/chapters.h"
#include "progress/language_prefs.h"
#include "progress/language_setting.h"
#include "progress/level_string.h"
#include "progress/pref_keys.h"

namespace lq::resets {

namespace {

// Builds a string of exactly length characters: 11 of 18 gives eleven '1's and then seven '0's.
// The completed count must lie between 0 and length, because a negative difference would turn into
// a huge size.
std::string completedThenClear(int completed, int length) {
  return std::string(static_cast<std::size_t>(completed), '1') +
         std::string(static_cast<std::size_t>(length - completed), '0');
}

// Writes go through p, the store handed in for each language, and not through the outer prefs. The
// chapter's lock, player level and xp stay as they are.
void clearChapter(Prefs& prefs, ChapterId id) {
  progress::inEveryLanguage(prefs, [id](Prefs& p) {
    const Chapter& c = chapter(id);
    p.setText(c.levelKey, allClear(c.length));
    p.setText(c.savesKey, allClear(c.length));
  });
}

// Declared ahead because clearAllLevels passes clearAllLevelsIn by name before its definition
// further down.
void clearAllLevelsIn(Prefs& prefs);
void clearSavedBoardIn(Prefs& prefs, ChapterId id);
void clearPlayRecordsIn(Prefs& prefs);

}  // namespace

// The order of the writes is part of the contract, so a new setting needs a deliberate place in
// it. A levelReset that is passed in replaces clearAllLevels completely: whatever it doesn't
// clear, such as the locks, stays stored.
void resetAllData(Prefs& prefs, Log& log, const std::function<void()>& levelReset) {
  prefs.setInt(keys::kWheelLevelDivision, 0);
  prefs.setInt(keys::kCoins, 200);
  prefs.setInt(keys::kMuted, 0);
  prefs.setInt(keys::kFxMuted, 0);
  prefs.setFloat(keys::kGeneralPops, 0.0f);
  prefs.setInt(keys::kRateUsLoginCount, 0);
  prefs.setInt(keys::kTurnsTillAds, 0);
  prefs.setInt(keys::kScreenNumberLocation, 1);
  prefs.setText(keys::kSavedScene, prefvalues::kStartTutorial);
  prefs.setInt(keys::kTrials, 1000);
  prefs.setInt(keys::kPlayerLevel, 0);
  prefs.setInt(keys::kXp, 0);
  prefs.setInt(keys::kRewardNumber, 0);
  prefs.setInt(keys::kDayRef, 1);
  prefs.setInt(keys::kYear, 2021);
  prefs.setInt(keys::kSizeOfChar, 22);
  prefs.setInt(keys::kShowFieldsUnder, 0);
  prefs.setInt(keys::kDarkMode, 0);
  prefs.setInt(keys::kReadingFont, 0);
  // The game speaks the system's language again.
  progress::chooseLanguageSetting(prefs, std::nullopt);
  if (levelReset) {
    levelReset();
  } else {
    clearAllLevels(prefs);
  }
  // The level reset doesn't touch these markers, so clearing levels alone leaves them as they
  // were.
  for (auto key : {keys::kLevelOneReward, keys::kLevelFiveReward, keys::kLevelTenReward,
                   keys::kLevelFifteenReward, keys::kLevelTwentyReward, keys::kFacebookFollow,
                   keys::kRateApp, keys::kInstaFollow}) {
    prefs.setText(key, "");
  }
  log.info("resetted data");
}

void deleteAllPrefs(Prefs& prefs) {
  prefs.deleteAll();
}

// No level reset is passed, so resetAllData takes its clearAllLevels branch. Keys that neither of
// them writes stay absent after the deletion.
void deleteAndResetALlprefs(Prefs& prefs, Log& log) {
  deleteAllPrefs(prefs);
  resetAllData(prefs, log);
}

// Every language's book progress goes (a language whose keys were never stored has
// nothing written).
void clearAllLevels(Prefs& prefs) {
  progress::inEveryLanguage(prefs, clearAllLevelsIn);
}

namespace {
void clearAllLevelsIn(Prefs& prefs) {
  for (auto key : {keys::kMindLevel, keys::kSignsLevel, keys::kResolveLevel, keys::kBondsLevel,
                   keys::kSpiritLevel}) {
    prefs.setText(key, allClear(50));
  }
  // The lengths are written out here (18 for dawn, 50 or 100 for the others), while the bookmark
  // loop further down takes them from the chapter table. A change to a chapter's length there has
  // to be repeated here.
  prefs.setText(keys::kDawnLevel, allClear(18));
  for (auto key : {keys::kMementoLevel, keys::kBeyondLevel, keys::kStrangerLevel}) {
    prefs.setText(key, allClear(50));
  }
  prefs.setText(keys::kIqraLevel, allClear(100));
  prefs.setText(keys::kWorldLevel, allClear(100));

  prefs.setText(keys::kDawnSaves, allClear(18));
  for (auto key : {keys::kMindSaves, keys::kResolveSaves, keys::kBondsSaves, keys::kSpiritSaves,
                   keys::kSignsSaves}) {
    prefs.setText(key, allClear(50));
  }
  // Every other chapter keeps bookmarks too; a brand-new game has none.
  for (ChapterId id : {ChapterId::Begin, ChapterId::Rise, ChapterId::Iqra, ChapterId::Memento,
                       ChapterId::World, ChapterId::Stranger, ChapterId::Beyond}) {
    prefs.setText(chapter(id).savesKey, allClear(chapter(id).length));
  }

  // beginlock and riselock are never stored as "locked": those chapters start open.
  for (auto key : {keys::kMindLock, keys::kResolveLock, keys::kSpiritLock, keys::kBondsLock,
                   keys::kSignsLock, keys::kDawnLock, keys::kIqraLock, keys::kMementoLock,
                   keys::kStrangerLock, keys::kWorldLock, keys::kBeyondLock}) {
    prefs.setText(key, prefvalues::kLocked);
  }

  prefs.setInt(keys::kPlayerLevel, 0);
  prefs.setInt(keys::kXp, 0);
  prefs.setInt(keys::kDarkMode, 0);
  prefs.setInt(keys::kShowFieldsUnder, 0);
}

// A missing key and an empty one both count as no board, so clearing twice writes nothing the
// second time.
void clearSavedBoardIn(Prefs& prefs, ChapterId id) {
  const std::string_view key = chapter(id).boardKey;
  if (!prefs.getText(key).empty()) prefs.setText(key, "");
}

void clearPlayRecordsIn(Prefs& prefs) {
  for (auto key : {keys::kDailyDays, keys::kDailyBoard, keys::kDailyBoards, keys::kStatTimes,
                   keys::kStatBoardTimes}) {
    if (!prefs.getText(key).empty()) prefs.setText(key, "");
  }
  // Numbers are tested with has(), since a stored 0 can't be told from a missing key by its value;
  // absent counters are not created.
  for (auto key : {keys::kDailySeenDay, keys::kDailyBoardDay, keys::kStatLettersTyped,
                   keys::kStatLettersCorrected, keys::kStatLetterHints, keys::kStatCheckHints}) {
    if (prefs.has(key)) prefs.setInt(key, 0);
  }
}
}  // namespace

void clearDawnLevels(Prefs& prefs) {
  clearChapter(prefs, ChapterId::Dawn);
}
void clearMindLevels(Prefs& prefs) {
  clearChapter(prefs, ChapterId::Mind);
}
void clearResolveLevels(Prefs& prefs) {
  clearChapter(prefs, ChapterId::Resolve);
}
void clearSpiritLevels(Prefs& prefs) {
  clearChapter(prefs, ChapterId::Spirit);
}
void clearBondsLevels(Prefs& prefs) {
  clearChapter(prefs, ChapterId::Bonds);
}
void clearSignsLevels(Prefs& prefs) {
  clearChapter(prefs, ChapterId::Signs);
}

void clearSavedBoard(Prefs& prefs, ChapterId id) {
  progress::inEveryLanguage(prefs, [id](Prefs& p) { clearSavedBoardIn(p, id); });
}

void clearSavedBoards(Prefs& prefs) {
  // All boards of one language are cleared before the next language is visited.
  progress::inEveryLanguage(prefs, [](Prefs& p) {
    for (const Chapter& c : kChapters) clearSavedBoardIn(p, c.id);
  });
}

void clearPlayRecords(Prefs& prefs) {
  progress::inEveryLanguage(prefs, clearPlayRecordsIn);
}

// The match is exact and case-sensitive. Callers must check for nullptr before calling the result.
ChapterReset findChapterReset(std::string_view chapterKey) {
  struct Entry {
    std::string_view key;
    ChapterReset reset;
  };
  static constexpr std::array<Entry, 6> kResets = {{
      {"dawn", &clearDawnLevels},
      {"mind", &clearMindLevels},
      {"resolve", &clearResolveLevels},
      {"spirit", &clearSpiritLevels},
      {"bonds", &clearBondsLevels},
      {"signs", &clearSignsLevels},
  }};
  for (const auto& e : kResets) {
    if (e.key == chapterKey) return e.reset;
  }
  return nullptr;
}

void add10DawnLevel(Prefs& prefs) {
  prefs.setText(keys::kDawnLevel, completedThenClear(11, 18));
}
void add10MindLevel(Prefs& prefs) {
  prefs.setText(keys::kMindLevel, completedThenClear(11, 50));
}
void add25MindLevel(Prefs& prefs) {
  prefs.setText(keys::kMindLevel, completedThenClear(26, 50));
}
// Here the count equals the length, so the string is all '1' and no level is left open.
void add50MindLevel(Prefs& prefs) {
  prefs.setText(keys::kMindLevel, completedThenClear(50, 50));
}

}  // namespace lq::resets
