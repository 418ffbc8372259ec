#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/text_field.h"
#include "platform/text_label.h"
#include "platform/types.h"

namespace lq::puzzle {
class keyboardHandler;
}

namespace lq::tutorial {

class TutorialInputField;

// The highlight of a selected tutorial field (green-teal) and of a left one (white).
inline constexpr Color kSelectTint{0, 1, 0.6862745f, 1};

// On each single field of the tutorial: selecting it brings up the keyboard and a new
// instruction and makes it the keyboard's field.
class onSelectInputTutorial : public ComponentOf<onSelectInputTutorial> {
 public:
  std::string Selectimage = "fieldSelect";
  std::string defaultimage = "field";
  ScreenObject* keyboard = nullptr;
  ScreenObject* instruct1 = nullptr;  // with a text label
  ScreenObject* hand = nullptr;
  TextField* field = nullptr;
  puzzle::keyboardHandler* keys = nullptr;  // found on the screen when not set
  // The tint a left field gets back (white unless authored otherwise).
  Color defaultTint = kWhite;

  void onCreate() override;
  void focusGained();
  void focusLost();
};

// On each field of the three-letter exercise: selecting one highlights every field of the
// controller's `active` that shares its name initial.
class onSelectInputTutorialgroup3 : public ComponentOf<onSelectInputTutorialgroup3> {
 public:
  std::string Selectimage = "fieldSelect";
  std::string defaultimage = "field";
  ScreenObject* keyboard = nullptr;
  TextLabel* instruct1 = nullptr;
  std::vector<TextField*> fields;
  TutorialInputField* controller = nullptr;  // found on the screen when not set
  puzzle::keyboardHandler* keys = nullptr;
  Color defaultTint = kWhite;

  void onCreate() override;
  void focusGained();
  void focusLost();
};

}  // namespace lq::tutorial
