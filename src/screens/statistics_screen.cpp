/*
 * Builds the statistics page from the saved play record, the daily history and the completed
 * levels of each chapter. These are read once while the screen is built and turned into titled
 * sections of label and value rows. Each section's height is worked out first, because it decides
 * both where the list splits into two containers and how far down the next section starts. The
 * finished containers are then handed over for arrangement under the top bar.
 */
#include <string>
#include <vector>

#include "daily/daily_store.h"
#include "daily/statistics.h"
#include "platform/platform.h"
#include "platform/tr.h"
#include "progress/chapters.h"
#include "progress/level_string.h"
#include "screens/chapter_info.h"
#include "screens/columns_window.h"
#include "screens/daily_screens.h"
#include "screens/kit.h"
#include "screens/screen_names.h"

namespace lq::screens {

namespace {

std::vector<daily::ChapterCount> chapterCounts(const Prefs& prefs) {
  std::vector<daily::ChapterCount> out;
  for (const Chapter& c : kChapters) {
    const ChapterInfo* info = chapterInfo(c.key);
    daily::ChapterCount n;
    // A chapter without an info entry is still listed, under its bare key.
    n.title = info ? trc("chapter", info->title) : std::string(c.key);
    n.path = static_cast<int>(c.path);
    n.length = c.length;
    n.completed = countCompleted(prefs.getText(c.levelKey), c.length);
    out.push_back(std::move(n));
  }
  return out;
}

}  // namespace

void buildStatisticsScreen(ScreenObject& root) {
  const Palette& p = kit::paletteFor(root);
  kit::backdrop(root, p);
  kit::topBar(root, p, tr("Statistics"), std::string(names::kCalendar));
  Runtime& rt = root.runtime();
  Platform& platform = rt.platform();
  const daily::PlayStats stats = daily::loadStats(platform.prefs, platform.log);
  const daily::History history = daily::loadHistory(rt);
  const std::vector<daily::StatSection> sections =
      daily::statisticsSections(stats, chapterCounts(platform.prefs), history, localToday(rt));

  constexpr float kRow = 22, kTitle = 28, kGap = 10, kWidth = 420;
  // The times read best one to a line; everything else stands two to a line.
  const auto columnsOf = [](const daily::StatSection& section) {
    // The section is recognised by its translated title, so the text here must stay the same as
    // the one statisticsSections uses. With five rows or fewer it also goes two to a line.
    return section.rows.size() > 5 && section.title == tr("Times: average, best") ? 1 : 2;
  };
  const auto heightOf = [&](const daily::StatSection& section) {
    const int columns = columnsOf(section);
    // Rounds up, so an odd last row gets a line of its own: 5 rows in 2 columns take (5 + 1) / 2 =
    // 3 lines, and the section is 28 + 66 + 10 = 104 high.
    const int lines = (static_cast<int>(section.rows.size()) + columns - 1) / columns;
    return kTitle + kRow * static_cast<float>(lines) + kGap;
  };
  // In a wide window the sections stand in two columns: the later ones, from about half
  // the page's height, on the right, in a page of their own.
  float total = 0;
  for (const daily::StatSection& section : sections) total += heightOf(section);
  // Stays at the end when no section qualifies, which leaves everything in the left container.
  std::size_t firstRight = sections.size();
  float above = 0;
  for (std::size_t s = 0; s < sections.size(); ++s) {
    // A section goes right once its middle lies below half the total. With three sections of 104
    // the half is 156: the middles are at 52, 156 and 260, so only the third moves. The first can
    // never move, as its middle is at most half the total.
    if (above + heightOf(sections[s]) / 2 > total / 2) {
      firstRight = s;
      break;
    }
    above += heightOf(sections[s]);
  }
  ScreenObject& page = root.addChild("StatisticsPage");
  ScreenObject& more = root.addChild("StatisticsMore");
  // Not reset where the right container begins: its sections carry on below the left one's.
  float y = 334;
  for (std::size_t s = 0; s < sections.size(); ++s) {
    const daily::StatSection& section = sections[s];
    ScreenObject& into = s < firstRight ? page : more;
    const std::string prefix = "Stat" + std::to_string(s) + "_";
    TextLabel& title =
        kit::label(into, prefix + "Title", {0, y, kWidth, kTitle}, section.title, 17, p.ink, true);
    title.halign = HAlign::Left;
    y -= kTitle;
    const int columns = columnsOf(section);
    const float columnWidth = kWidth / static_cast<float>(columns) - (columns > 1 ? 12 : 0);
    for (std::size_t i = 0; i < section.rows.size(); ++i) {
      const int col = static_cast<int>(i) % columns;
      const float rowY = y - kRow * static_cast<float>(static_cast<int>(i) / columns);
      // The centre of the cell. Two columns are 420 / 2 - 12 = 198 wide with centres at -111 and
      // 99, leaving a gap of 12 between them; a single column is centred at 0.
      const float x = -kWidth / 2 + columnWidth / 2 +
                      static_cast<float>(col) * (kWidth / static_cast<float>(columns));
      const std::string name = prefix + std::to_string(i);
      // Label and value share one rectangle, aligned to opposite edges.
      TextLabel& label = kit::label(into, name + "Label", {x, rowY, columnWidth, kRow},
                                    section.rows[i].label, 14, p.inkSoft);
      label.halign = HAlign::Left;
      label.wrap = false;
      TextLabel& value = kit::label(into, name + "Value", {x, rowY, columnWidth, kRow},
                                    section.rows[i].value, 14, p.ink, true);
      value.halign = HAlign::Right;
      value.wrap = false;
    }
    // The title's height was already taken off above, so only the rows and the gap remain.
    y -= heightOf(section) - kTitle;
  }
  arrangeUnderTopBar(root, {{"StatisticsPage"}}, {{"StatisticsMore"}});
}

}  // namespace lq::screens
