#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"

namespace lq::progress {

// The row of done markers of a paged chapter screen, with the page controls that open
// as levels are completed.
class buttonDesign : public ComponentOf<buttonDesign> {
 public:
  std::string categoryPrefs;
  std::vector<ScreenObject*> buttons;        // the done markers, one per level
  std::vector<ScreenObject*> buttonImage;    // their pictures
  std::vector<ScreenObject*> pageButtons;    // 6
  std::vector<ScreenObject*> swipe;          // 5
  std::vector<ScreenObject*> swipePageInfo;  // 5

  void onCreate() override;
};

// The older marker row, without page controls.
class beginButtonSetting : public ComponentOf<beginButtonSetting> {
 public:
  std::string categoryPrefs;
  std::vector<ScreenObject*> buttons;
  std::vector<ScreenObject*> buttonImage;

  void onCreate() override;
};

}  // namespace lq::progress
