#pragma once
#include <string>
#include <vector>

#include "platform/component.h"

namespace lq::puzzle {

class instantiateInputField;
class keyboardStop;

// On every board field (it sits on the template): while a field has focus, every field
// of its letter is highlighted, and the keyboard types into it.
class onSelect : public ComponentOf<onSelect> {
 public:
  instantiateInputField* board = nullptr;  // authored; found on the screen when not set
  std::string Selectimage = "fieldSelect";
  std::string defaultimage = "field";
  // The board's fields, fetched from the board at each focus event.
  std::vector<keyboardStop*> fields;

  void onCreate() override;
  void focusGained();
  void focusLost();

 private:
  instantiateInputField* findBoard();
};

}  // namespace lq::puzzle
