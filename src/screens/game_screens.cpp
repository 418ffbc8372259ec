#include "screens/game_screens.h"

#include "screens/daily_screens.h"
#include "screens/hint_stock.h"
#include "screens/save_notice.h"
#include "screens/tap_areas.h"

#include "screens/screen_names.h"
#include "screens/screens_builders.h"

namespace lq::screens {

std::string_view startScreen() {
  return names::kOpening;
}

ScreenList gameScreens(const content::Content& content) {
  ScreenList list;
  list.add(std::string(names::kOpening), buildOpening);
  // The guided first puzzle: the first launch opens it, and so does the return after a
  // full reset.
  list.add(std::string(menus::flow::kTutorial), buildTutorialScreen);
  // The intro is loaded under both spellings, and the hub under its name and under the
  // section value the hub's section operation stores.
  list.add(std::string(menus::flow::kIntro), buildIntro);
  list.add(std::string(menus::flow::kIntroLower), buildIntro);
  list.add(std::string(names::kHub), buildHub);
  list.add(std::string(menus::flow::kHubSection), buildHub);
  list.add(std::string(names::kDawnPath), buildDawnPathScreen);
  list.add(std::string(names::kJourney), buildJourneyScreen);
  for (const content::Chapter& chapter : content.chapters) {
    const content::Chapter* c = &chapter;
    list.add(names::chapterScreen(chapter.theme),
             [c](ScreenObject& root) { buildChapterScreen(root, *c); });
  }
  list.add(std::string(names::kPuzzle), buildGamePuzzleScreen);
  list.add(std::string(names::kReading), buildReadingScreen);
  list.add(std::string(names::kHandBoard), buildHandBoardScreen);
  list.add(std::string(names::kModes), buildModesScreen);
  list.add(std::string(names::kAbout), buildAboutScreen);
  list.add(std::string(names::kOptions), buildOptionsScreen);
  addCollectionScreens(list, content);
  addDailyScreens(list, content);
  const content::Content* all = &content;
  list.add(std::string(names::kWordMode),
           [all](ScreenObject& root) { buildWordModeScreen(root, *all); });
  return withSaveNotice(withSpreadTaps(withHintStock(std::move(list))));
}

}  // namespace lq::screens
