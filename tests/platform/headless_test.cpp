#include <gtest/gtest.h>

#include "backends/headless/recorders.h"

namespace lq::headless {
namespace {

TEST(ScriptedRandomTest, ScriptFirstClampedThenSeeded) {
  ScriptedRandom r(1);
  // The upper bound is exclusive, so in (0, 10) the scripted 100 becomes 9, and in (2, 10) the -3
  // becomes 2. Later calls find the script used up.
  r.script({5, 100, -3});
  EXPECT_EQ(r.range(0, 10), 5);
  EXPECT_EQ(r.range(0, 10), 9);
  EXPECT_EQ(r.range(2, 10), 2);
  EXPECT_EQ(r.range(4, 4), 4) << "an empty range yields lo";
  for (int i = 0; i < 1000; ++i) {
    const int v = r.range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
  }
}

TEST(RecordingLogTest, ErrorsBeyondTheExpectedAreReported) {
  RecordingLog log;
  log.info("hello on complete");
  log.error("a");
  // Allows for one error, which covers "a".
  log.expectErrors(1);
  EXPECT_TRUE(log.unexpectedErrors().empty());
  log.error("b");
  EXPECT_EQ(log.unexpectedErrors(), (std::vector<std::string>{"b"}));
  EXPECT_TRUE(log.contains("hello on complete"));
}

}  // namespace
}  // namespace lq::headless
