#pragma once
#include <string>
#include <string_view>

#include "content/chapter.h"
#include "platform/object.h"

// The builders of the game's screens (registered by gameScreens).
namespace lq::screens {

// The flow: the opening screen (first-launch switch), the intro (return loader) and the
// stand-in for the tutorial, which goes on to the intro.
void buildOpening(ScreenObject& root);
void buildIntro(ScreenObject& root);
void buildTutorialStandIn(ScreenObject& root);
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
