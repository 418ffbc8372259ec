/*
 * Plays the daily quote through the headless game: from the hub or the calendar into the puzzle,
 * on to a solve or an early leave, and back to the screens that show the outcome. A test puts what
 * it needs in the store, starts a screen and drives it by taps, keys and stepped time. It then
 * checks the store, the shared puzzle record, the labels, or what a recording reader or share
 * service received. Stored values have to be set before the screen that reads them loads. The
 * fixed date ties the literals together: 23 December 2026 is key 20261223 and Day 357.
 */
#include <gtest/gtest.h>

#include <string>

#include "backends/text/text_fit.h"
#include "daily/daily_history.h"
#include "daily/daily_play.h"
#include "daily/daily_rule.h"
#include "daily/play_stats.h"
#include "daily/statistics.h"
#include "platform/in_front.h"
#include "platform/key_navigator.h"
#include "platform/reader.h"
#include "platform/share.h"
#include "progress/pref_keys.h"
#include "puzzle/hint_controls.h"
#include "puzzle/level_record.h"
#include "screens/daily_quotes.h"
#include "screens/daily_screens.h"
#include "screens/game_screens_fixture.h"
#include "screens/reader_mirror.h"
#include "screens/theme.h"

namespace lq::screens {
namespace {

namespace pn = puzzle::names;

// Adds a fixed day and two helpers to the game fixture. If the headless clock's day changes, the
// literal keys, day numbers and month titles in these tests must change with it. Day 357 is 31
// December's 365 less 8.
class DailyScreensTest : public GameScreensTest {
 protected:
  // The headless clock's day: Wednesday 23 December 2026.
  const daily::Date today{2026, 12, 23};

