/*
 * Runs small system programs through runProgram and checks the ProgramRun that comes back, whose
 * fields tell apart a program that could not be started, one that ran and failed, and one that was
 * stopped.
 */
#include "scripture/program.h"

#include <gtest/gtest.h>

namespace lq::scripture {
namespace {

using namespace std::chrono_literals;

TEST(RunProgram, ArgumentsReachTheProgramAsTheyAreNeverThroughAShell) {
  // printf repeats its format while arguments are left, so three arguments come out as three
  // pieces, each ended by |.
  const ProgramRun run = runProgram({"printf", "%s|", "Ps 23:1; rm -rf x", "$(id)", "`id`"}, 10s);
  ASSERT_TRUE(run.ok());
  EXPECT_EQ(run.out, "Ps 23:1; rm -rf x|$(id)|`id`|");
}

TEST(RunProgram, ReportsWhatWentWrong) {
  const ProgramRun missing = runProgram({"lumenquill-no-such-program"}, 10s);
  EXPECT_FALSE(missing.started);
  EXPECT_FALSE(missing.ok());

  const ProgramRun failed = runProgram({"false"}, 10s);
  EXPECT_TRUE(failed.started);
  EXPECT_TRUE(failed.finished);
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_FALSE(failed.ok());

  EXPECT_FALSE(runProgram({}, 10s).started);
}

TEST(RunProgram, AHungOrFloodingProgramIsStopped) {
  const ProgramRun hung = runProgram({"sleep", "30"}, 200ms);
  EXPECT_TRUE(hung.started);
  EXPECT_FALSE(hung.finished);

  // yes prints without end, so finished can be false only because the run was stopped.
  const ProgramRun flood = runProgram({"yes"}, 10s, 4096);
  EXPECT_FALSE(flood.finished);
  EXPECT_FALSE(flood.ok());
}

}  // namespace
}  // namespace lq::scripture
