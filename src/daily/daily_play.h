#pragma once
#include <cstdint>
#include <string>

#include "daily/calendar_day.h"
#include "daily/daily_history.h"
#include "platform/component.h"
#include "platform/text_label.h"

// The daily quote on the puzzle screen: the time on the puzzle, the day started and
// solved in the history, and the completed panel's daily lines. The screen tells it of
// entries and the solve; the board itself pays the reward its launch asked for.
namespace lq::daily {

// "1:05", "12:00", "1:02:03".
std::string clockText(std::int32_t seconds);

class dailyPlay : public ComponentOf<dailyPlay> {
 public:
  // Authored by the launch.
  Date day;
  TextLabel* rewardText = nullptr;  // the completed panel's reward line
  TextLabel* dayText = nullptr;     // the completed panel's day and time line

  void onCreate() override;
  void update(float dt) override;
  void onDestroy() override;

  // The player entered a letter (the day becomes started).
  void entryMade();
  // The board is solved: the day is solved (once) and the panel says so.
  void solvedNow();

  std::int32_t seconds() const { return static_cast<std::int32_t>(elapsed_); }
  bool solved() const { return solved_; }
  const SolveResult& result() const { return result_; }

 private:
  void storeProgress();
  float elapsed_ = 0;
  bool started_ = false;
  bool solved_ = false;
  std::int32_t stored_ = -1;
  SolveResult result_;
};

}  // namespace lq::daily