  // Goes in through the hub's entry as a player would. It returns void because ASSERT macros need
  // that, and a failed one leaves only this helper, so the calling test still runs on.
  void playToday() {
    start(names::kHub);
    ASSERT_TRUE(game->tap(std::string(names::kDailyEntry)));
    waitForScreen(names::kPuzzle);
    game->step(2);
  }
  // Every stored key whose name ends in "level": the chapters' completion strings.
  std::string chapterProgress() {
    std::string out;
    for (const PrefEntry& e : store.entries()) {
      // Yields null for a value that is not text, so numbers under such a key are passed over.
      const auto* text = std::get_if<std::string>(&e.value);
      if (text && e.key.ends_with("level")) out += e.key + "=" + *text + ";";
    }
    return out;
  }
};

// The expected quote and level are worked out from the shipped content and the day's rule, not
// written as literals, so new content does not break the test.
TEST_F(DailyScreensTest, TheHubPlaysTodaysQuoteAtItsWeekdaysDifficulty) {
  playToday();
  const auto& record = rt().shared<puzzle::staticData>();
  const std::vector<DailyQuote> quotes = dailyQuotes(shipped());
  const DailyQuote* expected = dailyQuoteOf(quotes, today);
  ASSERT_NE(expected, nullptr);
  EXPECT_EQ(record.quote, expected->quote);
  EXPECT_EQ(record.author, expected->author);
  const daily::DayLevel level = daily::dayLevel(today);
  EXPECT_EQ(record.redactNum, level.redactNum);
  EXPECT_EQ(record.noOfkeysToDis, level.noOfkeysToDis);
  EXPECT_EQ(record.coinReward, level.reward);
}

// Starts from 100 coins so that a payment shows as an exact sum: 100 plus the reward after the
// first solve, and the same sum after the second.
TEST_F(DailyScreensTest, ASolvePaysTheDayOnceAndLeavesTheChaptersAlone) {
  store.setInt(keys::kCoins, 100);
  store.setText(keys::kMindLevel, "1100");
  // Taken before the play and compared as one string, so a changed, added or removed chapter entry
  // would show.
  const std::string before = chapterProgress();
  playToday();
  solveByKeys();
  game->step(2);
  const daily::DayLevel level = daily::dayLevel(today);
  EXPECT_EQ(store.getInt(keys::kCoins), 100 + level.reward);
  EXPECT_EQ(chapterProgress(), before);
  const daily::History h = daily::readHistory(store.getText(keys::kDailyDays)).history;
  ASSERT_NE(h.find(20261223), nullptr);
  EXPECT_EQ(h.find(20261223)->state, daily::DayState::Solved);
  // rfind with position 0 finds the text only at the very start. The solve time behind it depends
  // on the steps taken, so it is left out of the check.
  EXPECT_EQ(game->find<TextLabel>("CompletedTitle")->text.rfind("Day 357, solved in", 0), 0u)
      << game->find<TextLabel>("CompletedTitle")->text;

  // Continue leads to the calendar, and the hub then tells of the solve and the streak.
  ASSERT_TRUE(game->tap(std::string(names::kReturn)));
  waitForScreen(names::kCalendar);
  rt().loadScreen(names::kHub);
  game->step(2);
  const std::string line = game->find<TextLabel>(names::kDailyLine)->text;
  EXPECT_EQ(line.rfind("Day 357: ", 0), 0u) << line;
  // The quote was solved on its own day, so this single solve already makes a streak of 1.
  EXPECT_NE(line.find("streak 1"), std::string::npos) << line;

  // The same day again pays nothing.
  ASSERT_TRUE(game->tap(std::string(names::kDailyEntry)));
  waitForScreen(names::kPuzzle);
  game->step(2);
  solveByKeys();
  game->step(2);
  EXPECT_EQ(store.getInt(keys::kCoins), 100 + level.reward);
  EXPECT_EQ(game->find<TextLabel>(pn::kHintReward)->text, "Solved before");
}

// Enters one letter, leaves the puzzle and opens the same day again. The letter has to come back,
// and the history has to hold the day as started with at least the three seconds waited here.
TEST_F(DailyScreensTest, AnUnsolvedDayKeepsItsBoardAndTime) {
  playToday();
  auto* board = game->find<puzzle::instantiateInputField>(pn::kBoard);
  ASSERT_NE(board, nullptr);
  puzzle::keyboardStop* empty = nullptr;
  // Picks the first field that takes input and is still empty, so the letter found later can only
  // come from this test's own key press.
  for (auto* f : board->liveFields()) {
    if (f->editable() && f->text().empty()) {
      empty = f;
      break;
    }
  }
  ASSERT_NE(empty, nullptr);
  // Copied, because the field belongs to a screen that is about to be left, and the name is how
  // its counterpart is found afterwards. The second character of the name is the field's right
  // letter.
  const std::string name = empty->owner().name();
  game->stepSeconds(3);
  ASSERT_TRUE(game->tap(empty->owner()));
  ASSERT_TRUE(game->tap(*game->find(pn::keyName(name[1]))));
  game->step();
  ASSERT_TRUE(game->tap(std::string(names::kBack)));
  game->step(2);
  EXPECT_FALSE(store.getText(keys::kDailyBoard).empty());
  const daily::History h = daily::readHistory(store.getText(keys::kDailyDays)).history;
  ASSERT_NE(h.find(20261223), nullptr);
  EXPECT_EQ(h.find(20261223)->state, daily::DayState::Started);
  EXPECT_GE(h.find(20261223)->seconds, 3);

  rt().loadScreen(names::kHub);
  game->step(2);
  ASSERT_TRUE(game->tap(std::string(names::kDailyEntry)));
  waitForScreen(names::kPuzzle);
  game->step(2);
  // Looked up again, since the earlier pointer belongs to the screen that was left.
  board = game->find<puzzle::instantiateInputField>(pn::kBoard);
  // Stays empty if no field has the name, and then the check below fails.
  std::string shown;
  for (auto* f : board->liveFields()) {
    if (f->owner().name() == name) shown = f->text();
  }
  EXPECT_EQ(shown, std::string(1, name[1])) << "the kept letter is back";
}

// Stores one readable entry and one that is not, then plays from the hub to a solve. The log may
// hold a single error although several screens read the history on the way.
TEST_F(DailyScreensTest, OddStoredHistoryGivesAnErrorLineAndAWorkingHub) {
  store.setText(keys::kDailyDays, "20261222:s:40 nonsense");
  start(names::kHub);
  game->step(2);
  ASSERT_TRUE(game->tap(std::string(names::kDailyEntry)));
  waitForScreen(names::kPuzzle);
  game->step(2);
  solveByKeys();
  game->step(2);
  // One line names the damage, however many screens read the history.
  ASSERT_EQ(game->log().errors().size(), 1u);
  EXPECT_EQ(game->log().errors()[0].rfind("daily history: 1 entries could not be read", 0), 0u);
  // Marks this error as foreseen, so it does not count among the log's unexpected ones.
  game->log().expectErrors(1);
  // The day is solved and the damaged entry is still there.
  const std::string stored = store.getText(keys::kDailyDays);
  // The solve writes the history anew, so these three checks show that the new day is added while
  // both older entries, the readable and the unreadable one, come through the rewrite.
  EXPECT_NE(stored.find("20261223:s:"), std::string::npos) << stored;
  EXPECT_NE(stored.find("nonsense"), std::string::npos) << stored;
  EXPECT_NE(stored.find("20261222:s:40"), std::string::npos) << stored;
}

}  // namespace
}  // namespace lq::screens

