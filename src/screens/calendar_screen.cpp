/*
 * Shows a month of daily quotes and opens the day that is tapped. The builder loads the history
 * once and hands it to CalendarView, which redraws its title and grid as the arrows move the
 * month. Two values kept in the runtime's shared store pass between screens: the month in view,
 * and the chosen day, which is set before the daily screen loads. The view uses its pointers
 * unchecked, so the builder sets the palette, title, arrows and grid before the first show.
 */
#include <memory>
#include <string>

#include "daily/calendar_month.h"
#include "daily/daily_choice.h"
#include "daily/daily_history.h"
#include "daily/daily_store.h"
#include "platform/platform.h"
#include "platform/tr.h"
#include "screens/columns_window.h"
#include "screens/daily_screens.h"
#include "screens/kit.h"
#include "screens/screen_names.h"

namespace lq::screens {

using kit::ButtonLook;

namespace {

// The month the calendar shows: kept while the player moves between it and a day's quote.
struct CalendarMonth {
  // Empty until a month has been shown, so readers fall back to today.
  std::optional<daily::Date> first;
};

// Cells stand 62 apart, middle to middle, and are 58 wide, which leaves 4 between neighbours.
constexpr float kPitch = 62;
constexpr float kCell = 58;
// The middle of the first row, not its upper edge; a sixth row stands at 200 - 5 * 62 = -110.
constexpr float kGridTop = 200;

// The month view: a title between two arrows and six weeks of days. The arrows redraw
// the grid in place; a day that can be played opens its quote.
class CalendarView : public ComponentOf<CalendarView> {
 public:
  const Palette* palette = nullptr;
  TextLabel* title = nullptr;
  Button* back = nullptr;
  Button* forward = nullptr;
  ScreenObject* grid = nullptr;
  // A copy taken when the screen is built; changing the month does not read the history again.
  daily::History history;
  daily::Date today;

  // Draws a month from nothing, removing the day buttons of the one before. What is remembered is
  // the first day that monthView returns and not the argument, so the next move counts from the
  // month on show.
  void show(const daily::Date& month) {
    const daily::MonthView v = daily::monthView(history, month, today);
    runtime().shared<CalendarMonth>().first = v.first;
    title->text = daily::monthTitle(v.first);
    back->setInteractable(v.canGoBack);
    forward->setInteractable(v.canGoForward);
    for (ScreenObject* c : grid->children()) c->destroy();
    const Palette& p = *palette;
    for (std::size_t i = 0; i < v.cells.size(); ++i) {
      const daily::CalendarCell& cell = v.cells[i];
      // A cell outside the month is left out but still counted, which keeps the days under their
      // weekdays. If the first day is cell 2, it goes to x = -186 + 124 = -62, the third column,
      // and cell 9 stands right below it at y = 138.
      if (!cell.inMonth) continue;
      const float x = -3 * kPitch + kPitch * static_cast<float>(i % 7);
      const float y = kGridTop - kPitch * static_cast<float>(i / 7);
      addDay(p, cell, {x, y, kCell, kCell});
    }
  }

  // Checks no limits itself: show disables an arrow when there is nowhere further to go that way.
  void move(int months) {
    const auto& shown = runtime().shared<CalendarMonth>().first;
    show(daily::addMonths(shown.value_or(today), months));
  }

