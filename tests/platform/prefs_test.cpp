#include <gtest/gtest.h>

#include "platform/memory_prefs.h"

namespace lq {
namespace {

TEST(MemoryPrefsTest, DefaultsAndKinds) {
  MemoryPrefs p;
  EXPECT_EQ(p.getInt("coins"), 0);
  EXPECT_EQ(p.getInt("hints", 3), 3);
  EXPECT_EQ(p.getText("mindlevel", "00"), "00");
  p.setInt("coins", 200);
  p.setFloat("generalPops", 0.1f);
  p.setText("savedScene", "Sanctum");
  EXPECT_EQ(p.getInt("coins"), 200);
  EXPECT_EQ(p.getFloat("generalPops"), 0.1f);
  EXPECT_EQ(p.getText("savedScene"), "Sanctum");
  // A key read as another kind yields the reader's default.
  EXPECT_EQ(p.getText("coins", "none"), "none");
  EXPECT_EQ(p.getInt("savedScene", -1), -1);
  EXPECT_EQ(p.getInt("Coins", 5), 5) << "keys are case-sensitive";
  p.setText("coins", "many");  // a write replaces the kind too
  EXPECT_EQ(p.getInt("coins", 7), 7);
  p.deleteAll();
  EXPECT_EQ(p.size(), 0u);
}

}  // namespace
}  // namespace lq
