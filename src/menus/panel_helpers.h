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

// A scroll content that grows while the overlap region on the component's object keeps
// overlapping another; `two` is the height applied.
class GrowingContent : public Component {
 public:
  ScreenObject* content = nullptr;  // authored
  float contentHeight = 0, contentWidth = 0;
  float one = 0, two = 0;

  // Records the content's size and listens to the region.
  void onCreate() override;
  virtual void overlapStays(const OverlapRegion& other) = 0;
  void resetContentHeight() { contentHeight = 500; }

 protected:
  GrowingContent() = default;
  GrowingContent(const GrowingContent&) = default;
  void resize();
};

// Grows by 10 units each physics step while another active region overlaps it.
class contentSizer : public ComponentOf<contentSizer, GrowingContent> {
 public:
  void overlapStays(const OverlapRegion& other) override;
};

// The same for a panel with a text field: the field is hidden and the content grows by
// 100 units each physics step of the overlap.
class settingDeleteLater : public ComponentOf<settingDeleteLater, GrowingContent> {
 public:
  ScreenObject* inputfield = nullptr;  // authored
  void overlapStays(const OverlapRegion& other) override;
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
