#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/component.h"
#include "platform/image.h"
#include "platform/text_field.h"
#include "platform/text_label.h"

// Small components for a board whose fields an author placed by hand on a screen. Each
// works only on the fields, texts and labels it is given; none reads the level record or
// the saved state.
namespace lq::puzzle {

// How many fields, from the first, hold their answer. A missing field, or a field with no
// answer of its own, ends the run.
std::size_t matchingFields(const std::vector<TextField*>& fields,
                           const std::vector<std::string>& answers);

// Answer check: shows the success panel once every field holds its answer.
class comparison : public ComponentOf<comparison> {
 public:
  std::vector<TextField*> theInputs;   // authored
  std::vector<std::string> rightText;  // authored, one per field
  ScreenObject* successScreen = nullptr;

  void update(float dt) override;
  void inputAndQuoteCompare();
};

// Bold label and a yellow underline while the watched field has focus, red underlines on
// its linked fields; changed only on the frame focus is gained or lost.
class focusedInputDesign : public ComponentOf<focusedInputDesign> {
 public:
  TextField* thisInputField = nullptr;
  TextLabel* thisTextField = nullptr;
  Image* underscroll = nullptr;
  std::vector<TextField*> thePossy;
  std::vector<Image*> thePossyUnder;
  int go = 1;  // 1 waiting for focus, 2 focused

  void onCreate() override { go = 1; }
  void update(float dt) override;
  // Copies the watched field's text into its linked fields.
  void wrote();
};

// Text-selection colours of watched fields and their linked fields.
class writeAndSelect : public ComponentOf<writeAndSelect> {
 public:
  std::vector<TextField*> thisInputField;
  std::vector<TextField*> thePossy;
  // Carried with the screen, not used.
  std::vector<TextLabel*> thisTextField;
  std::vector<Image*> underscroll;
  std::vector<Image*> thePossyUnder;
  int t = 0;

  void update(float) override { waiting(); }
  void waiting();
  void PossyCrewSelected();
  void PossyNotSelected();
};

// "A=1   B=0 ..." five letters to a line.
std::string letterTally(const std::array<int, 26>& counts);

// Answer filler and letter tally: an author's aid that fills the fields with their
// answers every frame and shows how often each capital letter is an answer.
class settingUp : public ComponentOf<settingUp> {
 public:
  std::vector<TextField*> theInputText;
  std::vector<std::string> rightText;
  TextLabel* text = nullptr;
  std::array<int, 26> letterCounts{};  // A..Z
  std::size_t check = 0;               // entries counted so far

  void update(float dt) override;
};

// Tap counter.
class math : public ComponentOf<math> {
 public:
  Button* add = nullptr;
  TextLabel* text = nullptr;
  int one = 0;

  void onCreate() override;
  void addMath();
};

}  // namespace lq::puzzle
