#include "screens/daily_screens.h"
#include "screens/kit.h"
#include "screens/screen_names.h"

namespace lq::screens {

void buildStatisticsScreen(ScreenObject& root) {
  const Palette& p = kit::paletteFor(root);
  kit::backdrop(root, p);
  kit::topBar(root, p, "Statistics", std::string(names::kCalendar));
}

}  // namespace lq::screens
