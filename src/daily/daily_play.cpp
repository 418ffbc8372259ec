#include "daily/daily_play.h"

#include <algorithm>

#include "daily/daily_rule.h"
#include "daily/daily_store.h"
#include "platform/in_front.h"
#include "platform/platform.h"
#include "platform/runtime.h"
#include "platform/tr.h"

namespace lq::daily {

std::string clockText(std::int32_t seconds) {
  seconds = std::max<std::int32_t>(seconds, 0);
  const std::int32_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
  const std::string ss = (s < 10 ? "0" : "") + std::to_string(s);
  if (h == 0) return std::to_string(m) + ":" + ss;
  return std::to_string(h) + ":" + (m < 10 ? "0" : "") + std::to_string(m) + ":" + ss;
}

void dailyPlay::onCreate() {
  const History h = loadHistory(runtime());
  if (const DayRecord* r = h.find(toKey(day))) {
    // A started day goes on from the time it had; a solved one is played again.
    if (r->state == DayState::Started) {
      elapsed_ = static_cast<float>(r->seconds);
      started_ = true;
      stored_ = r->seconds;
    }
  }
}

void dailyPlay::update(float dt) {
  // The time counts while the puzzle is on screen (updates run only then) and the game is
  // in front; a long frame (a stall, a window dragged) counts at most a quarter second.
  if (!solved_ && runtime().shared<GameInFront>().inFront) {
    elapsed_ += std::clamp(dt, 0.0f, 0.25f);
  }
}

void dailyPlay::onDestroy() {
  if (started_ && !solved_) storeProgress();
}

void dailyPlay::entryMade() {
  if (solved_) return;
  started_ = true;
  if (seconds() != stored_) storeProgress();
}

void dailyPlay::storeProgress() {
  Platform& p = platform();
  History h = loadHistory(runtime());
  recordProgress(h, day, seconds());
  saveHistory(p.prefs, h);
  stored_ = seconds();
}

void dailyPlay::solvedNow() {
  if (solved_) return;
  solved_ = true;
  Platform& p = platform();
  const std::optional<Date> now = today(p.clock.now());
  const std::int32_t seen = readSeen(p.prefs, p.log);
  History h = loadHistory(runtime());
  result_ = recordSolve(h, day, now.value_or(Date{}), seen, seconds());
  saveHistory(p.prefs, h);
  noteSeen(p.prefs, p.log, now);
  if (rewardText && !result_.firstSolve) rewardText->text = tr("Solved before");
  if (dayText)
    dayText->text = trf("Day {}, solved in {}", dayIndexNumber(day), clockText(seconds()));
}

}  // namespace lq::daily
