#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lq::app {

struct AutoplayTarget {
  std::string chapter;
  int level = 1;  // 1-based, as players count
};

// With --autoplay and --screenshot: the moment the picture shows.
enum class ShotMoment { Completed, Puzzle, Typing };

struct Options {
  bool help = false;
  bool version = false;
  bool verbose = false;  // information lines too, not only errors
  std::optional<std::string> dataDir;
  std::optional<std::string> contentDir;
  std::optional<std::string> screen;
  std::optional<std::string> screenshot;
  int frames = 0;  // with --screenshot: frames to run before the picture
  // --window-size WxH, with --screenshot: the picture is a window of that many pixels.
  std::optional<std::pair<int, int>> windowSize;
  std::optional<AutoplayTarget> autoplay;
  bool autoplayPath = false;  // --autoplay-path: a new player's road through the real screens
  std::optional<ShotMoment> screenshotAt;  // --screenshot-at; Completed when not given
  // --tap NAME, repeatable: objects a screenshot run taps in order, a few frames apart,
  // before its --frames are counted. --wheel NAME takes its place in the same order as
  // kWheelPrefix + NAME: one wheel notch towards the end over the object; --wheel-up NAME
  // as kWheelUpPrefix + NAME, one notch back.
  std::vector<std::string> taps;
  static constexpr std::string_view kWheelPrefix = "wheel:";
  static constexpr std::string_view kWheelUpPrefix = "wheelup:";
};

// A run for pictures or tests (--screenshot, --autoplay, --autoplay-path), not a player's
// game: it reaches nothing outside the game (no link opened, no reminder moved) and asks
// for test adverts.
bool qaRun(const Options& o);

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line is good
};

// Reads the desktop game's command line (without the program name).
ParseResult parseOptions(const std::vector<std::string>& args);

std::string usage();

}  // namespace lq::app
