/*
 * Taps controls on a headless screen to check that the reset components do the same work as the
 * plain functions in resets. The screen builders wire the components to buttons, and a
 * RecordingPrefs store captures what each tap writes. The parameterised test compares those writes
 * with a second run of the plain function on a copy of the starting store. The remaining tests
 * cover a missing clearLevels, a wipe triggered by loading a screen, and a reset reaching a SQLite
 * file.
 */
#include "progress/reset_components.h"

#include <gtest/gtest.h>

#include "backends/sqlite/sqlite_prefs.h"
#include "platform/button.h"
#include "platform/image.h"
#include "progress/pref_keys.h"
#include "progress/recording_prefs.h"
#include "progress/resets.h"
#include "store/recording_log.h"
#include "store/temp_dir.h"
#include "support/headless_fixture.h"

namespace lq::progress {
namespace {

using lq::testing::RecordingPrefs;

// A tappable control that runs `action`, wired the way a screen author binds one.
void addControl(ScreenObject& root, const std::string& name, float y,
                std::function<void()> action) {
  ScreenObject& o = root.addChild(name);
  o.rect = {0, y, 200, 30};
  o.addComponent<Image>("button");
  o.addComponent<Button>().onClick.add(std::move(action));
}

// The developer screen: the reset elements and one control per operation.
void resetScreen(ScreenObject& root) {
  auto& levels = root.addChild("levels").addComponent<clearLevels>();
  auto& reset = root.addChild("reset").addComponent<ResetAllDataToBrandNew>();
  // The full reset goes through this pointer to clear the levels; a later test leaves it unset on
  // purpose.
  reset.clearL = &levels;
  auto& dev = root.addChild("dev").addComponent<addLevelsDev>();
  struct Control {
    const char* name;
    std::function<void()> run;
  };
  // The lambdas capture the components by reference, so the controls are only usable while the
  // screen that owns those components exists.
  const std::vector<Control> controls = {
      {"resetAllData", [&reset] { reset.resetAllData(); }},
      {"deleteAllPrefs", [&reset] { reset.deleteAllPrefs(); }},
      {"clearAllLevels", [&levels] { levels.clearAllLevels(); }},
      {"clearDawnLevels", [&levels] { levels.clearDawnLevels(); }},
      {"clearMindLevels", [&levels] { levels.clearMindLevels(); }},
      {"clearSignsLevels", [&levels] { levels.clearSignsLevels(); }},
      {"clearResolveLevels", [&levels] { levels.clearResolveLevels(); }},
      {"clearBondsLevels", [&levels] { levels.clearBondsLevels(); }},
      {"clearSpiritLevels", [&levels] { levels.clearSpiritLevels(); }},
      {"add10DawnLevel", [&dev] { dev.add10DawnLevel(); }},
      {"add10MindLevel", [&dev] { dev.add10MindLevel(); }},
      {"add25MindLevel", [&dev] { dev.add25MindLevel(); }},
      {"add50MindLevel", [&dev] { dev.add50MindLevel(); }},
  };
  // Rows are 30 high and 40 apart, which leaves a gap of 10 so that a tap meets one control.
  // Thirteen controls run from y 380 down to -100.
  float y = 380;
  for (const auto& c : controls) {
    addControl(root, c.name, y, c.run);
    y -= 40;
  }
}

// What the plain function writes, for comparing with what a control wrote.
std::vector<lq::testing::Write> writesOf(const std::function<void(Prefs&, Log&)>& op,
                                         const RecordingPrefs& start) {
  // Starts from the same entries as the real store, because what an operation writes may depend on
  // what it finds. The list is then cleared so that copying those entries is not counted as part
  // of the operation.
  RecordingPrefs prefs;
  for (const auto& e : start.entries()) prefs.set(e.key, e.value);
  prefs.writes.clear();
  lq::testing::RecordingLog log;
  op(prefs, log);
  return prefs.writes;
}

class ResetComponentTest : public lq::testing::HeadlessTest {
 protected:
  void SetUp() override {
    // Starting values differ from what a reset leaves, for example 35 coins against 200, so an
    // operation that did nothing would be noticed. Clearing the list afterwards keeps this setup
    // out of the comparison.
    store.setInt(keys::kCoins, 35);
    store.setText(keys::kMindLevel, std::string(50, '1'));
    store.setText(keys::kMindLock, "unlocked");
    store.setText(keys::kBeginLock, "unlocked");
    store.setInt(keys::kHints, 5);
    store.writes.clear();
  }
  RecordingPrefs store;
};

struct ControlCase {
  const char* control;
  // The plain function that the tapped control is expected to match, write for write.
  std::function<void(Prefs&, Log&)> op;
};

class ResetControlTest : public ResetComponentTest,
                         public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ResetControlTest, ControlWritesExactlyWhatItsOperationWrites) {
  // The copy must be taken before the game starts and the tap changes the store; otherwise the
  // plain function would run on data that had already been reset.
  RecordingPrefs before;
  for (const auto& e : store.entries()) before.set(e.key, e.value);
  startWith({{"dev", resetScreen}}, &store);
  ASSERT_TRUE(game->tap(GetParam().control));
  // Compares the whole list, so order and repeated writes count as well as the final values.
  EXPECT_EQ(store.writes, writesOf(GetParam().op, before));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ResetControlTest,
    ::testing::Values(
        ControlCase{"resetAllData", [](Prefs& p, Log& l) { resets::resetAllData(p, l); }},
        ControlCase{"deleteAllPrefs", [](Prefs& p, Log&) { resets::deleteAllPrefs(p); }},
        ControlCase{"clearAllLevels", [](Prefs& p, Log&) { resets::clearAllLevels(p); }},
        ControlCase{"clearDawnLevels", [](Prefs& p, Log&) { resets::clearDawnLevels(p); }},
        ControlCase{"clearMindLevels", [](Prefs& p, Log&) { resets::clearMindLevels(p); }},
        ControlCase{"clearSignsLevels", [](Prefs& p, Log&) { resets::clearSignsLevels(p); }},
        ControlCase{"clearResolveLevels", [](Prefs& p, Log&) { resets::clearResolveLevels(p); }},
        ControlCase{"clearBondsLevels", [](Prefs& p, Log&) { resets::clearBondsLevels(p); }},
        ControlCase{"clearSpiritLevels", [](Prefs& p, Log&) { resets::clearSpiritLevels(p); }},
        ControlCase{"add10DawnLevel", [](Prefs& p, Log&) { resets::add10DawnLevel(p); }},
        ControlCase{"add10MindLevel", [](Prefs& p, Log&) { resets::add10MindLevel(p); }},
        ControlCase{"add25MindLevel", [](Prefs& p, Log&) { resets::add25MindLevel(p); }},
        ControlCase{"add50MindLevel", [](Prefs& p, Log&) { resets::add50MindLevel(p); }}),
    [](const auto& info) { return std::string(info.param.control); });

TEST_F(ResetComponentTest, FullResetLogsAndKeepsBeginLock) {
  startWith({{"dev", resetScreen}}, &store);
  ASSERT_TRUE(game->tap("resetAllData"));
  EXPECT_TRUE(game->log().contains("resetted data"));
  EXPECT_EQ(store.getInt(keys::kCoins), 200);
  EXPECT_EQ(store.getText(keys::kMindLock), "locked");
  // The mind lock goes back to locked while the begin lock and the 5 hints survive. The fallback
  // of 3 would show up if the hints had been deleted.
  EXPECT_EQ(store.getText(keys::kBeginLock), "unlocked");
  EXPECT_EQ(store.getInt(keys::kHints, 3), 5);
}

// A full reset that stopped at a missing clearLevels would leave a half-reset store.
TEST_F(ResetComponentTest, FullResetWithoutItsClearLevelsStillClearsTheLevels) {
  startWith({{"dev",
              [](ScreenObject& root) {
                auto& reset = root.addChild("reset").addComponent<ResetAllDataToBrandNew>();
                addControl(root, "resetAllData", 0, [&reset] { reset.resetAllData(); });
              }}},
            &store);
  // The missing clearLevels must be reported as exactly one error, announced here before the tap
  // that causes it, while the level strings are still cleared.
  game->log().expectErrors(1);
  ASSERT_TRUE(game->tap("resetAllData"));
  EXPECT_EQ(store.getText(keys::kMindLevel), std::string(50, '0'));
  EXPECT_EQ(store.getText(keys::kInstaFollow, "x"), "");
  EXPECT_EQ(game->log().errors().size(), 1u);
}

// The data-file screen wipes everything as soon as it is created, every time it is.
void dataFilesScreen(ScreenObject& root) {
  auto& levels = root.addChild("levels").addComponent<clearLevels>();
  auto& reset = root.addChild("reset").addComponent<ResetAllDataToBrandNew>();
  reset.clearL = &levels;
  root.addChild("create").addComponent<createDataFiles>().resetEverything = &reset;
}

TEST_F(ResetComponentTest, CreateDataFilesLeavesExactlyTheFullResetOnCreation) {
  startWith({{"wipe", dataFilesScreen}, {"other", [](ScreenObject&) {}}}, &store);
  RecordingPrefs fresh;
  lq::testing::RecordingLog freshLog;
  // Resetting an empty store gives the reference result: whatever the wipe leaves behind must
  // equal this, with nothing surviving from SetUp.
  resets::resetAllData(fresh, freshLog);
  auto check = [&] {
    // Equal sizes plus a match for each expected entry rule out leftover keys, which the loop
    // alone would miss.
    EXPECT_EQ(store.entries().size(), fresh.entries().size());
    for (const auto& e : fresh.entries()) EXPECT_EQ(store.find(e.key), e.value) << e.key;
    // Unlike the plain full reset, this one starts with a delete-all, so the stored 5 hints and
    // the begin lock are gone and the fallback of 3 is returned.
    EXPECT_EQ(store.getInt(keys::kHints, 3), 3);
    EXPECT_FALSE(store.has(keys::kBeginLock));
  };
  check();
  EXPECT_EQ(store.writes.front().key, "<delete all>");

  // Spoils the store so that the second check passes only if returning to the screen wipes it
  // again; without this the first wipe's result would still be there.
  store.setInt(keys::kCoins, 1);
  rt().loadScreen("other");
  game->step();
  rt().loadScreen("wipe");
  game->step();
  check();
}

TEST_F(ResetComponentTest, ResetFromTheScreenReachesTheFileInOneFrame) {
  // Declared before the stores, so it is destroyed after both of them have gone.
  lq::testing::TempDir dir;
  lq::testing::RecordingLog storeLog;
  sqlite::SqlitePrefs file(dir / "prefs.db", storeLog);
  file.setInt(keys::kCoins, 35);
  // Puts 35 on disk first, so the 200 read back later can only come from the reset and not from a
  // file that was never written.
  file.persistNow();
  startWith({{"dev", resetScreen}}, &file);
  ASSERT_TRUE(game->tap("resetAllData"));  // the tap's frame ends with the commit
  EXPECT_TRUE(file.isSaved());
  lq::testing::RecordingLog readLog;
  // A second store on the same path reads what was committed, not the values the first one holds
  // in memory.
  sqlite::SqlitePrefs reread(dir / "prefs.db", readLog);
  EXPECT_EQ(reread.getInt(keys::kCoins), 200);
  EXPECT_EQ(reread.getInt(keys::kTrials), 1000);
  EXPECT_TRUE(storeLog.errors.empty());
}

}  // namespace
}  // namespace lq::progress
