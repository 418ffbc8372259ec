/*
 * Connects the daily quote to the hub, the puzzle screen and the screen list. The day travels in
 * the shared DailyChoice: the "daily" screen takes it, falling back to today, and launchDaily
 * writes that day's quote into the shared level record before loading the puzzle screen. There
 * addDailyPlay reads the record back, tells a daily run from a chapter level by its theme, and
 * joins the board's events to the components that keep time and results. So the record must be
 * filled before the puzzle screen is built, and the board must exist before addDailyPlay runs.
 */
#include "screens/daily_screens.h"

#include <string>

#include "daily/daily_choice.h"
#include "daily/daily_history.h"
#include "daily/daily_play.h"
#include "daily/daily_rule.h"
#include "daily/daily_store.h"
#include "daily/play_stats.h"
#include "platform/platform.h"
#include "platform/tr.h"
#include "progress/pref_keys.h"
#include "puzzle/board.h"
#include "puzzle/hints.h"
#include "puzzle/level_record.h"
#include "puzzle/outside_board.h"
#include "puzzle/puzzle_screen.h"
#include "screens/kit.h"
#include "screens/screen_names.h"
#include "screens/screens_builders.h"
#include "screens/share_button.h"

namespace lq::screens {

using kit::ButtonLook;

daily::Date localToday(Runtime& rt) {
  const std::optional<daily::Date> d = daily::today(rt.platform().clock.now());
  if (!d) rt.platform().log.error("daily: the clock gives no real date; the first day is shown");
  return d.value_or(daily::kFirstDay);
}

bool launchDaily(Runtime& rt, const std::vector<DailyQuote>& quotes, const daily::Date& day) {
  Platform& p = rt.platform();
  const DailyQuote* q = dailyQuoteOf(quotes, day);
  // Checked before any shared state is touched: a false return leaves the level record, the board
  // key and the chosen day as they were.
  if (!q) {
    p.log.error("daily: no quote to play: the content has none");
    return false;
  }
  const daily::History h = daily::loadHistory(rt);
  const daily::DayRecord* r = h.find(daily::toKey(day));
  const bool solvedBefore = r && daily::isSolved(r->state);
  const daily::DayLevel level = daily::dayLevel(day);
  auto& record = rt.shared<puzzle::staticData>();
  // The record is shared and still holds the last level played; clearing it keeps that level's
  // values out of the fields not set below.
  record = {};
  record.theme = daily::kDailyTheme;
  record.quote = q->quote;
  record.author = q->author;
  record.Intro = "";
  // The kept board is matched by level and text: another day's board gives way.
  record.level = daily::toKey(day);
  record.redactNum = level.redactNum;
  record.disApparentKeys = level.disApparentKeys;
  record.noOfkeysToDis = level.noOfkeysToDis;
  record.reward = record.coinReward = solvedBefore ? 0 : level.reward;
  rt.shared<puzzle::outsideBoard>().boardKey = std::string(keys::kDailyBoard);
  daily::bringDailyBoard(p.prefs, h, day);
  // Names the day being played again, since the launch screen cleared the choice just before.
  rt.shared<daily::DailyChoice>().day = day;
  rt.loadScreen(names::kPuzzle);
  return true;
}

namespace {

// The "daily" screen: a backdrop for the one frame before the chosen day's quote plays.
class LaunchChosenDay : public ComponentOf<LaunchChosenDay> {
 public:
  // Set by the builder after the component is added, so it must be there by the time onCreate
  // runs; null sends the player back to the hub.
  DailyQuotes quotes;
  void onCreate() override {
    Runtime& rt = runtime();
    auto& choice = rt.shared<daily::DailyChoice>();
    const daily::Date today = localToday(rt);
    daily::Date day = choice.day.value_or(today);
    // Future days stay closed, whoever asks.
    if (daily::dayNumber(day) > daily::dayNumber(today)) day = today;
    // Cleared before launchDaily, which stores the day again only when it has a quote: a failed
    // launch leaves no choice behind.
    choice.day.reset();
    // Nothing to play: back to the hub rather than an empty screen.
    if (!quotes || !launchDaily(rt, *quotes, day)) rt.loadScreen(names::kHub);
  }
};

}  // namespace

void addDailyEntry(ScreenObject& root, const Palette& p) {
  Runtime& rt = root.runtime();
  const daily::Date today = localToday(rt);
  daily::noteSeen(rt.platform().prefs, rt.platform().log, today);
  const daily::History h = daily::loadHistory(rt);
  const daily::DayRecord* r = h.find(daily::toKey(today));
  // The line grows by what is known: on day 12, with the puzzle begun and a streak of 3, it reads
  // "Day 12: started, streak 3"; with neither, just "Day 12".
  std::string line = trf("Day {}", daily::dayIndexNumber(today));
  if (r && daily::isSolved(r->state)) {
    line += ": " + daily::clockText(r->seconds);
  } else if (r && r->state == daily::DayState::Started) {
    line += tr(": started");
  }
  const daily::Streaks s = daily::streaks(h, today);
  if (s.current > 0) line += trf(", streak {}", s.current);
  // In the subtitle's place: the day's quote is the hub's first invitation.
  if (ScreenObject* subtitle = root.find("Subtitle")) subtitle->setShown(false);
  Button& b = kit::button(root, std::string(names::kDailyEntry), {0, 288, 380, 36},
                          tr("Today's quote"), p, ButtonLook::Primary, 15);
  b.owner().getComponent<Image>()->sprite = std::string(sprite::kPill);
  ScreenObject& o = b.owner();
  // The caption moves left to make room for the day's line inside the 380 wide button: it spans
  // -167 to -17, the line -14 to 186, and the button ends at 190.
  if (auto* label = o.find<TextLabel>(std::string(names::kDailyEntry) + "Label")) {
    label->owner().rect = {-92, 0, 150, 30};
  }
  kit::label(o, std::string(names::kDailyLine), {86, 0, 200, 30}, line, 14, p.surface);
  Runtime* prt = &rt;
  kit::onPress(b, [prt] {
    // launchDaily leaves the last played day in the choice; without this reset the tap would play
    // that day again instead of today's.
    prt->shared<daily::DailyChoice>().day.reset();
    prt->loadScreen(names::kDaily);
  });
  Button& calendar = kit::button(root, "CalendarEntry", {16, 386, 108, 44}, tr("Calendar"), p,
                                 ButtonLook::Secondary, 15);
  kit::onPress(calendar, [prt] { prt->loadScreen(names::kCalendar); });
}

// Serves chapter levels too: they get the statistics and a share button, and return before the
// daily part. Without a board nothing is added.
void addDailyPlay(ScreenObject& root) {
  Runtime& rt = root.runtime();
  auto* board = root.find<puzzle::instantiateInputField>(puzzle::names::kBoard);
  if (!board) return;
  const puzzle::staticData& record = rt.shared<puzzle::staticData>();
  const bool isDaily = record.theme == daily::kDailyTheme;
  auto& stats = root.addChild("PlayStats").addComponent<daily::playStats>();
  stats.mode = isDaily ? daily::Mode::Daily : daily::Mode::Main;
  stats.theme = isDaily ? std::string() : record.theme;
  stats.level = record.level;
  stats.quote = record.quote;
  daily::playStats* st = &stats;
  board->onPlayerEntry.add(
      stats.lifetime(),
      [st](const std::string& before, const std::string& after) { st->entry(before, after); });
  if (auto* hints = root.getComponentInChildren<puzzle::boardHints>()) {
    hints->onLetterHint.add(stats.lifetime(), [st] { st->letterHint(); });
    hints->onRevealHint.add(stats.lifetime(), [st] { st->checkHint(); });
  }
  ScreenObject* card = root.find("CompletedCard");
  const Palette& p = kit::paletteFor(root);
  // Copies for the share buttons, because the shared record is overwritten when another level is
  // launched.
  const std::string quote = record.quote, author = record.author;
  if (!isDaily) {
    board->onBoardChanged.add(stats.lifetime(), [st, board] {
      if (board->solved()) st->solved(st->seconds());
    });
    if (card) {
      addShareButton(*card, "ShareButton", {172, -194, 74, 44}, p,
                     [quote, author] {
                       return daily::ShareContent{quote, author, {}, {}};
                     },
                     {0, 212, 400, 30});
    }
    return;
  }
  auto& play = root.addChild("DailyPlay").addComponent<daily::dailyPlay>();
  // Undoes the toKey of launchDaily, so a past day chosen in the calendar is played as itself and
  // not as today; today stands in only for a key that does not parse.
  play.day = daily::fromKey(record.level).value_or(localToday(rt));
  play.rewardText = board->hintRewardText;
  play.dayText = root.find<TextLabel>("CompletedTitle");
  // Room for "Day 1234, solved in 1:01:40" on the card's title line.
  if (play.dayText) play.dayText->fontSize = 24;
  daily::dailyPlay* d = &play;
  if (card) {
    addShareButton(
        *card, "ShareButton", {172, -194, 74, 44}, p,
        [quote, author, d] {
          // Read through `d` when the content is asked for, not now: at this point the time to
          // share is not known yet.
          return daily::ShareContent{quote, author, daily::dayIndexNumber(d->day), d->seconds()};
        },
        {0, 212, 400, 30});
  }
  board->onBoardChanged.add(play.lifetime(), [d, st, board] {
    if (board->solved()) {
      // Asked before solvedNow(), so the statistics get the solve, with the daily run's time, only
      // while the run does not count as solved; a later change on a solved board adds no second
      // one.
      if (!d->solved()) st->solved(d->seconds());
      d->solvedNow();
    } else {
      d->entryMade();
    }
  });
}

// The streak is worked out at the call, so the text does not follow days solved afterwards until
// it is made again.
std::string withStreak(Runtime& rt, const std::string& text) {
  const daily::Date today = localToday(rt);
  return daily::reminderText(daily::streaks(daily::loadHistory(rt), today), text);
}

void addDailyScreens(ScreenList& list, const content::Content& content) {
  // The list copies every quote: made when the daily puzzle is first opened, not at each
  // start. The screen list never outlives the content.
  auto quotes = std::make_shared<DailyQuotes>();
  list.add(std::string(names::kDaily), [all = &content, quotes](ScreenObject& root) {
    if (!*quotes) *quotes = std::make_shared<const std::vector<DailyQuote>>(dailyQuotes(*all));
    kit::backdrop(root, kit::paletteFor(root));
    root.addChild("Launch").addComponent<LaunchChosenDay>().quotes = *quotes;
  });
  list.add(std::string(names::kCalendar), buildCalendarScreen);
  list.add(std::string(names::kStatistics), buildStatisticsScreen);
}

}  // namespace lq::screens
