/*
 * Makes the decisions behind the hint and rating prompts: stored numbers are first brought into
 * range, then mapped to what a level screen or the hub shows. Nothing here reads prefs or logs; a
 * problem text goes back to the caller.
 */
#include "menus/guidance_rules.h"

#include <cmath>

#include <fmt/format.h>

namespace lq::menus::guidance {

StageRead sanitiseStage(float stored) {
  // NaN has to be caught first, since it compares false with both limits below and would be
  // returned as a valid stage.
  if (std::isnan(stored)) {
    return {kNothingYet, "generalPops is not a number; guidance starts again"};
  }
  if (stored < 0) {
    return {kNothingYet, fmt::format("generalPops {} is below 0; guidance starts again", stored)};
  }
  if (stored > kNoFurtherGuidance) {
    return {kNoFurtherGuidance,
            fmt::format("generalPops {} is beyond the last stage; no further guidance", stored)};
  }
  return {stored, std::nullopt};
}

LevelView levelView(float stage) {
  LevelView v;
  // A stage between the steps, such as 0.15, shows nothing.
  if (stage == kFirstHintDue) {
    v.firstPopUp = v.firstButton = true;
    v.line = fmt::format("hint 1 {}", stage);
  } else if (stage == kSecondHintDue) {
    v.secondPopUp = v.secondButton = true;
    v.line = fmt::format("hint 2 {}", stage);
  } else if (stage > kSecondHintDue) {
    v.firstButton = v.secondButton = true;
  }
  return v;
}

std::optional<float> swipeJourneyPrep(float stage, int dawnDone) {
  if (stage == kHintsFinished && dawnDone >= kDawnLevelsForPanel) return kDawnPanelDue;
  return std::nullopt;
}

RateRead sanitiseRateCount(std::int32_t stored) {
  if (stored >= 100) return {kNeverAsk, true, std::nullopt};
  if (stored < 0) {
    return {0, true, fmt::format("RateUsLoginCount {} is below 0; counting again from 0", stored)};
  }
  return {stored, false, std::nullopt};
}

HubView hubView(float stage, std::int32_t rateCount) {
  // Counts from 6 to 98 ask; 99 does not.
  return {rateCount >= kRateFirstAsk && rateCount != kNeverAsk, stage == kDawnPanelDue};
}

}  // namespace lq::menus::guidance