namespace lq::screens {
namespace {

// Covers the calendar's limits and a late solve. With today at 23 December, the 24th is on show
// but cannot be pressed, and there is no way on to January.
TEST_F(DailyScreensTest, TheCalendarPlaysPastDaysAndKeepsFutureOnesClosed) {
  store.setInt(keys::kCoins, 0);
  // The 1st is solved in 65 seconds, which the calendar words as 1:05. The 10th is only started.
  // The 5th is left out, so its solve below is a first one.
  store.setText(keys::kDailyDays, "20261201:s:65 20261210:p:30");
  start(names::kCalendar);
  EXPECT_EQ(game->find<TextLabel>("MonthTitle")->text, "December 2026");
  // Tomorrow is closed: a tap does nothing.
  ASSERT_NE(game->find("Day_24"), nullptr);
  EXPECT_FALSE(game->find<Button>("Day_24")->interactable());
  EXPECT_FALSE(game->find<Button>("NextMonth")->interactable());
  // A screen reader hears each day's state.
  EXPECT_EQ(game->find("Day_1")->getComponentInChildren<TextLabel>()->text,
            "1 December, solved in 1:05");

  // Back a month and forward again.
  ASSERT_TRUE(game->tap(std::string("PrevMonth")));
  game->step();
  EXPECT_EQ(game->find<TextLabel>("MonthTitle")->text, "November 2026");
  EXPECT_TRUE(game->find<Button>("Day_30")->interactable());
  ASSERT_TRUE(game->tap(std::string("NextMonth")));
  game->step();
  EXPECT_EQ(game->find<TextLabel>("MonthTitle")->text, "December 2026");

  // A past day plays its own quote; its solve is a late one and pays the day once.
  ASSERT_TRUE(game->tap(std::string("Day_5")));
  waitForScreen(names::kPuzzle);
  game->step(2);
  const std::vector<DailyQuote> quotes = dailyQuotes(shipped());
  EXPECT_EQ(rt().shared<puzzle::staticData>().quote, dailyQuoteOf(quotes, {2026, 12, 5})->quote);
  solveByKeys();
  game->step(2);
  // The coins began at 0, so the sum is exactly the reward of the 5th, a Saturday, and not that of
  // today's Wednesday.
  EXPECT_EQ(store.getInt(keys::kCoins), daily::dayLevel({2026, 12, 5}).reward);
  const daily::History h = daily::readHistory(store.getText(keys::kDailyDays)).history;
  // The 5th is solved while the clock shows the 23rd, which makes the state SolvedLate instead of
  // Solved.
  EXPECT_EQ(h.find(20261205)->state, daily::DayState::SolvedLate);
  // Back on the calendar (the month kept), the day shows its time.
  ASSERT_TRUE(game->tap(std::string(names::kReturn)));
  waitForScreen(names::kCalendar);
  game->step();
  EXPECT_EQ(game->find<TextLabel>("MonthTitle")->text, "December 2026");
  EXPECT_NE(game->find("Day_5")->getComponentInChildren<TextLabel>()->text.find("solved later"),
            std::string::npos);
}

}  // namespace
}  // namespace lq::screens