 private:
  void addDay(const Palette& p, const daily::CalendarCell& cell, Rect rect) {
    using daily::CellState;
    ScreenObject& o = grid->addChild("Day_" + std::to_string(cell.date.day));
    o.rect = rect;
    if (cell.today) {
      ScreenObject& ring = o.addChild("Today");
      // The ring is 64 wide against the cell's 58, so 3 of it shows on each side.
      ring.rect = {0, 0, kCell + 6, kCell + 6};
      ring.addComponent<Image>(std::string(sprite::kRing), p.accent).raycastTarget = false;
    }
    auto& img = o.addComponent<Image>(std::string(sprite::kButton));
    auto& b = o.addComponent<Button>();
    const bool solved = cell.state == CellState::Solved || cell.state == CellState::SolvedLate;
    kit::colourButton(b, p, solved ? ButtonLook::Primary : ButtonLook::Secondary);
    (void)img;
    // What a screen reader says comes first; the drawn text follows.
    ScreenObject& spoken = o.addChild("Spoken");
    spoken.addComponent<TextLabel>(daily::cellSpoken(cell), 12);
    spoken.setShown(false);
    // A solved day has the filled look, and its text takes the light palette's ink whichever
    // palette the screen uses.
    const Color ink = solved ? lightPalette().ink : p.ink;
    TextLabel& text = kit::label(o, "DayText", {0, 0, kCell - 4, kCell - 4}, daily::cellText(cell),
                                 cell.state == CellState::Started ? 13 : 15, ink);
    text.wrap = false;
    // A closed day is drawn like the others but leaves here, before it gets a sound or a press
    // handler.
    if (cell.state == CellState::Closed) {
      b.setInteractable(false);
      return;
    }
    kit::sound(b, kit::ButtonSound::Level);
    Runtime* rt = &runtime();
    // The cell belongs to a month view that ends with show, so the handler keeps its own copy of
    // the date.
    const daily::Date day = cell.date;
    kit::onPress(b, [rt, day] {
      rt->shared<daily::DailyChoice>().day = day;
      rt->loadScreen(names::kDaily);
    });
  }
};

}  // namespace

void buildCalendarScreen(ScreenObject& root) {
  const Palette& p = kit::paletteFor(root);
  kit::backdrop(root, p);
  kit::topBar(root, p, tr("Daily quotes"), std::string(names::kHub));
  Runtime& rt = root.runtime();
  Platform& platform = rt.platform();

  auto& view = root.addChild("Calendar").addComponent<CalendarView>();
  view.palette = &p;
  view.today = localToday(rt);
  // Comes before the history is loaded, so anything it stores is already there to be read.
  daily::noteSeen(platform.prefs, platform.log, view.today);
  view.history = daily::loadHistory(rt);

  view.back =
      &kit::button(root, "PrevMonth", {-180, 318, 64, 48}, "<", p, ButtonLook::Secondary, 22);
  view.forward =
      &kit::button(root, "NextMonth", {180, 318, 64, 48}, ">", p, ButtonLook::Secondary, 22);
  view.title = &kit::label(root, "MonthTitle", {0, 318, 260, 44}, "", 24, p.ink, true);
  CalendarView* v = &view;
  kit::onPress(*view.back, [v] { v->move(-1); });
  kit::onPress(*view.forward, [v] { v->move(1); });

  ScreenObject& head = root.addChild("Weekdays");
  const char* days[] = {N_("Mon"), N_("Tue"), N_("Wed"), N_("Thu"),
                        N_("Fri"), N_("Sat"), N_("Sun")};
  for (int i = 0; i < 7; ++i) {
    // The same x as the grid's columns, so Monday stands over the cells whose i % 7 is 0.
    kit::label(head, days[i], {-3 * kPitch + kPitch * static_cast<float>(i), 254, kCell, 26},
               tr(days[i]), 14, p.inkSoft, true);
  }
  view.grid = &root.addChild("Days");

  // Worked out once from the full history, so the streak line stays as it is while the months
  // change.
  const daily::Streaks s = daily::streaks(view.history, view.today);
  kit::label(root, "StreakLine", {0, -212, 420, 30},
             trf("Streak {} \u00b7 Best {}", s.current, s.best), 19, p.ink, true);
  kit::label(root, "Legend", {0, -254, 420, 44},
             tr("Filled days are solved, with their time. Tap a past day to play it."), 14,
             p.inkSoft);

  Runtime* prt = &rt;
  Button& todays = kit::button(root, "PlayToday", {-110, -320, 200, 52}, tr("Today's quote"), p,
                               ButtonLook::Primary, 18);
  kit::onPress(todays, [prt] {
    // An empty choice stands for today's quote. Clearing it also drops a past day picked earlier,
    // which would otherwise still be chosen.
    prt->shared<daily::DailyChoice>().day.reset();
    prt->loadScreen(names::kDaily);
  });
  Button& stats = kit::button(root, "StatisticsButton", {110, -320, 200, 52}, tr("Statistics"), p,
                              ButtonLook::Secondary, 18);
  kit::onPress(stats, [prt] { prt->loadScreen(names::kStatistics); });

  // The month last shown (coming back from a day's quote), else today's.
  view.show(rt.shared<CalendarMonth>().first.value_or(view.today));
  // Sideways and on wide windows: the month on the left, the top bar with the streak and
  // the ways on beside it.
  ArrangeInColumns& arrange =
      arrangeUnderTopBar(root, {{"PrevMonth", "NextMonth", "MonthTitle", "Weekdays", "Days"}},
                         {{"StreakLine", "Legend", "PlayToday", "StatisticsButton"}}, false);
  // The month's part keeps room for six weeks, whichever month is shown.
  const float top = 318 + 22, bottom = kGridTop - 5 * kPitch - kCell / 2;
  // The top is 340, the title's upper edge, and the bottom is 200 - 310 - 29 = -139, the sixth
  // row's lower edge. The box is therefore 479 high with its middle at 100.5.
  arrange.columns[0][0].box = {0, (top + bottom) / 2, kCanvasWidth, top - bottom};
  // The box was changed after the columns were set up, so they are laid out with it now.
  arrange.apply(root.runtime().screenSize());
}

}  // namespace lq::screens
