#pragma once
#include <string>
#include <string_view>

#include "platform/prefs.h"
#include "progress/chapters.h"

// Completion strings and bookmark strings share one shape: one character per level of a
// chapter, '1' set and '0' clear. Only the first N characters count, a stored string may be
// longer than N, and a shorter one counts its missing places as '0'.
namespace lq {

// The default every reader supplies: `length` '0' characters.
std::string allClear(int length);

// Completion strings are addressed by level number, 1-based.
bool isLevelCompleted(std::string_view completion, int level);
int countCompleted(std::string_view completion, int length);
// Sets the level's character to '1'. A string too short for the level grows with '0' to the
// length it needs, so marking level 51 or above of a 100-level chapter on a fresh store
// cannot fail or drop progress. Levels below 1 leave the string unchanged.
std::string markCompleted(std::string completion, int level);

// The default the solve reads a completion string with, whatever the chapter.
inline constexpr int kSolveDefaultLength = 50;
// What the solve does to the store: read `levelKey` with the solve's default, mark the
// level and write the whole string back.
void storeLevelCompleted(Prefs& prefs, std::string_view levelKey, int level);

// The chapter's completion string, read with the chapter's own length as default.
std::string readCompletion(const Prefs& prefs, const Chapter& chapter);

// Completed quotes of a set of chapters, each counted among its own length, and how many
// quotes the set holds.
struct QuoteCount {
  int done = 0;
  int length = 0;
};
// Every chapter the game plays: each quote restored counts once, whichever path it is on.
QuoteCount countAllCompleted(const Prefs& prefs);
QuoteCount countPathCompleted(const Prefs& prefs, ChapterPath path);

// Bookmark strings are addressed by quote index, 0-based.
enum class Bookmark { Clear, Set };
bool isBookmarked(std::string_view saves, int index);
int countBookmarks(std::string_view saves, int length);
// Sets or clears one place; grows with '0' like markCompleted. Negative indexes change
// nothing.
std::string withBookmark(std::string saves, int index, Bookmark mark);

}  // namespace lq