namespace lq::screens {
namespace {

// Types a wrong letter, corrects it, takes one letter hint and solves, so that each counter has a
// known source. The statistics screen is then opened to see that the stored hint count reaches its
// label.
TEST_F(DailyScreensTest, AChapterSolveCountsItsTimeEntriesAndHints) {
  store.setInt(keys::kCoins, 500);
  store.setFloat(keys::kGeneralPops, 1);  // the hint guidance is done
  start(names::kHub);
  openQuote("Be still, and know that I am God.", 3);
  auto* board = game->find<puzzle::instantiateInputField>(pn::kBoard);
  ASSERT_NE(board, nullptr);
  // A wrong letter first, then the right one over it.
  puzzle::keyboardStop* empty = nullptr;
  for (auto* f : board->liveFields()) {
    if (f->editable() && f->text().empty()) {
      empty = f;
      break;
    }
  }
  ASSERT_NE(empty, nullptr);
  const char right = empty->owner().name()[1];
  // Always differs from the right letter: Q in general, and Z when the right letter is Q itself.
  const char wrong = right == 'Q' ? 'Z' : 'Q';
  ASSERT_TRUE(game->tap(empty->owner()));
  ASSERT_TRUE(game->tap(*game->find(pn::keyName(wrong))));
  game->step();
  game->stepSeconds(2);
  ASSERT_TRUE(game->tap(empty->owner()));
  ASSERT_TRUE(game->tap(*game->find(pn::keyName(right))));
  game->step();
  ASSERT_TRUE(game->tap(std::string(puzzle::names::kLetterHint)));
  game->stepSeconds(2);
  solveByKeys();
  game->step(2);
  ASSERT_TRUE(board->solved());
  const daily::PlayStats s = daily::loadStats(store, game->log());
  EXPECT_EQ(s.letterHints, 1);
  EXPECT_EQ(s.lettersCorrected, 1);
  // Only a lower bound, since solving by keys may type further letters. The two typed here, the
  // wrong one and its correction, are certain.
  EXPECT_GE(s.lettersTyped, 2);
  EXPECT_EQ(s.main[0].count, 1);
  // Two waits of 2 seconds make 4, so at least 3 leaves some slack. The upper bound catches a time
  // in the wrong unit or one that ran on.
  EXPECT_GE(s.main[0].best, 3);
  EXPECT_LT(s.main[0].best, 60);
  // A chapter solve is booked under main, and the daily figures have to stay at zero.
  EXPECT_EQ(s.daily[0].count, 0);

  rt().loadScreen(names::kStatistics);
  game->step(2);
  bool shown = false;
  // The sections stand on two pages, side by side in a wide window.
  for (const char* page : {"StatisticsPage", "StatisticsMore"}) {
    for (ScreenObject* o : game->find(page)->children()) {
      auto* t = o->getComponent<TextLabel>();
      if (t && t->text == "Letter hints") {
        // A value's object is named like its label's, with the last five characters replaced by
        // "Value". Renaming either object on the screen breaks this lookup.
        const std::string value = o->name().substr(0, o->name().size() - 5) + "Value";
        shown = game->find<TextLabel>(value)->text == "1";
      }
    }
  }
  EXPECT_TRUE(shown) << "the screen shows the hint";
}

// Leaves by loading another screen without solving, then returns and solves. The best time must
// span both visits: with 4 seconds kept and 1 more played, it is at least 5.
TEST_F(DailyScreensTest, ABoardLeftUnsolvedKeepsItsTimeForTheNextVisit) {
  start(names::kHub);
  openQuote("Be still, and know that I am God.", 3);
  game->stepSeconds(4);
  rt().loadScreen(names::kHub);
  game->step(2);
  const std::int32_t kept = daily::boardTime(store.getText(keys::kStatBoardTimes), "mind", 1);
  EXPECT_GE(kept, 4);
  openQuote("Be still, and know that I am God.", 3);
  game->stepSeconds(1);
  solveByKeys();
  game->step(2);
  EXPECT_GE(daily::loadStats(store, game->log()).main[0].best, kept + 1);
  // The solve also removes the kept time, and since this was the only board waiting, the stored
  // text is empty again.
  EXPECT_EQ(store.getText(keys::kStatBoardTimes), "");
}

}  // namespace
}  // namespace lq::screens

