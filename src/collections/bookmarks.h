#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs.h"
#include "progress/chapters.h"

// The bookmark strings, read for the bookmark list: one '0' or '1' per level of a chapter,
// stored under the chapter key + "Saves". Only a '1' within the chapter's length is a
// bookmark; whatever else a stored string holds is kept as it is when it is written back.
namespace lq::collections {

// One bookmark: a chapter and the 0-based index of its quote.
struct BookmarkRef {
  ChapterId chapter;
  int index = 0;
  friend bool operator==(const BookmarkRef&, const BookmarkRef&) = default;
};

// The chapters in the order the list shows them (the chapter table's order, so dawn comes
// before mind, resolve and spirit), each with its bookmarked indexes ascending.
std::span<const Chapter> bookmarkChapters();

// The bookmarked indexes of one string, ascending, never beyond `length`.
std::vector<int> bookmarkedIndexes(std::string_view saves, int length);

// What is odd about a stored string for its chapter, as a log line; empty when nothing is.
std::string bookmarkStringProblem(const Chapter& chapter, std::string_view saves);

// Every bookmark in list order. Odd strings add their log line to `problems`.
std::vector<BookmarkRef> readBookmarks(const Prefs& prefs, std::vector<std::string>& problems);

// The string after clearing `index`, the same length it was read with; nothing when that
// place holds no bookmark.
std::optional<std::string> clearedBookmark(std::string saves, int index, int length);

}  // namespace lq::collections
