/*
 * Loads the next screen, mostly after a wait that leaves time for a transition. The choice comes
 * from stored values, the first-launch mark or the saved section, passed through the pure rules in
 * screen_flow_rules, or directly from a name given by the caller. The waits run as sequences on
 * the component.
 */
#include "menus/scene_loaders.h"

#include <fmt/format.h>

#include "menus/flow_names.h"
#include "menus/screen_flow_rules.h"
#include "platform/runtime.h"
#include "progress/pref_keys.h"

namespace lq::menus {

namespace {

// The name is taken by value so the sequence owns its copy during the wait; a reference could
// outlive the caller's string.
Sequence loadAfter(Component& self, float seconds, std::string name) {
  co_await waitSeconds(seconds);
  self.runtime().loadScreen(name);
}

void storeSection(Component& c, std::string_view section) {
  c.platform().prefs.setText(keys::kSavedScene, section);
}

}  // namespace

void firstSceneLoaded::onCreate() {
  i = platform().prefs.getInt(keys::kFirstLoad, 0);
}

void firstSceneLoaded::LoadScene(const std::string&) {
  const FirstLaunchChoice choice = firstLaunchChoice(i);
  if (choice.odd) {
    platform().log.error(
        fmt::format("\"firstLoad\" holds {}, neither 0 nor 1: opening the intro", i));
  }
  // Only the stored value changes, not i, so goOnNow still picks the tutorial on a first launch.
  if (choice.storeFirstLoad) platform().prefs.setInt(keys::kFirstLoad, 1);
  startSequence(loadAfter(*this, transitionTime, std::string(choice.screen)));
}

void firstSceneLoaded::goOnNow() {
  // Drops the load that LoadScene left waiting, so the screen is not loaded a second time. This
  // method stores nothing: the first launch is recorded only if LoadScene ran before it.
  stopAllSequences();
  runtime().loadScreen(std::string(firstLaunchChoice(i).screen));
}

void dynamicSceneLoader::changeToDawn() {
  storeSection(*this, flow::kDawnSection);
}
void dynamicSceneLoader::changeToJourney() {
  storeSection(*this, flow::kJourneySection);
}
void dynamicSceneLoader::changeToSanctum() {
  storeSection(*this, flow::kHubSection);
}

void dynamicSceneLoader::startingScene() {
  startSequence([](dynamicSceneLoader& self) -> Sequence {
    co_await waitSeconds(self.transitionTime);
    // Read after the wait, so a section stored in the meantime counts.
    self.sceneName = self.platform().prefs.getText(keys::kSavedScene, "");
    self.platform().log.info("the scene to load " + self.sceneName);
    // sceneName is reused: from here it holds the screen to open, no longer the saved section.
    self.sceneName = std::string(startingSceneFor(self.sceneName));
    self.runtime().loadScreen(self.sceneName);
  }(*this));
}

void dynamicSceneLoader::sceneMemory() {
  startSequence([](dynamicSceneLoader& self) -> Sequence {
    co_await waitSeconds(self.transitionTime);
    const std::string saved = self.platform().prefs.getText(keys::kSavedScene, "");
    if (auto scene = returnSceneFor(saved)) {
      self.sceneName = *scene;
    } else {
      self.platform().log.error(
          fmt::format("\"savedScene\" holds \"{}\", which is no section: opening the hub", saved));
      self.sceneName = std::string(flow::kHub);
    }
    self.runtime().loadScreen(self.sceneName);
  }(*this));
}

void SceneLoader::LoadScene(const std::string& sceneName) {
  startSequence(loadAfter(*this, transitionTime, sceneName));
}

void SceneLoader::loading() {
  // The negative test comes first because the cast would turn -1 into a huge index. With three
  // paths, 0 to 2 are valid.
  if (i < 0 || static_cast<std::size_t>(i) >= paths.size()) {
    platform().log.error(fmt::format("SceneLoader: no screen at {} of {} names", i, paths.size()));
    return;
  }
  runtime().loadScreen(paths[static_cast<std::size_t>(i)]);
}

}  // namespace lq::menus
