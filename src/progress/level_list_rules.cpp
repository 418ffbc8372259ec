/*
 * Decides what a chapter's level list shows and allows, from its completion string and button
 * count. markLevelButtons sorts the buttons into states, readPanelArrows limits movement to
 * completed neighbours, and the bookmark functions find and update the saved string. Results are
 * returned as values, so storing and drawing are left to the caller.
 */
#include "progress/level_list_rules.h"

#include <array>

#include <fmt/format.h>

#include "platform/tr.h"
#include "platform/utf8.h"
#include "progress/level_string.h"

namespace lq::progress {

namespace {

bool isOne(std::string_view s, std::size_t i) {
  // A place past the end of the string reads as not completed, so short strings need no padding.
  return i < s.size() && s[i] == '1';
}

}  // namespace

// For "11001" and six buttons, the first two are Done, the third Next and the fourth Closed; the
// '1' ends the closed run, so the last two stay Authored.
LevelListMarks markLevelButtons(std::string_view levels, std::size_t buttonCount) {
  LevelListMarks m;
  m.states.assign(buttonCount, LevelButtonState::Authored);
  std::size_t i = 0;
  while (i < buttonCount && isOne(levels, i)) m.states[i++] = LevelButtonState::Done;
  m.leadingDone = i;
  // With every button done there is no next level, and i would index past the end of states.
  if (i >= buttonCount) return m;
  m.states[i] = LevelButtonState::Next;
  m.next = i;
  for (std::size_t j = i + 1; j < buttonCount && !isOne(levels, j); ++j) {
    m.states[j] = LevelButtonState::Closed;
  }
  return m;
}

std::string completedCounter(std::size_t done, int levelsNum) {
  return trf("Completed: {}/{}", done, levelsNum);
}

std::string readPanelQuote(std::string_view quote) {
  return "\u201c" + utf8::toUpper(quote) + "\u201d";
}

std::string readPanelAuthor(std::string_view author) {
  if (author.empty()) return "";
  return "\u2014 " + utf8::toUpper(author);
}

std::string closedLevelNotice(std::size_t next) {
  // The index is 0-based but the player counts from one, so index 2 reads "Restore quote 3 first".
  return fmt::format("Restore quote {} first", next + 1);
}

ReadArrows readPanelArrows(std::size_t i, int levelsNum, std::string_view levels,
                           std::size_t buttonCount) {
  ReadArrows a;
  // Testing i > 0 first keeps the unsigned subtraction from wrapping round at the first quote.
  if (i > 0 && i - 1 < buttonCount) a.previous = i - 1;
  const auto last = levelsNum - 1;
  // In a chapter of 50 levels, index 48 may lead on to 49, but 49 has no next arrow even if the
  // string runs longer.
  const bool withinChapter = levelsNum > 0 && static_cast<long long>(i) < last;
  if (withinChapter && isOne(levels, i + 1) && i + 1 < buttonCount) a.next = i + 1;
  return a;
}

std::optional<BookmarkTarget> bookmarkTarget(std::string_view theme) {
  const Chapter* c = findChapter(theme);
  if (!c) return std::nullopt;
  return BookmarkTarget{c->savesKey, c->length};
}

std::optional<std::string> savedBookmarks(std::string saves, int index, int length) {
  // This also rejects a zero or negative length, so the casts to size_t below only see positive
  // values.
  if (index < 0 || index >= length) return std::nullopt;
  // A short stored string is written back at its chapter's full length.
  if (saves.size() < static_cast<std::size_t>(length))
    saves.resize(static_cast<std::size_t>(length), '0');
  return withBookmark(std::move(saves), index, Bookmark::Set);
}

}  // namespace lq::progress