namespace lq::screens {
namespace {

// Watches the daily clock and the statistics clock together, first with the game out of front and
// then over one very long frame.
TEST_F(DailyScreensTest, TimeStandsStillWhileTheGameIsNotInFront) {
  playToday();
  auto* play = game->find<daily::dailyPlay>("DailyPlay");
  auto* stats = game->find<daily::playStats>("PlayStats");
  ASSERT_NE(play, nullptr);
  ASSERT_NE(stats, nullptr);
  game->stepSeconds(2);
  const std::int32_t before = play->seconds();
  rt().shared<GameInFront>().inFront = false;
  game->stepSeconds(30);
  EXPECT_EQ(play->seconds(), before);
  // The two clocks count separately, so the statistics may differ from the daily time by a second,
  // but not by the 30 that passed.
  EXPECT_LE(stats->seconds(), before + 1);
  rt().shared<GameInFront>().inFront = true;
  game->stepSeconds(2);
  EXPECT_GE(play->seconds(), before + 1);
  // A stalled frame counts a quarter second at most.
  const std::int32_t now = play->seconds();
  // One frame of 20 seconds. At most a quarter second of it counts, which can still carry the
  // whole-second count up by one, hence the allowance below. The normal frame time is put back
  // straight after the step.
  game->frameTime = 20;
  game->step();
  game->frameTime = 1.0f / 60;
  EXPECT_LE(play->seconds(), now + 1);
}

}  // namespace
}  // namespace lq::screens

namespace lq::screens {
namespace {

// Keeps what the mirror last sent to a screen reader. Each show replaces the whole list, so a
// pointer from named() holds only until the next one, and null means that no node has that name.
class RecordingReader : public ReaderOutput {
 public:
  void show(std::string_view, const std::vector<ReaderNode>& n) override { nodes = n; }
  void announce(std::string_view) override {}
  std::vector<ReaderNode> nodes;
  const ReaderNode* named(std::string_view name) const {
    for (const ReaderNode& n : nodes) {
      if (n.name == name) return &n;
    }
    return nullptr;
  }
};

// Uses no taps: the reader's nodes tell what is on the screen, and Tab and Enter work it. The
// mirror and the navigator are installed after the screen starts, then two steps run before the
// first look.
TEST_F(DailyScreensTest, TheCalendarWithKeysAloneAndAScreenReader) {
  store.setText(keys::kDailyDays, "20261201:s:65");
  start(names::kCalendar);
  RecordingReader reader;
  ReaderMirror::install(rt(), reader);
  KeyNavigator& keys = KeyNavigator::install(rt());
  game->step(2);
  ASSERT_NE(reader.named("Day_1"), nullptr);
  EXPECT_EQ(reader.named("Day_1")->label, "1 December, solved in 1:05");
  EXPECT_FALSE(reader.named("Day_1")->disabled);
  EXPECT_EQ(reader.named("Day_23")->label, "23 December, today, open");
  EXPECT_EQ(reader.named("Day_24"), nullptr) << "a future day is closed: nothing to press";

  // Looks at the reached control before each Tab, so one that already has the focus is pressed at
  // once. The limit of 80 ends the search when the name is never reached, and the false result
  // then fails the caller's assertion.
  auto pressByKeys = [&](const std::string& name) {
    for (int i = 0; i < 80; ++i) {
      const Selectable* s = keys.reached();
      if (s && s->owner().name() == name) {
        game->key({KeyEvent::Key::Enter, 0, false});
        game->step();
        return true;
      }
      game->key({KeyEvent::Key::Tab, 0, false});
      game->step();
    }
    return false;
  };
  ASSERT_TRUE(pressByKeys("PrevMonth"));
  game->step();
  EXPECT_EQ(game->find<TextLabel>("MonthTitle")->text, "November 2026");
  ASSERT_TRUE(pressByKeys("Day_9"));
  waitForScreen(names::kPuzzle);
  // For a daily quote the record's level holds the date key, so this proves that 9 November was
  // opened and not today.
  EXPECT_EQ(rt().shared<puzzle::staticData>().level, 20261109);
}

}  // namespace
}  // namespace lq::screens

