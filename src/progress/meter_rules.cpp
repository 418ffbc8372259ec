/*
 * Works out how full the progress meters are, without touching any image. The owner sets a target,
 * calls step with the frame's seconds and shows the resulting fill. JourneyBar also needs tick,
 * which advances the delay its steps wait on.
 */
#include "progress/meter_rules.h"

#include "progress/chapter_lengths.h"
#include "progress/pref_keys.h"

namespace lq::progress {

float chapterMeterTarget(std::string_view categoryPrefs, int count) {
  if (categoryPrefs != keys::kMindLevel && categoryPrefs != keys::kResolveLevel) return 0;
  if (count <= 8) return 0.4f;
  if (count <= 17) return 0.2f;
  return 0;
}

int chapterMeterLength(std::string_view categoryPrefs) {
  if (categoryPrefs == keys::kBeginLevel || categoryPrefs == keys::kRiseLevel ||
      categoryPrefs == keys::kMindLevel || categoryPrefs == keys::kResolveLevel) {
    return completionScreenLength(categoryPrefs);
  }
  return 0;
}

void ChapterMeter::step(float dt, int levelsCompleted) {
  // Read once, so a flag set at the end of this step acts from the next one.
  const bool rising = shouldUpdate;
  if (!rising) {
    indicaterTimer -= dt;
    fill = indicaterTimer;
    if (indicaterTimer <= 0) {
      indicaterTimer = 0;
      fill = 0;
    }
  }
  if (rising) {
    indicaterTimer += dt;
    fill = indicaterTimer;
    if (indicaterTimer >= mTwo) {
      fill = mTwo;
      indicaterTimer = mTwo;
      // The next step drains the meter, unless levelsCompleted is 9 or more and sets the flag
      // again below.
      shouldUpdate = false;
    }
  }
  if (levelsCompleted >= 9) shouldUpdate = true;
}

void JourneyBar::step(float dt, bool iconShown) {
  shown = iconShown;
  if (shown) {
    if (delay < kJourneyRiseDelay) return;
    current += dt * speed;
    fill = current;
    if (current >= target) {
      current = target;
      fill = target;
    }
    return;
  }
  if (delay < drainThreshold) return;
  current -= dt;
  fill = current;
  // The delay restarts only once the bar is empty, so an icon that returns earlier does not begin
  // a new wait.
  if (current <= 0) {
    current = 0;
    fill = 0;
    delay = 0;
  }
}

}  // namespace lq::progress
