#pragma once
#include <string>
#include <string_view>

#include "menus/flow_names.h"

// The names of the game's screens and of the objects other programs look for on them
// (the QA bot, screenshots, tests).
namespace lq::screens::names {

inline constexpr std::string_view kOpening = "Opening";
inline constexpr std::string_view kHub = menus::flow::kHub;
inline constexpr std::string_view kDawnPath = menus::flow::kDawnSection;
inline constexpr std::string_view kJourney = menus::flow::kJourneySection;
inline constexpr std::string_view kPuzzle = "puzzle";
inline constexpr std::string_view kReading = "reading";
inline constexpr std::string_view kHandBoard = "handBoard";
// The collections: the archive shelf, a chapter's archive reader, the bookmark list and
// the remembrance counter.
inline constexpr std::string_view kCollections = "collections";
inline constexpr std::string_view kArchive = "archive";
inline constexpr std::string_view kBookmarks = "bookmarks";
inline constexpr std::string_view kRemembrance = "remembrance";
inline constexpr std::string_view kWordMode = "wordByWord";
// Lists the other ways to play: word by word and the hand-laid board.
inline constexpr std::string_view kModes = "modes";
// The maker's pages, the follow rewards and the feedback mail.
inline constexpr std::string_view kAbout = "about";
inline constexpr std::string_view kAboutEntry = "AboutButton";
// The play options: the additions players can switch off.
inline constexpr std::string_view kOptions = "options";
inline constexpr std::string_view kOptionsEntry = "OptionsButton";
inline constexpr std::string_view kUndo = "Undo";
// Objects on the word-by-word screen.
inline constexpr std::string_view kWordQuote = "SmallQuote";
inline constexpr std::string_view kWordLarge = "LargeWord";
inline constexpr std::string_view kWordDone = "WordDone";
inline constexpr std::string_view kWordAnother = "AnotherQuote";

// A chapter's own screen: "beginChapter", "mindChapter" ...
std::string chapterScreen(std::string_view chapterKey);
// A chapter's archive reader: "mindArchive" ...
std::string archiveScreen(std::string_view chapterKey);
// The button of level `level` (1-based) on a chapter screen: "Level_1" ...
std::string levelButton(int level);

// Objects on a chapter screen.
inline constexpr std::string_view kLevelList = "LevelList";
inline constexpr std::string_view kReadPanel = "ReadPanel";
inline constexpr std::string_view kTransition = "Transition";
inline constexpr std::string_view kCounter = "Counter";
// Objects on the puzzle screen besides the board's own (puzzle/puzzle_screen.h).
inline constexpr std::string_view kReturn = "ReturnButton";
inline constexpr std::string_view kBack = "BackButton";
// The hub's scrolling list of paths and its marker.
inline constexpr std::string_view kHubList = "HubList";
inline constexpr std::string_view kHubMarker = "HubMarker";
// The hub's prompts.
inline constexpr std::string_view kDawnFinishedPanel = "DawnFinishedPanel";
inline constexpr std::string_view kRatePanel = "RatePanel";
// The hint guidance's two pop-ups on the puzzle screen.
inline constexpr std::string_view kHintPopUp1 = "HintPopUp1";
inline constexpr std::string_view kHintPopUp2 = "HintPopUp2";
// The solved quote's letters gathered on the completed panel.
inline constexpr std::string_view kClosingFigure = "ClosingFigure";
// Closes a panel laid over a screen (the read panel): Escape presses it first.
inline constexpr std::string_view kClose = "CloseButton";
inline constexpr std::string_view kDarkToggle = "DarkToggle";
// The hint count of the hub and the puzzle screen.
inline constexpr std::string_view kHintCount = "HintCount";
// Objects of the collections' screens.
inline constexpr std::string_view kBookmarkList = "BookmarkList";
inline constexpr std::string_view kShelf = "Shelf";
inline constexpr std::string_view kReader = "Reader";
inline constexpr std::string_view kCopyButton = "CopyButton";
inline constexpr std::string_view kCounterScreen = "Remembrance";
inline constexpr std::string_view kCountButton = "CountButton";
// The hub's way into the collections, and the cards of the collections screen.
inline constexpr std::string_view kCollectionsEntry = "CollectionsEntry";
inline constexpr std::string_view kArchiveEntry = "ArchiveEntry";
inline constexpr std::string_view kBookmarksEntry = "BookmarksEntry";
inline constexpr std::string_view kRemembranceEntry = "RemembranceEntry";

}  // namespace lq::screens::names