namespace lq::screens {
namespace {

// Sharing as a platform would, answering at once.
class RecordingShare : public Sharing {
 public:
  // Calls done before returning, so the notice is already set when the tap comes back and the test
  // need not step the game.
  void share(const SharePicture& p, std::function<void(ShareOutcome)> done) override {
    pictures.push_back(p);
    done({ShareOutcome::Status::Saved, "/pictures/" + p.fileName,
          "Saved in /pictures/" + p.fileName});
  }
  std::vector<SharePicture> pictures;
};

// Joins the texts drawn on a card, one to a line, and skips other draw items. Tests search it for
// a quote without knowing its place on the card.
std::string allText(const SharePicture& p) {
  std::string out;
  for (const DrawItem& item : p.card.items) {
    if (const auto* t = std::get_if<TextDraw>(&item)) out += t->plain() + "\n";
  }
  return out;
}

TEST_F(DailyScreensTest, TheSolvedDayAndTheArchiveReaderShareTheirQuote) {
  store.setInt(keys::kDarkMode, 1);
  start(names::kHub);
  RecordingShare share;
  rt().shared<ShareSlot>().service = &share;
  ASSERT_TRUE(game->tap(std::string(names::kDailyEntry)));
  waitForScreen(names::kPuzzle);
  game->step(2);
  solveByKeys();
  game->step(2);
  ASSERT_TRUE(game->tap(std::string("ShareButton")));
  ASSERT_EQ(share.pictures.size(), 1u);
  // A reference into the vector, good only until the next share, whose push_back may move the
  // elements. The checks on it therefore come before the archive part.
  const SharePicture& daily = share.pictures[0];
  const std::string quote = rt().shared<puzzle::staticData>().quote;
  EXPECT_NE(allText(daily).find(quote), std::string::npos);
  EXPECT_NE(allText(daily).find("Day 357, solved in"), std::string::npos);
  EXPECT_EQ(daily.fileName, "lumenquill-day-357.png");
  EXPECT_EQ(daily.card.clearColor, darkPalette().background) << "the mode shown";
  EXPECT_EQ(game->find<TextLabel>("ShareButtonNotice")->text,
            "Saved in /pictures/lumenquill-day-357.png");

  // Fills the chapter's completion string before its archive loads. The picture shared there has
  // to hold the chapter's first quote, under a file name without a day number.
  store.setText(keys::kMindLevel, std::string(50, '1'));
  rt().loadScreen(names::archiveScreen("mind"));
  game->step(2);
  ASSERT_TRUE(game->tap(std::string("ShareButton")));
  ASSERT_EQ(share.pictures.size(), 2u);
  EXPECT_NE(allText(share.pictures[1]).find(shipped().find("mind")->levels[0].quote),
            std::string::npos);
  EXPECT_EQ(share.pictures[1].fileName, "lumenquill-quote.png");
}

// No service is put in the share slot here, so the tap has to end in a notice in place of a
// picture.
TEST_F(DailyScreensTest, ABuildWithoutSharingSaysSo) {
  start(names::kHub);
  openQuote("Be still, and know that I am God.", 3);
  solveByKeys();
  game->step(2);
  ASSERT_TRUE(game->tap(std::string("ShareButton")));
  EXPECT_EQ(game->find<TextLabel>("ShareButtonNotice")->text, "Sharing is not available here");
}

}  // namespace
}  // namespace lq::screens

namespace lq::screens {
namespace {

// The round without a streak has to come first, as the store is not cleared between the two. In
// the second, the 21st and 22nd are solved and today is still open, which keeps the streak at 2.
TEST_F(DailyScreensTest, TheWeeklyReminderTellsOfTheStreak) {
  for (const bool streak : {false, true}) {
    if (streak) store.setText(keys::kDailyDays, "20261221:s:30 20261222:s:40");
    start(names::kOpening);
    const auto& pending = game->outside().notifications.pending;
    ASSERT_FALSE(pending.empty());
    const std::string text = pending.back().notification.text;
    EXPECT_EQ(text.find("streak is 2 days") != std::string::npos, streak) << text;
    game.reset();
  }
}

}  // namespace
}  // namespace lq::screens

