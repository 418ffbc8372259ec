#pragma once
#include <string>
#include <string_view>

#include "content/chapter.h"
#include "platform/object.h"
#include "platform/screens.h"
#include "screens/theme.h"

// The builders of the game's screens (registered by gameScreens).
namespace lq::screens {

// The flow: the opening screen (first-launch switch) and the intro (return loader).
void buildOpening(ScreenObject& root);
void buildIntro(ScreenObject& root);
void buildHub(ScreenObject& root);
// The dawn path: begin, rise and dawn, each with its lock.
void buildDawnPathScreen(ScreenObject& root);
// The journey screen: a page for each chapter of the journey and deen paths.
void buildJourneyScreen(ScreenObject& root);
void buildChapterScreen(ScreenObject& root, const content::Chapter& chapter);
void buildGamePuzzleScreen(ScreenObject& root);
void buildReadingScreen(ScreenObject& root);
// A short verse on a board laid out by hand.
void buildHandBoardScreen(ScreenObject& root);
void buildArchiveShelf(ScreenObject& root);
// A chapter's reader; `chapter` is null when the chapter's content is missing.
void buildArchiveReader(ScreenObject& root, std::string_view theme,
                        const content::Chapter* chapter);
void buildRemembranceScreen(ScreenObject& root);
void buildBookmarksScreen(ScreenObject& root, const content::Content& content);
// The collections' screens (archive, bookmarks, remembrance counter).
void addCollectionScreens(ScreenList& list, const content::Content& content);
// The hub's way into the collections, and the screen that lists them.
void addCollectionEntries(ScreenObject& root, const Palette& p);
void buildCollectionsScreen(ScreenObject& root);
// The hub's prompts over everything: the dawn-finished panel and the rating panel.
void addHubPrompts(ScreenObject& root, const Palette& p);
// The word-by-word mode: the built-in quote first, then any quote of `content`.
void buildWordModeScreen(ScreenObject& root, const content::Content& content);
void buildModesScreen(ScreenObject& root);
// The maker's pages and the follow rewards, and the hub's way there.
void buildAboutScreen(ScreenObject& root);
void addAboutEntry(ScreenObject& root, const Palette& p);
void buildOptionsScreen(ScreenObject& root);
void addOptionsEntry(ScreenObject& root, const Palette& p);
// The guided first puzzle, "StartTutorial".
void buildTutorialScreen(ScreenObject& root);

}  // namespace lq::screens
