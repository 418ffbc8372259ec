#pragma once
#include "content/chapter.h"
#include "platform/screens.h"
#include "screens/theme.h"

namespace lq::screens {

// Every screen of the game, built from the loaded chapters. `content` must outlive the
// list: the chapter screens copy their columns from it when they are built.
ScreenList gameScreens(const content::Content& content);

// The screen a start without --screen opens.
std::string_view startScreen();

}  // namespace lq::screens
