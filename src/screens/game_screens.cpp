#include "screens/game_screens.h"

#include "puzzle/puzzle_screen.h"
#include "screens/screen_names.h"

namespace lq::screens {

std::string_view startScreen() { return names::kHub; }

ScreenList gameScreens(const content::Content& content) {
  (void)content;
  ScreenList list;
  list.add(std::string(names::kHub), [](ScreenObject&) {});
  list.add(std::string(names::kPuzzle), [](ScreenObject& root) { puzzle::buildPuzzleScreen(root); });
  return list;
}

}  // namespace lq::screens
