/*
 * Maps stored values to the screen or view to show, without reading or writing the store itself;
 * callers log the odd cases and do the loading.
 */
#include "menus/screen_flow_rules.h"

#include <array>

#include "menus/flow_names.h"

namespace lq::menus {

FirstLaunchChoice firstLaunchChoice(int firstLoad) {
  if (firstLoad == 0) return {flow::kTutorial, true, false};
  // A value of 5, say, gives the intro, stores nothing and is marked odd.
  return {flow::kIntro, false, firstLoad != 1};
}

std::string_view startingSceneFor(std::string_view savedScene) {
  if (savedScene.empty() || savedScene == flow::kTutorial) return flow::kTutorial;
  return flow::kIntroLower;
}

std::optional<std::string> returnSceneFor(std::string_view savedScene) {
  if (savedScene.empty()) return std::string(flow::kHub);
  // The values the section operations and the full reset store, and the hub's own name.
  constexpr std::array<std::string_view, 5> kSections = {
      flow::kDawnSection, flow::kJourneySection, flow::kHubSection, flow::kHub, flow::kTutorial};
  for (std::string_view s : kSections) {
    // The match is exact, including case, and the result is an owned copy that does not depend on
    // the caller's string.
    if (s == savedScene) return std::string(s);
  }
  return std::nullopt;
}

HubStage hubStageFor(int gameStage) {
  if (gameStage == 0) return {true, false};
  return {false, gameStage != 1};
}

}  // namespace lq::menus
