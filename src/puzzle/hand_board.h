#pragma once
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/types.h"
#include "puzzle/hand_tools.h"

namespace lq::puzzle {

class keyboardHandler;

// A board laid out by hand: rows of text as the author wants them broken, with every
// hidden letter written in brackets: {"PR[A]Y W[I]THOUT", "CE[A]S[I]NG."}. Hidden places
// of one letter are linked.
struct HandCell {
  char32_t character = 0;  // upper case
  bool hidden = false;
  int row = 0;
  int column = 0;
  std::size_t position = 0;  // in the quote, rows joined by one space, spaces counted
};

struct HandLayout {
  std::vector<HandCell> cells;  // spaces left out
  int columns = 0;              // of the widest row
  std::string error;            // empty when the rows were good
};

// Reads the rows. A bracket left open or closed twice, a bracket round anything but one
// letter A-Z, or no hidden letter at all is an error naming row and column (1-based);
// malformed UTF-8 shows as U+FFFD like everywhere else.
HandLayout parseHandLayout(const std::vector<std::string>& rows);

struct HandBoardLook {
  float pitch = 34;     // from one character to the next
  float rowPitch = 58;  // from one row to the next
  float fontSize = 26;
  Color ink{0.2f, 0.2f, 0.2f, 1};
  std::string fieldSprite = "field";
  std::string underlineSprite = "pill";
};

struct HandBoard {
  std::vector<TextField*> fields;  // the hidden places, in reading order
  std::vector<std::string> answers;
  comparison* check = nullptr;
};

// Places the layout's cells centred under `parent`: shown characters as labels, hidden
// ones as fields named like board fields ("*A2") with an underline, focus styling
// (focusedInputDesign) and their linked fields, the answer check (comparison) showing
// `successPanel`, and the keyboard typing into the field last tapped.
HandBoard layHandBoard(ScreenObject& parent, const HandLayout& layout, ScreenObject* successPanel,
                       keyboardHandler* keyboard, const HandBoardLook& look = {});

}  // namespace lq::puzzle
