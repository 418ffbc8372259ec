#include "puzzle/countdown.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/platform.h"

namespace lq::puzzle {

std::string countdownText(double seconds) {
  if (!std::isfinite(seconds)) return "0";
  return fmt::format("{}", static_cast<long long>(std::floor(std::fmod(seconds, 60.0))));
}

void timer::onCreate() {
  // An authored time that cannot count down would leave the label on a meaningless value
  // or never end: say so and start from the nearest time that can.
  if (std::isnan(timeRemaining)) {
    platform().log.error("countdown: the time is not a number; it ends at once");
    timeRemaining = 0;
  } else if (timeRemaining > kMaxSeconds) {
    platform().log.error(fmt::format("countdown: {} seconds is too long; it counts from {}",
                                     timeRemaining, kMaxSeconds));
    timeRemaining = kMaxSeconds;
  }
  timerIsRunning = true;
}

void timer::update(float dt) {
  if (!timerIsRunning) return;
  if (timeRemaining > 0) {
    timeRemaining -= dt;
  } else {
    platform().log.info("Time Has Run Out.\nGame Over!");
    timeRemaining = 0;
    timerIsRunning = false;
    DisplayTime(timeRemaining);
    onTimeUp.emit();
    return;
  }
  DisplayTime(timeRemaining);
}

void timer::DisplayTime(double seconds) {
  if (timeText) timeText->text = countdownText(seconds);
}

void timer::Cancel() {
  timerIsRunning = false;
}

}  // namespace lq::puzzle
