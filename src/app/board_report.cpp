/*
 * Plays one made-up level in a private runtime and returns the text describeState gives for it.
 * Each call builds its own platform, theme and runtime, fills the shared level data, and only then
 * starts the puzzle screen, which runs for a fixed 120 steps of 1/60 s. No wall-clock time sets
 * the pace.
 */
#include "app/board_report.h"

#include "app/state_dump.h"
#include "backends/headless/recorders.h"
#include "platform/memory_prefs.h"
#include "platform/runtime.h"
#include "platform/seeded_random.h"
#include "puzzle/level_record.h"
#include "screens/game_screens.h"
#include "screens/screen_names.h"
#include "screens/theme.h"

namespace lq::app {

namespace {
// A quiet outside world around the game's own random source.
struct ReportPlatform {
  explicit ReportPlatform(std::uint32_t seed) : random(seed) {}
  MemoryPrefs prefs;
  headless::RecordingLog log;
  SeededRandom random;
  headless::SettableClock clock;
  headless::RecordingAudio audio;
  headless::RecordingHaptics haptics;
  headless::RecordingClipboard clipboard;
  headless::RecordingLinks links;
  headless::RecordingAds ads;
  headless::RecordingNotifications notifications;
  headless::RecordingOnline online;
  // Must stay the last member: members are initialised in declaration order, and this one is built
  // from those above.
  Platform platform{prefs,     log,   random, clock,         audio, haptics,
                    clipboard, links, ads,    notifications, online};
};
}  // namespace

std::string boardReport(const content::Content& content, std::string_view quote, int redactNum,
                        std::uint32_t seed, Language language) {
  ReportPlatform outside(seed);
  // Declared before the runtime, which is given its address, so that it is destroyed after it.
  screens::Theme theme;
  Runtime rt(outside.platform, screens::gameScreens(content), &theme);
  puzzle::staticData& level = rt.shared<puzzle::staticData>();
  level = {};
  level.theme = "mind";
  level.level = 1;
  level.quote = std::string(quote);
  level.author = "Report";
  level.redactNum = redactNum;
  level.language = language;
  if (!rt.startScreen(std::string(screens::names::kPuzzle))) return "{}";
  // The board settles over its first frames (layout, the opening tweens).
  for (int frame = 0; frame < 120; ++frame) rt.step(1.0f / 60);
  // Turns centre-origin, y-up canvas units into top-left, y-down pixels, so {0, 0} becomes
  // {kCanvasWidth / 2, kCanvasHeight / 2}.
  return describeState(rt, [](Vec2 c) {
    return Vec2{c.x + kCanvasWidth / 2, kCanvasHeight / 2 - c.y};
  });
}

}  // namespace lq::app
