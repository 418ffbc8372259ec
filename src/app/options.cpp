/*
 * Turns an argument list into an Options value, or into one message about the first thing found
 * wrong. parseOptions works in two stages: a loop reads the arguments in order and checks numbers
 * and formats as it goes, then a row of tests refuses options that don't go together. No stage
 * runs on once an error is set, so a caller must look at `error` before using the options, which
 * may be half filled. The help text and the test for picture or test runs live here too.
 */
#include "app/options.h"

#include <charconv>

#include <fmt/format.h>

namespace lq::app {

namespace {
// Takes the whole string or fails: from_chars stops at the first character it can't use, so "12px"
// leaves p short of the end. An empty string, a leading space or plus and a number too large for
// int fail too. A minus sign passes, so callers check the range themselves.
bool parseInt(const std::string& s, int& out) {
  const auto* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}
}  // namespace

// Options that only shape a picture need no test here, since parseOptions refuses them without
// --screenshot.
bool qaRun(const Options& o) {
  return o.screenshot || o.autoplay || o.autoplayPath;
}

// The default of 30 frames is also set at the end of parseOptions; the two must change together.
std::string usage() {
  return "Usage: lumenquill [options]\n"
         "\n"
         "  --help                 show this help and exit\n"
         "  --version              show the version and exit\n"
         "  --verbose              write information lines to stderr too (or LQ_VERBOSE=1)\n"
         "  --data-dir DIR         keep saved progress in DIR (default: the XDG data folder)\n"
         "  --content DIR          play the chapters in DIR instead of the built-in ones\n"
         "  --screen NAME          start on the screen NAME\n"
         "  --screenshot FILE      run without a window and write a PNG of the last frame\n"
         "  --frames N             with --screenshot: frames to run first (default 30)\n"
         "  --window-size WxH      with --screenshot: a picture of a window that size\n"
         "                         (default 480x854, the game's own canvas)\n"
         "  --autoplay CHAPTER:LEVEL\n"
         "                         launch that level from its chapter list, solve it with the\n"
         "                         on-screen keys, return and exit (0 when solved)\n"
         "  --autoplay-path        play a new player's road from the opening screen: unlock\n"
         "                         and play the first levels of the dawn path by taps, see\n"
         "                         the journey refuse a locked chapter, exit (0 when done);\n"
         "                         with --screenshot it runs without a window and the\n"
         "                         picture shows where it ended\n"
         "  --screenshot-at MOMENT with --autoplay and --screenshot: the picture shows the\n"
         "                         puzzle as it opens (puzzle), after the first letter\n"
         "                         (typing) or the completed panel (completed, the default),\n"
         "                         --frames N frames later\n"
         "  --tap NAME             with --screenshot: tap the object NAME first, once it is\n"
         "                         shown (may be given again; taps land in order, 20 or more\n"
         "                         frames apart)\n"
         "  --wheel NAME           with --screenshot: turn the mouse wheel one notch towards\n"
         "                         the end over the object NAME, in turn with the taps\n"
         "  --wheel-up NAME        the same, one notch back towards the start\n"
         "\n"
         "One copy plays on a data folder at a time: started again on the same folder, the\n"
         "game brings the running copy to the front and exits.\n"
         "Exit codes: 0 done, 1 failed, 2 bad command line, 3 progress could not be saved.\n";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  // Moves the loop's own index onto the value, so the loop's ++i then steps past it. Whatever
  // follows the flag is taken, even text that looks like an option: "--screen --help" asks for a
  // screen named "--help". An empty argument counts as missing.
  auto value = [&](std::size_t& i, const std::string& flag) -> std::optional<std::string> {
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      r.error = fmt::format("{} needs a value", flag);
      return std::nullopt;
    }
    return args[++i];
  };
  for (std::size_t i = 0; i < args.size() && r.error.empty(); ++i) {
    // This reference stays on the flag after value() has moved i, so messages still name the flag.
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--data-dir") {
      o.dataDir = value(i, a);
    } else if (a == "--content") {
      o.contentDir = value(i, a);
    } else if (a == "--screen") {
      o.screen = value(i, a);
    } else if (a == "--screenshot") {
      o.screenshot = value(i, a);
    } else if (a == "--frames") {
      if (auto v = value(i, a)) {
        // Zero must be refused here, because frames == 0 later means that the option was not
        // given.
        if (!parseInt(*v, o.frames) || o.frames < 1 || o.frames > 100000) {
          r.error = fmt::format("--frames wants a number from 1 to 100000, not \"{}\"", *v);
        }
      }
    } else if (a == "--window-size") {
      if (auto v = value(i, a)) {
        // Splits at the first x: "1200x950" gives w = 1200 and h = 950, while "1200x950x2" fails
        // because "950x2" is not a whole number.
        const auto x = v->find('x');
        int w = 0, h = 0;
        if (x == std::string::npos || !parseInt(v->substr(0, x), w) ||
            !parseInt(v->substr(x + 1), h) || w < 120 || h < 120 || w > 8192 || h > 8192) {
          r.error = fmt::format(
              "--window-size wants WIDTHxHEIGHT in pixels from 120 to 8192, such as 1200x950, "
              "not \"{}\"",
              *v);
        } else {
          o.windowSize = std::pair{w, h};
        }
      }
    } else if (a == "--autoplay") {
      if (auto v = value(i, a)) {
        const auto colon = v->find(':');
        AutoplayTarget t;
        // "mind:1" has its colon at 4, giving chapter "mind" and level 1. An empty chapter is
        // refused, but whether the chapter exists is not checked here.
        if (colon == std::string::npos || colon == 0 || !parseInt(v->substr(colon + 1), t.level) ||
            t.level < 1) {
          r.error = fmt::format("--autoplay wants CHAPTER:LEVEL such as mind:1, not \"{}\"", *v);
        } else {
          t.chapter = v->substr(0, colon);
          o.autoplay = t;
        }
      }
    } else if (a == "--tap") {
      if (auto v = value(i, a)) o.taps.push_back(*v);
    } else if (a == "--wheel") {
      // Wheel turns share the vector with taps, since two separate lists would lose the order in
      // which they were given.
      if (auto v = value(i, a)) o.taps.push_back(std::string(Options::kWheelPrefix) + *v);
    } else if (a == "--wheel-up") {
      if (auto v = value(i, a)) o.taps.push_back(std::string(Options::kWheelUpPrefix) + *v);
    } else if (a == "--autoplay-path") {
      o.autoplayPath = true;
    } else if (a == "--screenshot-at") {
      if (auto v = value(i, a)) {
        if (*v == "completed") {
          o.screenshotAt = ShotMoment::Completed;
        } else if (*v == "puzzle") {
          o.screenshotAt = ShotMoment::Puzzle;
        } else if (*v == "typing") {
          o.screenshotAt = ShotMoment::Typing;
        } else {
          r.error =
              fmt::format("--screenshot-at wants puzzle, typing or completed, not \"{}\"", *v);
        }
      }
    } else {
      r.error = fmt::format("unknown option \"{}\" (try --help)", a);
    }
  }
  // These tests need the whole command line, so they wait until the loop ends and options may come
  // in any order.
  if (r.error.empty() && o.autoplayPath && (o.autoplay || o.screen)) {
    r.error = "--autoplay-path starts from the opening screen: not with --autoplay or --screen";
  }
  if (r.error.empty() && o.windowSize && !o.screenshot) {
    r.error = "--window-size only goes with --screenshot";
  }
  if (r.error.empty() && o.frames > 0 && !o.screenshot) {
    r.error = "--frames only goes with --screenshot";
  }
  if (r.error.empty() && o.screenshotAt && !(o.screenshot && o.autoplay)) {
    r.error = "--screenshot-at only goes with --autoplay and --screenshot";
  }
  if (r.error.empty() && !o.taps.empty() && (!o.screenshot || o.autoplay)) {
    r.error = "--tap only goes with --screenshot, without --autoplay";
  }
  // Filled in last: set any earlier, the 30 would look like a --frames given by the user.
  if (r.error.empty() && o.screenshot && o.frames == 0) o.frames = 30;
  return r;
}

}  // namespace lq::app
