/*
 * Checks which handlers a Signal calls and in what order, including when the handler list changes
 * during an emit and when a handler is tied to a Lifetime. Handlers write to captured locals that
 * are compared once emit returns.
 */
#include <gtest/gtest.h>

#include "platform/signal.h"

namespace lq {
namespace {

TEST(SignalTest, HandlersRunInOrderAdded) {
  Signal<int> s;
  std::vector<int> seen;
  s.add([&](int v) { seen.push_back(v * 10 + 1); });
  s.add([&](int v) { seen.push_back(v * 10 + 2); });
  s.emit(3);
  EXPECT_EQ(seen, (std::vector<int>{31, 32}));
}

TEST(SignalTest, ANotificationRunsTheHandlersRegisteredWhenItBegan) {
  Signal<> s;
  std::vector<std::string> seen;
  s.add([&] {
    seen.push_back("first");
    s.removeAll();
    s.add([&] { seen.push_back("added during"); });
  });
  s.add([&] { seen.push_back("second"); });
  s.emit();
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}))
      << "removed handlers still run, added ones wait for the next notification";
  seen.clear();
  s.emit();
  EXPECT_EQ(seen, (std::vector<std::string>{"added during"}));
}

TEST(SignalTest, TrackedHandlersEndWithTheirLifetimeAndAreNotCopied) {
  Signal<> s;
  int authored = 0, wired = 0;
  auto life = std::make_unique<Lifetime>();
  s.add([&] { ++authored; });
  s.add(*life, [&] { ++wired; });
  // Copied while the tracked handler is still alive: the two emits that follow give authored 2 but
  // wired 1, and the emit after life ends raises only authored, to 3.
  Signal<> copy = s;
  s.emit();
  copy.emit();
  EXPECT_EQ(authored, 2);
  EXPECT_EQ(wired, 1) << "a copy keeps only handlers added without a lifetime";
  life.reset();
  s.emit();
  EXPECT_EQ(wired, 1);
  EXPECT_EQ(authored, 3);
}

}  // namespace
}  // namespace lq
