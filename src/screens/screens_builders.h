#pragma once
#include <string>
#include <string_view>

#include "content/chapter.h"
#include "platform/object.h"

// The builders of the game's screens (registered by gameScreens).
namespace lq::screens {

void buildHub(ScreenObject& root);
// A path screen lists the chapters that belong to it.
void buildPathScreen(ScreenObject& root, std::string_view pathScreen, std::string title,
                     std::string line);
void buildChapterScreen(ScreenObject& root, const content::Chapter& chapter);
void buildGamePuzzleScreen(ScreenObject& root);
void buildReadingScreen(ScreenObject& root);
// A short verse on a board laid out by hand.
void buildHandBoardScreen(ScreenObject& root);

}  // namespace lq::screens
