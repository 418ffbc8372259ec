#pragma once
#include <string>

#include "platform/object.h"
#include "progress/button_helper.h"

namespace lq::testing {

// A chapter screen as a test authors it: a level list of `levels` buttons named
// "Level_1".. in a grid at the top, the counter, the transition panel, and the read panel
// with its arrows and save button at the bottom, where nothing covers them.
struct ChapterScreenSetup {
  std::string theme = "mind";
  int levels = 50;
  std::string paths = "puzzle";
  float transitionTime = 3;
};

// Level i's authored column entries.
std::string quoteOf(const std::string& theme, int i);
std::string authorOf(int i);

progress::button_helper& buildChapterScreen(ScreenObject& root, const ChapterScreenSetup& setup);

std::string levelButtonName(int index);  // "Level_1" for index 0

}  // namespace lq::testing
