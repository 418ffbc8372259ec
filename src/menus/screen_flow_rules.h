#pragma once
#include <optional>
#include <string>
#include <string_view>

// Which screen opens at start and on return, from the stored values alone.
namespace lq::menus {

// What the first-launch switch loads for the "firstLoad" value read when its screen was
// created: the tutorial the first time, the intro afterwards. A value the game never
// stores (below 0, above 1) counts as a later launch, so the game never stalls on it.
struct FirstLaunchChoice {
  std::string_view screen;
  bool storeFirstLoad = false;  // "firstLoad" becomes 1 before the load
  bool odd = false;             // the value was neither 0 nor 1
};
FirstLaunchChoice firstLaunchChoice(int firstLoad);

// The starting loader: no section or "StartTutorial" opens the tutorial, any other saved
// section the intro (never the section itself).
std::string_view startingSceneFor(std::string_view savedScene);

// The return loader: the saved section as stored, the hub when none is saved. A value
// that names no section ("Sanct", a screen of the flow itself) gives nullopt: the caller
// says so once and opens the hub.
std::optional<std::string> returnSceneFor(std::string_view savedScene);

// The hub stage: 0 the first-time view, 1 the normal view; any other value shows the
// normal view (the player has been past the first view) and is reported.
struct HubStage {
  bool firstTimeView = false;
  bool odd = false;
};
HubStage hubStageFor(int gameStage);

}  // namespace lq::menus
