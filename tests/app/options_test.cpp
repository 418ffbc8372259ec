/*
 * Feeds argument lists straight to parseOptions, in process, and checks what comes back: an
 * options struct plus an error string that is empty when the line was accepted. Accepted lines are
 * checked option by option, refused ones by their full message. Lines that parse are also handed
 * to qaRun, which sorts QA runs from a player's ordinary start.
 */
#include <gtest/gtest.h>

#include "app/options.h"

namespace lq::app {
namespace {

TEST(OptionsTest, ReadsEveryOption) {
  auto r = parseOptions({"--data-dir", "/tmp/d", "--content", "c", "--screen", "Sanctum",
                         "--screenshot", "s.png", "--frames", "5", "--autoplay", "mind:12"});
  // Stops the test here on a refused line, since the checks below dereference values that are only
  // set when their option was read.
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(*r.options.dataDir, "/tmp/d");
  EXPECT_EQ(*r.options.contentDir, "c");
  EXPECT_EQ(*r.options.screen, "Sanctum");
  EXPECT_EQ(*r.options.screenshot, "s.png");
  EXPECT_EQ(r.options.frames, 5);
  EXPECT_EQ(r.options.autoplay->chapter, "mind");
  EXPECT_EQ(r.options.autoplay->level, 12);
  // Without --frames a screenshot run gets 30 frames.
  EXPECT_EQ(parseOptions({"--screenshot", "a.png"}).options.frames, 30);
  EXPECT_TRUE(parseOptions({"--verbose"}).options.verbose);
  // --screenshot-at is accepted only beside both --autoplay and --screenshot, so all three are
  // given here.
  const auto at =
      parseOptions({"--autoplay", "mind:1", "--screenshot", "a.png", "--screenshot-at", "typing"});
  ASSERT_EQ(at.error, "");
  EXPECT_EQ(at.options.screenshotAt, ShotMoment::Typing);
  // A repeated --tap adds to the list in command-line order; the later one does not replace the
  // earlier.
  const auto taps = parseOptions({"--screenshot", "a.png", "--tap", "A", "--tap", "B"});
  ASSERT_EQ(taps.error, "");
  EXPECT_EQ(taps.options.taps, (std::vector<std::string>{"A", "B"}));
  // Wheel turns take their places among the taps, each its own way.
  const auto wheels =
      parseOptions({"--screenshot", "a.png", "--wheel", "L", "--tap", "A", "--wheel-up", "L"});
  ASSERT_EQ(wheels.error, "");
  // Wheel turns share the list with taps and are told apart by prefix: --wheel L becomes
  // "wheel:L", --wheel-up L becomes "wheelup:L", and a tap stays bare.
  EXPECT_EQ(wheels.options.taps, (std::vector<std::string>{"wheel:L", "A", "wheelup:L"}));
  const auto sized = parseOptions({"--screenshot", "a.png", "--window-size", "1200x950"});
  ASSERT_EQ(sized.error, "");
  EXPECT_EQ(sized.options.windowSize, (std::pair{1200, 950}));
}

TEST(OptionsTest, BadCommandLinesNameTheProblem) {
  // Each row pairs arguments with the whole message, compared exactly, so rewording one in the
  // parser means changing it here too. Several rows sit just outside a limit: 0 frames when 1 is
  // the least, level 0, an empty chapter in ":3". "0x9000" has the right shape but breaks both
  // bounds, 0 being under 120 and 9000 over 8192.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--frames", "3"}, "--frames only goes with --screenshot"},
      {{"--screenshot", "a", "--frames", "x"},
       "--frames wants a number from 1 to 100000, not \"x\""},
      {{"--screenshot", "a", "--frames", "0"},
       "--frames wants a number from 1 to 100000, not \"0\""},
      {{"--autoplay", "mind"}, "--autoplay wants CHAPTER:LEVEL such as mind:1, not \"mind\""},
      {{"--autoplay", ":3"}, "--autoplay wants CHAPTER:LEVEL such as mind:1, not \":3\""},
      {{"--autoplay", "mind:0"}, "--autoplay wants CHAPTER:LEVEL such as mind:1, not \"mind:0\""},
      {{"--bogus"}, "unknown option \"--bogus\" (try --help)"},
      {{"--screenshot", "a", "--screenshot-at", "puzzle"},
       "--screenshot-at only goes with --autoplay and --screenshot"},
      {{"--autoplay", "mind:1", "--screenshot", "a", "--screenshot-at", "later"},
       "--screenshot-at wants puzzle, typing or completed, not \"later\""},
      {{"--tap", "A"}, "--tap only goes with --screenshot, without --autoplay"},
      {{"--screenshot", "a", "--autoplay", "mind:1", "--tap", "A"},
       "--tap only goes with --screenshot, without --autoplay"},
      {{"--screenshot", "a", "--tap"}, "--tap needs a value"},
      {{"--window-size", "600x800"}, "--window-size only goes with --screenshot"},
      {{"--screenshot", "a", "--window-size", "1200"},
       "--window-size wants WIDTHxHEIGHT in pixels from 120 to 8192, such as 1200x950, not "
       "\"1200\""},
      {{"--screenshot", "a", "--window-size", "0x9000"},
       "--window-size wants WIDTHxHEIGHT in pixels from 120 to 8192, such as 1200x950, not "
       "\"0x9000\""},
  };
  for (const auto& [args, error] : cases) EXPECT_EQ(parseOptions(args).error, error);
}

// Pictures and QA runs reach nothing outside the game; a player's window does.
TEST(OptionsTest, ScreenshotAndAutoplayRunsAreQaRuns) {
  // Either --screenshot or --autoplay alone is enough to make a QA run, while --screen and
  // --verbose leave it a player's.
  const std::pair<std::vector<std::string>, bool> table[] = {
      {{}, false},
      {{"--screen", "Sanctum", "--verbose"}, false},
      {{"--screenshot", "a.png"}, true},
      {{"--autoplay", "mind:1"}, true},
      {{"--autoplay-path"}, true},
  };
  for (const auto& [args, qa] : table) {
    const ParseResult r = parseOptions(args);
    ASSERT_EQ(r.error, "");
    // The empty row has no front element to print, so it is labelled "(none)".
    EXPECT_EQ(qaRun(r.options), qa) << (args.empty() ? "(none)" : args.front());
  }
}

}  // namespace
}  // namespace lq::app
