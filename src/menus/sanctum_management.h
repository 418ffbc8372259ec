#pragma once
#include <vector>

#include "platform/button.h"
#include "platform/component.h"

namespace lq::menus {

// The hub's stage switch: the first-time selection view until the player takes its dawn
// button, the normal view from the next visit on.
class sanctumManagement : public ComponentOf<sanctumManagement> {
 public:
  ScreenObject* beginingSelectionScreen = nullptr;
  ScreenObject* normalSelectionScreen = nullptr;
  Button* dawnInicialButton = nullptr;
  std::vector<ScreenObject*> objectsToDisableAtStart;

  void onCreate() override;
  // Stores stage 1; the screen keeps its view until it is created again.
  void changeStage();
};

}  // namespace lq::menus
