#include <gtest/gtest.h>

#include "backends/headless/recorders.h"
#include "daily/daily_store.h"
#include "daily/statistics.h"
#include "platform/memory_prefs.h"
#include "progress/pref_keys.h"
#include "tool/prefs_json.h"

namespace lq::daily {
namespace {

// The daily days and the statistics go out with a save-data export and come back whole.
TEST(SaveData, ExportAndImportCarryTheDailyDaysAndStatistics) {
  MemoryPrefs from;
  from.setText(keys::kDailyDays, "20261220:s:30 20261221:l:3700 20261222:p:9");
  from.setInt(keys::kDailySeenDay, 20261222);
  from.setText(keys::kDailyBoard, "20261222|x|y");
  PlayStats s;
  s.addSolve(Mode::Main, "Fear not.", 42);
  s.addSolve(Mode::Daily, std::string(120, 'a'), 300);
  s.letterHints = 3;
  s.lettersTyped = 77;
  saveStats(from, s);
  from.setText(keys::kStatBoardTimes, "mind:3:45");

  const tool::JsonExport out = tool::exportJson(from.entries());
  ASSERT_EQ(out.error, "");
  const tool::JsonImport in = tool::parseImport(out.text);
  ASSERT_TRUE(in.errors.empty());
  MemoryPrefs to;
  for (const PrefEntry& e : in.entries) to.set(e.key, e.value);
  EXPECT_EQ(to.entries().size(), from.entries().size());
  headless::RecordingLog log;
  EXPECT_EQ(readHistory(to.getText(keys::kDailyDays)).history,
            readHistory(from.getText(keys::kDailyDays)).history);
  EXPECT_EQ(loadStats(to, log), s);
  EXPECT_EQ(to.getInt(keys::kDailySeenDay), 20261222);
  EXPECT_EQ(to.getText(keys::kStatBoardTimes), "mind:3:45");
  // Every key written is one the game knows, of the kind it is written with.
  for (const PrefEntry& e : from.entries()) {
    const keys::KeyInfo* info = keys::findKey(e.key);
    ASSERT_NE(info, nullptr) << e.key;
    EXPECT_EQ(info->kind, kindOf(e.value)) << e.key;
  }
}

}  // namespace
}  // namespace lq::daily
