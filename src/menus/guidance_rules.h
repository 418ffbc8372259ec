#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace lq::menus::guidance {

// The guidance stage under "generalPops" (compared exactly, as stored).
inline constexpr float kNothingYet = 0.0f;
inline constexpr float kFirstHintDue = 0.1f;
inline constexpr float kSecondHintDue = 0.2f;
inline constexpr float kHintsFinished = 1.0f;
inline constexpr float kDawnPanelDue = 1.1f;
inline constexpr float kDawnPanelDismissed = 1.2f;
inline constexpr float kNoFurtherGuidance = 99.0f;

// The rating counter under "RateUsLoginCount".
inline constexpr std::int32_t kRateFirstAsk = 6;
inline constexpr std::int32_t kNeverAsk = 99;
inline constexpr std::int32_t kAskLater = 2;

inline constexpr int kDawnLevels = 18;
// Dawn levels done before the dawn-finished panel is prepared.
inline constexpr int kDawnLevelsForPanel = 10;

// A stored stage read back sanely: one that is no number, below 0 or beyond the last stage
// is replaced (0 for the first two, 99 for the last), with the reason to log.
struct StageRead {
  float stage = 0;
  std::optional<std::string> problem;
};
StageRead sanitiseStage(float stored);

// What a level screen shows at a stage.
struct LevelView {
  bool firstPopUp = false, secondPopUp = false;
  bool firstButton = false, secondButton = false;
  // The diagnostic line of a pop-up stage.
  std::optional<std::string> line;
};
LevelView levelView(float stage);

// The stage a level screen's set-up moves on to, if any: 1.1 once at least ten dawn levels
// are done while the hint tutorial has finished.
std::optional<float> swipeJourneyPrep(float stage, int dawnDone);

// The rating counter read back: 100 or more is brought back to 99, and a count below 0
// (a damaged store) starts again at 0. `store` says whether the value must be written.
struct RateRead {
  std::int32_t count = 0;
  bool store = false;
  std::optional<std::string> problem;
};
RateRead sanitiseRateCount(std::int32_t stored);

// What the hub shows.
struct HubView {
  bool ratePanel = false;
  bool dawnPanel = false;
};
HubView hubView(float stage, std::int32_t rateCount);

}  // namespace lq::menus::guidance
