#pragma once
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/image.h"
#include "platform/object.h"
#include "platform/overlap.h"
#include "platform/text_label.h"
#include "platform/types.h"
#include "settings/component_ref.h"
#include "settings/fx.h"

// The hub's scrolling list: every item carries an overlap region, and the item passing the
// list's fixed marker region comes to life. Each component wires itself to the overlap
// region on its own object.
namespace lq::menus {

// A large item with colour fades: shown parts, the background panel's colour and a second
// panel fading in slowly while under the marker and out fast after, a short burst of
// particles, and the swipe sound when it leaves.
class triggers : public ComponentOf<triggers> {
 public:
  // Authored.
  ScreenObject* panelColour = nullptr;  // the background panel (an image)
  ScreenObject* buttonPlay = nullptr;
  ScreenObject* textObjects = nullptr;
  ScreenObject* additionalImage = nullptr;
  ScreenObject* ButtonImage = nullptr;
  Color backgroundColour;
  Color panelColorChoice;
  ScreenObject* BGPanelImage = nullptr;  // the second panel (an image)
  ScreenObject* particleBackground = nullptr;
  Color particleColor;
  // Found at creation.
  ComponentRef<settings::fxButton> swipe;
  // Current alphas of the two panels.
  float addColour = 0;
  float addColourTwo = 0;

  void onCreate() override;
  void overlapBegins();
  void overlapEnds();
  void changeBackgroundColour();
  void seeThroughColour();
  void panelTransparency();
  void reducePanelColor();
  bool fading() const;

 private:
  enum class Call {
    PanelTransparency,
    ChangeBackgroundColour,
    SeeThroughColour,
    ReducePanelColor,
    EndParticles
  };
  void showParts(bool on);
};

// A path item: the path's name and how much of it is done while under the marker.
class triggerSanctum : public ComponentOf<triggerSanctum> {
 public:
  // Authored.
  TextLabel* CategoryName = nullptr;
  TextLabel* categoryCompletion = nullptr;
  std::string name;
  std::string path;  // "dawn" or "journey"
  // Counted at creation.
  std::int32_t dawnCount = 0;
  std::int32_t journeyCount = 0;

  void onCreate() override;
  void overlapStays();
  void overlapEnds();
};

// A simple item that only shows its button picture while under the marker.
class triggerLevel : public ComponentOf<triggerLevel> {
 public:
  ScreenObject* ButtonImage = nullptr;  // authored
  ComponentRef<settings::fxButton> swipe;

  void onCreate() override;
};

// The completion text of a path item: "COMPLETED" once done, else the count and total.
std::string pathCompletionText(const std::string& path, std::int32_t count);

}  // namespace lq::menus
