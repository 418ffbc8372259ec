#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"

namespace lq::menus {

// The first-launch switch on the opening screen: the tutorial the first time, the intro
// on every later launch.
class firstSceneLoaded : public ComponentOf<firstSceneLoaded> {
 public:
  float transitionTime = 0;  // authored
  std::int32_t i = 0;        // "firstLoad" as read when the screen was created

  void onCreate() override;
  // The argument is not used: the stored value decides.
  void LoadScene(const std::string& sceneName = {});
  // The player skipped the wait: the same screen LoadScene chose, now.
  void goOnNow();
};

// The section memory and its two loaders. The section operations only store; a control
// that changes section binds a load beside them.
class dynamicSceneLoader : public ComponentOf<dynamicSceneLoader> {
 public:
  float transitionTime = 0.5f;
  std::string sceneName;

  void changeToDawn();
  void changeToJourney();
  void changeToSanctum();
  // Tutorial or intro, after the wait.
  void startingScene();
  // The saved section or the hub, after the wait.
  void sceneMemory();
};

// A delayed load of a named screen.
class SceneLoader : public ComponentOf<SceneLoader> {
 public:
  float transitionTime = 3;
  std::vector<std::string> paths;  // authored
  std::int32_t i = 0;              // authored index into paths

  void LoadScene(const std::string& sceneName);
  // paths[i] at once.
  void loading();
};

}  // namespace lq::menus
