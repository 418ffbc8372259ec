#pragma once
#include <cstdint>
#include <string>

#include "daily/statistics.h"
#include "platform/component.h"

// The puzzle screen's statistics: the time on the board while it is on screen (frames run
// only while the game is in front), the player's entries, the hints, and the solve.
namespace lq::daily {

class playStats : public ComponentOf<playStats> {
 public:
  // Authored by the screen.
  Mode mode = Mode::Main;
  std::string theme;  // a chapter's board keeps its time between visits
  std::int32_t level = 0;
  std::string quote;

  void onCreate() override;
  void update(float dt) override;
  void onDestroy() override;

  void entry(const std::string& before, const std::string& after);
  void letterHint();
  void checkHint();
  // The solve, `seconds` after the board first opened (its own count for the main game;
  // the daily quote keeps its own).
  void solved(std::int32_t seconds);

  std::int32_t seconds() const { return static_cast<std::int32_t>(elapsed_); }
  const PlayStats& stats() const { return stats_; }

 private:
  void save();
  PlayStats stats_;
  float elapsed_ = 0;
  bool solved_ = false;
};

}  // namespace lq::daily
