/*
 * Checks two steps that work on the stored prefs when the game starts: countStart moves the login
 * count towards the rating prompt, and verifyDataVersion resets chapter bookmarks written under
 * another data version. Each case gets its own in-memory store.
 */
#include "services/start_check.h"

#include <gtest/gtest.h>

#include "platform/memory_prefs.h"
#include "progress/chapters.h"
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
    // An empty optional leaves the key unwritten, which is the first start ever; it must count as
    // 1.
    if (stored) prefs.setInt(keys::kRateUsLoginCount, *stored);
    countStart(prefs);
    EXPECT_EQ(prefs.getInt(keys::kRateUsLoginCount), after) << stored.value_or(-1);
  }
}

TEST(VerifyDataVersion, ClearsOldBookmarksOnceAndRecordsTheVersion) {
  // Neither version is the current 104, so both must clear. The fifty ones written below differ
  // from the expected text in digit and need not match the chapter's length, so the zeros must be
  // sized by c.length.
  for (std::int32_t version : {0, 103}) {
    MemoryPrefs prefs;
    // Every chapter's string, the first six and the later chapters' alike.
    for (const Chapter& c : kChapters) prefs.setText(c.savesKey, std::string(50, '1'));
    verifyDataVersion(prefs, version);
    for (const Chapter& c : kChapters)
      EXPECT_EQ(prefs.getText(c.savesKey), std::string(static_cast<std::size_t>(c.length), '0'))
          << c.savesKey;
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