namespace lq::screens {
namespace {

TEST_F(DailyScreensTest, TheSolvedDaysPanelFitsItsTextsInBothModes) {
  for (const int dark : {0, 1}) {
    store.setInt(keys::kDarkMode, dark);
    // An hour on the day's puzzle, so the longest time is shown.
    store.setText(keys::kDailyDays, "20261223:p:3700");
    playToday();
    solveByKeys();
    game->step(30);
    for (const DrawItem& item : game->drawList().items) {
      const auto* t = std::get_if<TextDraw>(&item);
      // Leaves out anything that is not text, empty texts, and single characters that do not wrap.
      // The rest is measured against its own rectangle.
      if (!t || t->plain().empty() || (!t->wrap && t->plain().size() == 1)) continue;
      const text::TextFit fit = text::fitText(*t, 1);
      EXPECT_TRUE(fit.fitsIn(t->rect))
          << "\"" << t->plain() << "\" needs " << fit.width << " x " << fit.height << " in "
          << t->rect.width << " x " << t->rect.height;
    }
    // 3700 seconds is 1:01:40. Ending the prefix at "1:01:4" accepts up to 1:01:49, which gives
    // the solve itself a few seconds.
    EXPECT_EQ(game->find<TextLabel>("CompletedTitle")->text.rfind("Day 357, solved in 1:01:4", 0),
              0u);
    game.reset();
    // Without this the day would already be solved in the second round, and its panel would not be
    // that of a first solve.
    store.deleteAll();
  }
}

}  // namespace
}  // namespace lq::screens

namespace lq::screens {
namespace {

// Moves between two unsolved days and back, with one letter in each. Both letters must return to
// their own day's board, and nothing may be logged as an error on the way.
TEST_F(DailyScreensTest, StartingAnotherDayKeepsTodaysLetters) {
  playToday();
  // Enters the right letter in the first empty field and returns the field's name, to look it up
  // later. It uses EXPECT because ASSERT cannot stand in a function that returns a value.
  auto enterOne = [&]() -> std::string {
    auto* board = game->find<puzzle::instantiateInputField>(pn::kBoard);
    for (auto* f : board->liveFields()) {
      if (f->editable() && f->text().empty()) {
        const std::string name = f->owner().name();
        EXPECT_TRUE(game->tap(f->owner()));
        EXPECT_TRUE(game->tap(*game->find(pn::keyName(name[1]))));
        game->step();
        return name;
      }
    }
    ADD_FAILURE() << "no empty field";
    return "";
  };
  auto shown = [&](const std::string& name) {
    for (auto* f : game->find<puzzle::instantiateInputField>(pn::kBoard)->liveFields()) {
      if (f->owner().name() == name) return f->text();
    }
    // Can never equal an expected letter, so a missing field fails the comparison.
    return std::string("?");
  };
  const std::string todays = enterOne();
  // A past day from the calendar, a letter there too.
  ASSERT_TRUE(game->tap(std::string(names::kBack)));
  game->step(2);
  rt().loadScreen(names::kCalendar);
  game->step(2);
  ASSERT_TRUE(game->tap(std::string("Day_20")));
  waitForScreen(names::kPuzzle);
  game->step(2);
  const std::string past = enterOne();
  ASSERT_TRUE(game->tap(std::string(names::kBack)));
  game->step(2);
  // Today's letter is still there, and so is the past day's when it opens again.
  rt().loadScreen(names::kHub);
  game->step(2);
  ASSERT_TRUE(game->tap(std::string(names::kDailyEntry)));
  waitForScreen(names::kPuzzle);
  game->step(2);
  EXPECT_EQ(shown(todays), std::string(1, todays[1]));
  rt().loadScreen(names::kCalendar);
  game->step(2);
  ASSERT_TRUE(game->tap(std::string("Day_20")));
  waitForScreen(names::kPuzzle);
  game->step(2);
  EXPECT_EQ(shown(past), std::string(1, past[1]));
  EXPECT_TRUE(game->log().errors().empty());
}

}  // namespace
}  // namespace lq::screens
