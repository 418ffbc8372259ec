#include <gtest/gtest.h>

#include <string>

#include "daily/daily_history.h"
#include "daily/daily_rule.h"
#include "progress/pref_keys.h"
#include "puzzle/level_record.h"
#include "screens/daily_quotes.h"
#include "screens/daily_screens.h"
#include "screens/game_screens_fixture.h"

namespace lq::screens {
namespace {

namespace pn = puzzle::names;

class DailyScreensTest : public GameScreensTest {
 protected:
  // The headless clock's day: Wednesday 23 December 2026.
  const daily::Date today{2026, 12, 23};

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
      const auto* text = std::get_if<std::string>(&e.value);
      if (text && e.key.ends_with("level")) out += e.key + "=" + *text + ";";
    }
    return out;
  }
};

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

TEST_F(DailyScreensTest, ASolvePaysTheDayOnceAndLeavesTheChaptersAlone) {
  store.setInt(keys::kCoins, 100);
  store.setText(keys::kMindLevel, "1100");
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
  EXPECT_EQ(game->find<TextLabel>("CompletedTitle")->text.rfind("Day 357, solved in", 0), 0u)
      << game->find<TextLabel>("CompletedTitle")->text;

  // Continue leads to the calendar, and the hub then tells of the solve and the streak.
  ASSERT_TRUE(game->tap(std::string(names::kReturn)));
  waitForScreen(names::kCalendar);
  rt().loadScreen(names::kHub);
  game->step(2);
  const std::string line = game->find<TextLabel>(names::kDailyLine)->text;
  EXPECT_EQ(line.rfind("Day 357: ", 0), 0u) << line;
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

TEST_F(DailyScreensTest, AnUnsolvedDayKeepsItsBoardAndTime) {
  playToday();
  auto* board = game->find<puzzle::instantiateInputField>(pn::kBoard);
  ASSERT_NE(board, nullptr);
  puzzle::keyboardStop* empty = nullptr;
  for (auto* f : board->liveFields()) {
    if (f->editable() && f->text().empty()) {
      empty = f;
      break;
    }
  }
  ASSERT_NE(empty, nullptr);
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
  board = game->find<puzzle::instantiateInputField>(pn::kBoard);
  std::string shown;
  for (auto* f : board->liveFields()) {
    if (f->owner().name() == name) shown = f->text();
  }
  EXPECT_EQ(shown, std::string(1, name[1])) << "the kept letter is back";
}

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
  game->log().expectErrors(1);
  // The day is solved and the damaged entry is still there.
  const std::string stored = store.getText(keys::kDailyDays);
  EXPECT_NE(stored.find("20261223:s:"), std::string::npos) << stored;
  EXPECT_NE(stored.find("nonsense"), std::string::npos) << stored;
  EXPECT_NE(stored.find("20261222:s:40"), std::string::npos) << stored;
}

}  // namespace
}  // namespace lq::screens
