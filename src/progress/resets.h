#pragma once
#include <functional>
#include <string_view>

#include "platform/log.h"
#include "platform/prefs.h"
#include "progress/chapters.h"

// The progress resets and developer shortcuts: fixed sequences of writes to the store, in
// the order the game has always made them (tests compare the order too). The resets of a
// book's progress clear it in every language (progress/language_prefs.h): the language in
// view first, in that order, then what another language has stored.
namespace lq::resets {

// Full reset: settings, coins and counters to their starting values, then the level reset,
// then the one-time rewards cleared. Logs "resetted data". `levelReset` runs in the level
// reset's place (the reset component routes it through its clearLevels); without it,
// clearAllLevels runs.
void resetAllData(Prefs& prefs, Log& log, const std::function<void()>& levelReset = {});
// Every key removed: the first-launch state.
void deleteAllPrefs(Prefs& prefs);
// Delete everything, then the full reset.
void deleteAndResetALlprefs(Prefs& prefs, Log& log);

// Level reset: every chapter's completion string, the bookmark strings and the locks, then
// player level, xp, dark mode and the clue row.
void clearAllLevels(Prefs& prefs);

// One chapter's completion and bookmark strings to all '0'; nothing else changes.
void clearDawnLevels(Prefs& prefs);
void clearMindLevels(Prefs& prefs);
void clearResolveLevels(Prefs& prefs);
void clearSpiritLevels(Prefs& prefs);
void clearBondsLevels(Prefs& prefs);
void clearSignsLevels(Prefs& prefs);

// Kept unsolved boards: cleared after a reset's own writes. Only a key that holds a board is
// written, so a store without kept boards sees exactly the reset's writes.
void clearSavedBoards(Prefs& prefs);
void clearSavedBoard(Prefs& prefs, ChapterId id);

// The daily quote's days and board and the play statistics: cleared by the full reset after
// its own writes (only keys that are stored are removed); the level and chapter resets keep
// them, as the daily quote is no chapter's progress.
void clearPlayRecords(Prefs& prefs);

using ChapterReset = void (*)(Prefs&);
// The chapter reset for a chapter key ("mind"), or nullptr for chapters without one.
ChapterReset findChapterReset(std::string_view chapterKey);

// Developer shortcuts. Each replaces a whole completion string; they mark every index up to
// and including 10 (or 25), so they complete 11 (or 26) levels.
void add10DawnLevel(Prefs& prefs);
void add10MindLevel(Prefs& prefs);
void add25MindLevel(Prefs& prefs);
void add50MindLevel(Prefs& prefs);

}  // namespace lq::resets
