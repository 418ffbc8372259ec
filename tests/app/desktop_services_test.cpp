#include "app/desktop_services.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "app/stderr_log.h"
#include "backends/headless/recorders.h"

namespace lq::app {
namespace {

TEST(SystemRandomTest, StaysInItsHalfOpenRangeAndReachesBothEnds) {
  SystemRandom r;
  EXPECT_EQ(r.range(3, 3), 3);
  EXPECT_EQ(r.range(5, 2), 5);
  EXPECT_EQ(r.range(-4, -3), -4);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = r.range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 5u);
}

// The phone-only services answer after the frame, never inside the call, so a caller
// that tries again on failure cannot recurse; each says once that the desktop lacks it.
TEST(DesktopServicesTest, AnswerAfterTheFrameAndSaySoOnce) {
  headless::RecordingLog log;
  MainThreadQueue queue;
  DesktopOnline online(log, queue);
  std::optional<bool> onlineOk;
  online.start({"production"}, [&](bool ok) { onlineOk = ok; });
  online.start({"production"}, {});
  EXPECT_FALSE(onlineOk);
  queue.run();
  EXPECT_EQ(onlineOk, false);
  EXPECT_EQ(log.count("online services are not started on the desktop"), 1u);
  EXPECT_TRUE(log.errors().empty());
}

// A QA run's links go nowhere: each says in the log what would have opened, and a link
// the game would refuse is refused as in a player's game.
TEST(LoggedLinksTest, OpenNothingAndSayWhatWouldOpen) {
  headless::RecordingLog log;
  LoggedLinks links(log);
  links.open("https://lumenquill.app/faq");
  links.open("file:///etc/passwd");
  EXPECT_EQ(log.count("link not opened in a screenshot or QA run: https://lumenquill.app/faq"), 1u);
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_NE(log.errors()[0].find("link not opened: "), std::string::npos);
}

TEST(MainThreadQueueTest, WhatARunPostsWaitsForTheNextRun) {
  MainThreadQueue q;
  std::vector<int> order;
  q.post([&] {
    order.push_back(1);
    q.post([&] { order.push_back(3); });
  });
  q.post([&] { order.push_back(2); });
  q.run();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  q.run();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

std::string logged(Verbosity v) {
  std::FILE* f = std::tmpfile();
  {
    StderrLog log(v, f);
    log.info("hint: 3");
    log.error("unknown sound clip: x");
    log.notice("no sound device; the game runs silent");
  }
  std::rewind(f);
  std::string out;
  char buf[256];
  while (std::fgets(buf, sizeof buf, f)) out += buf;
  std::fclose(f);
  return out;
}

TEST(StderrLogTest, InformationOnlyWhenAskedErrorsAndNoticesAlways) {
  EXPECT_EQ(logged(Verbosity::Quiet),
            "error: unknown sound clip: x\ninfo: no sound device; the game runs silent\n");
  EXPECT_EQ(logged(Verbosity::Verbose),
            "info: hint: 3\nerror: unknown sound clip: x\n"
            "info: no sound device; the game runs silent\n");
}

}  // namespace
}  // namespace lq::app
