/*
 * Turns the stored '0'/'1' strings into a list of chapter and index pairs, and computes the string
 * that removes one of them. readBookmarks() walks the chapter table, reports odd strings and still
 * lists the marks it can use. Writing back is left to the caller of clearedBookmark().
 */
#include "collections/bookmarks.h"

#include <algorithm>

#include <fmt/format.h>

namespace lq::collections {

namespace {

// Enough of a string to say what is odd about it: a megabyte of bookmarks is still read
// in one pass over its chapter's places.
constexpr std::size_t kOddScanLimit = 4096;

}  // namespace

std::span<const Chapter> bookmarkChapters() {
  return kChapters;
}

std::vector<int> bookmarkedIndexes(std::string_view saves, int length) {
  std::vector<int> out;
  // A negative length counts as 0; a short string ends the scan early, its missing places being no
  // bookmarks.
  const auto n = std::min(saves.size(), static_cast<std::size_t>(std::max(length, 0)));
  for (std::size_t i = 0; i < n; ++i) {
    if (saves[i] == '1') out.push_back(static_cast<int>(i));
  }
  return out;
}

std::string bookmarkStringProblem(const Chapter& chapter, std::string_view saves) {
  const auto length = static_cast<std::size_t>(chapter.length);
  const std::string_view within = saves.substr(0, std::min(saves.size(), length));
  // Checked before the length, so a string with both oddities gets this message alone.
  const bool odd =
      std::any_of(within.begin(), within.end(), [](char c) { return c != '0' && c != '1'; });
  if (odd) {
    return fmt::format(
        "bookmarks: \"{}\" holds characters other than '0' and '1'; they count as no "
        "bookmark",
        chapter.savesKey);
  }
  if (saves.size() > length) {
    // At most 4096 characters past the chapter are searched, so a mark further out does not add
    // "(some set)".
    const std::string_view tail = saves.substr(length, kOddScanLimit);
    const bool marks = tail.find('1') != std::string_view::npos;
    return fmt::format(
        "bookmarks: \"{}\" is {} characters long for a chapter of {}; places past the "
        "chapter{} are kept but not listed",
        chapter.savesKey, saves.size(), length, marks ? " (some set)" : "");
  }
  return {};
}

std::vector<BookmarkRef> readBookmarks(const Prefs& prefs, std::vector<std::string>& problems) {
  std::vector<BookmarkRef> out;
  for (const Chapter& c : bookmarkChapters()) {
    // A key never written reads as all '0', which gives neither bookmarks nor a problem line.
    const std::string saves = prefs.getText(c.savesKey, std::string(c.length, '0'));
    if (std::string p = bookmarkStringProblem(c, saves); !p.empty()) {
      problems.push_back(std::move(p));
    }
    for (int i : bookmarkedIndexes(saves, c.length)) out.push_back({c.id, i});
  }
  return out;
}

std::optional<std::string> clearedBookmark(std::string saves, int index, int length) {
  if (index < 0 || index >= length) return std::nullopt;
  const auto i = static_cast<std::size_t>(index);
  // With "0101", index 3 gives "0100", while index 2 gives nothing, as does an index past the end
  // of a short string.
  if (i >= saves.size() || saves[i] != '1') return std::nullopt;
  saves[i] = '0';
  return saves;
}

}  // namespace lq::collections
