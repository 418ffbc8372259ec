#pragma once
#include <cstdint>

#include "platform/button.h"
#include "platform/component.h"
#include "platform/image.h"
#include "platform/object.h"
#include "platform/overlap.h"
#include "platform/text_field.h"
#include "platform/text_label.h"
#include "platform/types.h"

// Small helpers of the hub's panels.
namespace lq::menus {

// Grows a scroll content by 10 units each physics step while another active region keeps
// overlapping the region on this object.
class contentSizer : public ComponentOf<contentSizer> {
 public:
  ScreenObject* content = nullptr;  // authored
  float contentHeight = 0, contentWidth = 0;
  float one = 0, two = 0;

  void onCreate() override;
  void overlapStays(const OverlapRegion& other);
  void resetContentHeight() { contentHeight = 500; }
};

// The same for a panel with a text field: the field is hidden and the content grows by
// 100 units each physics step of the overlap.
class settingDeleteLater : public ComponentOf<settingDeleteLater> {
 public:
  ScreenObject* content = nullptr;     // authored
  ScreenObject* inputfield = nullptr;  // authored
  float contentHeight = 0, contentWidth = 0;
  float one = 0, two = 0;

  void onCreate() override;
  void overlapStays(const OverlapRegion& other);
  void resetContentHeight() { contentHeight = 500; }
};

// Mirrors the focus of one field onto another, with a bold label and a yellow underline
// while it lasts.
class SetOthers : public ComponentOf<SetOthers> {
 public:
  TextField* selected = nullptr;
  TextField* AlsoSelect = nullptr;
  TextLabel* SelectedText = nullptr;
  Image* SelectedUnderscroll = nullptr;
  std::int32_t go = 1;

  void update(float dt) override;
};

// Fills its object with copies of a template when its screen is created.
class populateGrid : public ComponentOf<populateGrid> {
 public:
  static constexpr std::int32_t kMostCopies = 1000;
  ScreenObject* templ = nullptr;  // authored
  std::int32_t numberToCreate = 0;

  void onCreate() override;
  void populate();
};

// A label that runs through the letters A to T when its button is pressed.
class trialOfAnimatrion : public ComponentOf<trialOfAnimatrion> {
 public:
  Button* button = nullptr;  // authored
  float transitionTime = 0.05f;
  TextLabel* text = nullptr;  // authored
  Color textAnimeColour, originalColour;

  void onCreate() override;
  void buttonClickMethod();
};

}  // namespace lq::menus
