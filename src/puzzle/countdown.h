#pragma once
#include <string>

#include "platform/component.h"
#include "platform/signal.h"
#include "platform/text_label.h"

namespace lq::puzzle {

// The whole seconds of the current minute that `seconds` shows, as the label writes them:
// the remainder by 60 keeps the sign of the time and is rounded down, so 90 shows "30" and
// a time just under zero shows "-1".
std::string countdownText(double seconds);

// Counts a number of seconds down to zero in a label, from the frame its screen is
// created, by the frame clock: a paused (disabled) or hidden timer does not count, and a
// game that sleeps in the background sends no frames, so nothing is skipped or counted
// twice. It has no effect on play besides its display and its end signal.
class timer : public ComponentOf<timer> {
 public:
  // Longest countdown taken as authored; longer ones start from here (about 115 days),
  // where every frame's step still counts.
  static constexpr double kMaxSeconds = 1e7;

  TextLabel* timeText = nullptr;  // authored
  double timeRemaining = 30;      // authored, seconds
  bool timerIsRunning = false;

  // Once, in the frame the countdown stops at zero; never after Cancel.
  Signal<> onTimeUp;

  void onCreate() override;
  void update(float dt) override;
  void DisplayTime(double seconds);
  // Stops the countdown where it stands, without the end signal.
  void Cancel();
};

}  // namespace lq::puzzle
