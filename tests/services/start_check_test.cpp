#include "services/start_check.h"

#include <gtest/gtest.h>

#include "platform/memory_prefs.h"
#include "progress/pref_keys.h"

namespace lq::services {
namespace {

TEST(CountStart, CountsTowardsThePromptAndHoldsAtNinetyNine) {
  const std::pair<std::optional<std::int32_t>, std::int32_t> table[] = {
      {std::nullopt, 1},
      {5, 6},
      {98, 99},
      {99, 99},
      {120, 99},
      // An odd negative count starts again from nothing rather than never asking.
      {-40, 1},
      {INT32_MAX, 99},
  };
  for (const auto& [stored, after] : table) {
    MemoryPrefs prefs;
    if (stored) prefs.setInt(keys::kRateUsLoginCount, *stored);
    countStart(prefs);
    EXPECT_EQ(prefs.getInt(keys::kRateUsLoginCount), after) << stored.value_or(-1);
  }
}

TEST(VerifyDataVersion, ClearsOldBookmarksOnceAndRecordsTheVersion) {
  for (std::int32_t version : {0, 103}) {
    MemoryPrefs prefs;
    prefs.setText(keys::kDawnSaves, "1" + std::string(17, '0'));
    prefs.setText(keys::kSignsSaves, std::string(50, '1'));
    verifyDataVersion(prefs, version);
    EXPECT_EQ(prefs.getText(keys::kDawnSaves), std::string(18, '0'));
    for (auto key : {keys::kMindSaves, keys::kResolveSaves, keys::kBondsSaves, keys::kSpiritSaves,
                     keys::kSignsSaves})
      EXPECT_EQ(prefs.getText(key), std::string(50, '0')) << key;
    EXPECT_EQ(prefs.getInt(keys::kAppVersion), 104);
  }
  MemoryPrefs kept;
  kept.setText(keys::kDawnSaves, "1");
  kept.setInt(keys::kAppVersion, 104);
  verifyDataVersion(kept, 104);
  EXPECT_EQ(kept.getText(keys::kDawnSaves), "1");
}

}  // namespace
}  // namespace lq::services
