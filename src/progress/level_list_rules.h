#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/chapters.h"

// The chapter level list's rules, apart from its widgets.
namespace lq::progress {

// Done opens the read panel, Next starts the level, Closed does nothing; Authored buttons
// (after a closed run that ends at a '1', which play never writes) are left as they are.
enum class LevelButtonState { Done, Next, Closed, Authored };

struct LevelListMarks {
  std::vector<LevelButtonState> states;  // one per button
  std::size_t leadingDone = 0;           // p: the run of completed levels from the start
  std::optional<std::size_t> next;       // the button that starts the next level
};

// Marks `buttonCount` buttons from a completion string: the leading run of '1' is done,
// the button after it is next, the following run of '0' (missing places count as '0')
// is closed.
LevelListMarks markLevelButtons(std::string_view levels, std::size_t buttonCount);

// "Completed: 3/50".
std::string completedCounter(std::size_t done, int levelsNum);

// The read panel's quote and author lines: the quote in upper case between curly quotes,
// the author after a dash ("— PSALM 23:1"); no author gives an empty line.
std::string readPanelQuote(std::string_view quote);
std::string readPanelAuthor(std::string_view author);

// Where the read panel's arrows lead from quote i: the previous and next level index, or
// nothing when the arrow is hidden. The next arrow needs a completed following level
// within the chapter and a button to press.
// What a tap on a closed level says: levels are played in order, from `next` (0-based).
std::string closedLevelNotice(std::size_t next);

struct ReadArrows {
  std::optional<std::size_t> previous;
  std::optional<std::size_t> next;
  friend bool operator==(const ReadArrows&, const ReadArrows&) = default;
};
ReadArrows readPanelArrows(std::size_t i, int levelsNum, std::string_view levels,
                           std::size_t buttonCount);

// The bookmark string a chapter's read panel saves into; every chapter takes bookmarks.
struct BookmarkTarget {
  std::string_view savesKey;
  int length = 0;
};
std::optional<BookmarkTarget> bookmarkTarget(std::string_view theme);

// The bookmark string after saving quote `index`, or nothing when the index lies outside
// the chapter (the string is always written whole, with its chapter's length).
std::optional<std::string> savedBookmarks(std::string saves, int index, int length);

}  // namespace lq::progress
