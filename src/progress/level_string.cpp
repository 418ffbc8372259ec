/*
 * Reads and edits the progress strings and adds up totals over the chapter table. Completion and
 * bookmark functions share the same helpers and differ in addressing: level numbers are shifted
 * down by one, bookmark indexes are used as they come. Storing a level reads the whole string,
 * edits it and writes it back.
 */
#include "progress/level_string.h"

#include <algorithm>

namespace lq {

namespace {

bool isSet(std::string_view s, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < s.size() &&
         s[static_cast<std::size_t>(index)] == '1';
}

int countSet(std::string_view s, int length) {
  // A negative length must stop here, since the cast to size_t below would turn it into a huge
  // one.
  if (length <= 0) return 0;
  auto n = std::min(s.size(), static_cast<std::size_t>(length));
  return static_cast<int>(std::count(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n), '1'));
}

std::string withChar(std::string s, int index, char c) {
  if (index < 0) return s;
  auto i = static_cast<std::size_t>(index);
  if (s.size() <= i) {
    // Places past the end already count as '0'.
    if (c == '0') return s;
    // With "10" and index 3 the string becomes "1000" here and "1001" after the write below.
    s.resize(i + 1, '0');
  }
  s[i] = c;
  return s;
}

}  // namespace

std::string allClear(int length) {
  return std::string(static_cast<std::size_t>(std::max(length, 0)), '0');
}

bool isLevelCompleted(std::string_view completion, int level) {
  return isSet(completion, level - 1);
}

int countCompleted(std::string_view completion, int length) {
  return countSet(completion, length);
}

std::string markCompleted(std::string completion, int level) {
  if (level < 1) return completion;
  return withChar(std::move(completion), level - 1, '1');
}

void storeLevelCompleted(Prefs& prefs, std::string_view levelKey, int level) {
  // Returning before the write leaves the store untouched for a level below 1.
  if (level < 1) return;
  // A missing key starts as 50 zeros, and marking level 60 then grows the string to 60 characters.
  prefs.setText(levelKey,
                markCompleted(prefs.getText(levelKey, allClear(kSolveDefaultLength)), level));
}

std::string readCompletion(const Prefs& prefs, const Chapter& chapter) {
  return prefs.getText(chapter.levelKey, allClear(chapter.length));
}

namespace {
template <class Pred>
QuoteCount countWhere(const Prefs& prefs, Pred counts) {
  QuoteCount n;
  for (const Chapter& c : kChapters) {
    if (!counts(c)) continue;
    // Characters past the chapter's length are not counted, so a longer stored string cannot push
    // done above length.
    n.done += countCompleted(readCompletion(prefs, c), c.length);
    n.length += c.length;
  }
  return n;
}
}  // namespace

QuoteCount countAllCompleted(const Prefs& prefs) {
  return countWhere(prefs, [](const Chapter&) { return true; });
}

QuoteCount countPathCompleted(const Prefs& prefs, ChapterPath path) {
  return countWhere(prefs, [path](const Chapter& c) { return c.path == path; });
}

bool isBookmarked(std::string_view saves, int index) {
  return isSet(saves, index);
}

int countBookmarks(std::string_view saves, int length) {
  return countSet(saves, length);
}

std::string withBookmark(std::string saves, int index, Bookmark mark) {
  return withChar(std::move(saves), index, mark == Bookmark::Set ? '1' : '0');
}

}  // namespace lq
