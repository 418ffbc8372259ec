#pragma once
#include <string>

#include "platform/button.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/text_label.h"
#include "platform/toggle.h"

namespace lq::settings {

// The dark-mode switch of the puzzle screen: on the same object as its toggle. It shows
// the stored mode when created and, on every change, flips the mode, restyles the board's
// panel, stores the new mode and asks the board on the screen to swap its colours.
class BGtoggle : public ComponentOf<BGtoggle> {
 public:
  std::string LightBg = "backdrop";
  std::string DarkBG = "backdropDark";
  Color LightColor{1, 1, 1, 1};
  Color DarkColor{0, 0, 0, 1};
  ScreenObject* Originalpanel = nullptr;
  bool isDark = false;
  std::int32_t darkMode = 0;

  void onCreate() override;
  void toggleAp();
};

// The three letter-size buttons: the stored size's button in `active`, the others in
// `defaul`, set when the screen is created and again after each of their presses.
class showFontButton : public ComponentOf<showFontButton> {
 public:
  Button* smallButton = nullptr;
  Button* mediumButton = nullptr;
  Button* largeButton = nullptr;
  Color active{1, 0.8f, 0.4f, 1};
  Color defaul{1, 1, 1, 1};
  std::int32_t sizeOfChar = 22;

  void onCreate() override;
  // Marks the button of `size` (16, 22, anything else: the large one) as chosen.
  void markSize(std::int32_t size);

 private:
  Button* buttonFor(std::int32_t size) const;
};

// A reading page's three text sizes; each also sets the height of the scrolling content
// for the canvas width. Not stored: the page opens at its authored size.
class contentIsaPlan : public ComponentOf<contentIsaPlan> {
 public:
  TextLabel* text = nullptr;
  ScreenObject* canvas = nullptr;
  ScreenObject* content = nullptr;
  std::int32_t SmallestPhoneScreen = 360;
  std::int32_t SmallPhoneScreen = 540;
  std::int32_t NormalPhoneScreen = 720;
  std::int32_t LargePhoneScreen = 1080;
  float setHeightSmallest = 1400;

  void smallestFont();
  void smallFont();
  void mediumFont();
};

// The content height each size asks for on a canvas `width` wide; nullopt keeps it.
std::optional<float> smallestFontHeight(float width, const contentIsaPlan& page);
std::optional<float> smallFontHeight(float width, const contentIsaPlan& page);
std::optional<float> mediumFontHeight(float width, const contentIsaPlan& page);

}  // namespace lq::settings
