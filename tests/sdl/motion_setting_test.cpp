// The desktop's wish for less motion: the override, the animation setting's answers, and
// a desktop that never answers.
#include "backends/sdl/motion_setting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace lq::sdl {
namespace {

using namespace std::chrono_literals;

TEST(MotionSettingTest, TheOverrideSaysOnlyWhatItNames) {
  EXPECT_EQ(reducedMotionFromEnvironment("1"), true);
  EXPECT_EQ(reducedMotionFromEnvironment("0"), false);
  // Only the exact strings "1" and "0" give an answer. A null pointer stands for an unset
  // variable, and " 1" shows that blanks are not trimmed.
  for (const char* v : {static_cast<const char*>(nullptr), "", "yes", " 1", "2"}) {
    EXPECT_EQ(reducedMotionFromEnvironment(v), std::nullopt) << (v ? v : "unset");
  }
}

TEST(MotionSettingTest, OnlyAnimationsSwitchedOffAskForReducedMotion) {
  // The values are whether the program started, whether it ran out of time, and its exit code.
  // This one is a clean run, so here the text alone decides.
  const ProgramRun ran{true, false, 0};
  EXPECT_TRUE(reducedMotionFromDesktop(ran, "false\n"));
  EXPECT_FALSE(reducedMotionFromDesktop(ran, "true\n"));
  EXPECT_FALSE(reducedMotionFromDesktop(ran, ""));
  EXPECT_FALSE(reducedMotionFromDesktop(ran, "No such key “enable-animations”\n"));
  // No gsettings, a failed run, a time-out: motion is allowed, whatever was written.
  EXPECT_FALSE(reducedMotionFromDesktop(ProgramRun{}, "false\n"));
  EXPECT_FALSE(reducedMotionFromDesktop(ProgramRun{true, false, 1}, "false\n"));
  EXPECT_FALSE(reducedMotionFromDesktop(ProgramRun{true, true, -1}, "false\n"));
}

TEST(MotionSettingTest, TheRealRunnerKeepsWhatTheProgramWrites) {
  std::string out;
  // The literal holds a backslash and an n, which printf itself turns into a line end. The output
  // then has the same form as the "false\n" answer used above.
  const ProgramRun run = runProgram({"printf", "%s\\n", "false"}, 10s, &out);
  EXPECT_TRUE(run.ok());
  EXPECT_EQ(out, "false\n");
  EXPECT_TRUE(reducedMotionFromDesktop(run, out));
  std::string none;
  EXPECT_FALSE(runProgram({"lumenquill-no-such-program"}, 10s, &none).started);
}

TEST(MotionSettingTest, TheAnswerComesOnceFromItsOwnThread) {
  // Written by the runner and compared after the loop. In a passing run the answer has come by
  // then, so the runner has already set it.
  std::thread::id asked;
  DesktopMotionSetting setting([&](const std::vector<std::string>& argv, std::string& out) {
    asked = std::this_thread::get_id();
    EXPECT_EQ(argv, (std::vector<std::string>{"gsettings", "get", "org.gnome.desktop.interface",
                                              "enable-animations"}));
    out = "false\n";
    return ProgramRun{true, false, 0};
  });
  EXPECT_EQ(setting.poll(), std::nullopt) << "nothing before it is asked";
  setting.start();
  std::optional<bool> answer;
  // Waits at most about ten seconds (1000 rounds of 10 ms) and stops at the first answer.
  for (int i = 0; i < 1000 && !answer; ++i) {
    answer = setting.poll();
    if (!answer) std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(answer, true);
  EXPECT_NE(asked, std::this_thread::get_id());
  // An answer is handed over a single time, so a caller has to keep what poll gave it.
  EXPECT_EQ(setting.poll(), std::nullopt) << "once";
}

TEST(MotionSettingTest, ADesktopThatHangsIsLeftAtTheTimeOut) {
  // The real runner with a short time-out stands in for gsettings stuck on its bus.
  DesktopMotionSetting setting([](const std::vector<std::string>&, std::string& out) {
    return runProgram({"sleep", "30"}, 200ms, &out);
  });
  setting.start();
  std::optional<bool> answer;
  for (int i = 0; i < 1000 && !answer; ++i) {
    answer = setting.poll();
    if (!answer) std::this_thread::sleep_for(10ms);
  }
  // A time-out still yields an answer, false rather than nullopt, so a caller that polls is not
  // left waiting.
  EXPECT_EQ(answer, false);
}

}  // namespace
}  // namespace lq::sdl
