#pragma once
#include <string_view>

// How the progress meters move, frame by frame, apart from their pictures.
namespace lq::progress {

// The chapter meter's fill target: mind and resolve show a little of the bar while few
// levels are done; every other chapter shows none.
float chapterMeterTarget(std::string_view categoryPrefs, int count);
// Levels the chapter meter counts for a key (the four chapters it was made for; 0 else).
int chapterMeterLength(std::string_view categoryPrefs);

// One chapter meter. It drains from full while not rising; once rising it climbs to the
// target and holds there. `levelsCompleted` of 9 or more keeps it rising.
struct ChapterMeter {
  float indicaterTimer = 1;
  bool shouldUpdate = false;
  float mTwo = 0;
  float fill = 1;  // what the bar shows

  void step(float dt, int levelsCompleted);
};

// One bar of the journey screen. Shown, it waits two ticks of the delay counter and then
// rises at its speed to the target; hidden, it drains to empty (after its drain
// threshold) and its delay starts again.
struct JourneyBar {
  float target = 0;
  float speed = 1;           // fill per second
  float drainThreshold = 0;  // seconds of delay before a hidden bar drains
  float current = 1;         // the current fill, full at creation
  float delay = 0;           // seconds, counted by the one-second tick
  bool shown = false;
  float fill = 1;  // what the bar shows

  void tick() { delay += 1; }
  void step(float dt, bool iconShown);
};

inline constexpr float kJourneyRiseDelay = 2;

}  // namespace lq::progress
