/*
 * Gathers one puzzle's statistics while its screen lives. The stored totals are loaded on
 * creation, changed in memory, and written back whole after each entry, hint or solve. A chapter
 * board's clock is stored apart, on leaving, and picked up at the next visit.
 */
#include "daily/play_stats.h"

#include <algorithm>

#include "platform/in_front.h"
#include "platform/platform.h"
#include "platform/runtime.h"
#include "progress/pref_keys.h"

namespace lq::daily {

void playStats::onCreate() {
  Platform& p = platform();
  stats_ = loadStats(p.prefs, p.log);
  if (mode == Mode::Main) {
    elapsed_ = static_cast<float>(boardTime(p.prefs.getText(keys::kStatBoardTimes), theme, level));
  }
}

void playStats::update(float dt) {
  if (!solved_ && runtime().shared<GameInFront>().inFront) {
    // A long frame adds at most a quarter second, so a stall of 3 seconds counts as 0.25.
    elapsed_ += std::clamp(dt, 0.0f, 0.25f);
  }
}

void playStats::onDestroy() {
  if (solved_ || mode != Mode::Main || theme.empty()) return;
  Prefs& prefs = platform().prefs;
  const std::string stored = prefs.getText(keys::kStatBoardTimes);
  const std::string next = withBoardTime(stored, theme, level, seconds());
  if (next != stored) prefs.setText(keys::kStatBoardTimes, next);
}

void playStats::entry(const std::string& before, const std::string& after) {
  if (solved_) return;
  stats_.addEntry(before, after);
  save();
}

void playStats::letterHint() {
  ++stats_.letterHints;
  save();
}

void playStats::checkHint() {
  ++stats_.checkHints;
  save();
}

void playStats::solved(std::int32_t secs) {
  if (solved_) return;
  // Set first: it stops the clock, blocks a second count and keeps onDestroy from storing this
  // board's time again.
  solved_ = true;
  stats_.addSolve(mode, quote, secs);
  save();
  if (mode == Mode::Main && !theme.empty()) {
    Prefs& prefs = platform().prefs;
    const std::string stored = prefs.getText(keys::kStatBoardTimes);
    const std::string next = withBoardTime(stored, theme, level, 0);
    if (next != stored) prefs.setText(keys::kStatBoardTimes, next);
  }
}

void playStats::save() {
  saveStats(platform().prefs, stats_);
}

}  // namespace lq::daily
