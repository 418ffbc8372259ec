/*
 * Turns bracketed rows of text into cells, and cells into screen objects. Parsing gives either
 * cells or an error without cells. Laying makes a label for a shown cell and an input field for a
 * hidden one, then links the fields of one letter key in a second pass, and finally hands fields
 * and answers to one check as parallel lists. From then on a change in one field is copied to its
 * linked fields through wrote.
 */
#include "puzzle/hand_board.h"

#include <fmt/format.h>

#include "platform/image.h"
#include "platform/text_label.h"
#include "platform/utf8.h"
#include "puzzle/field_name.h"
#include "puzzle/keyboard_handler.h"
#include "puzzle/keyboard_stop.h"

namespace lq::puzzle {

namespace {
bool isAsciiLetter(char32_t c) {
  return c >= U'A' && c <= U'Z';
}
}  // namespace

HandLayout parseHandLayout(const std::vector<std::string>& rows) {
  HandLayout out;
  std::size_t position = 0;
  auto fail = [&](std::size_t row, std::size_t column, std::string_view why) {
    out.cells.clear();
    out.error = fmt::format("row {}, column {}: {}", row + 1, column + 1, why);
    return out;
  };
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (r > 0) ++position;  // the space the row break stands for
    const std::u32string row = utf8::decode(rows[r]);
    int column = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
      const char32_t c = utf8::toUpper(row[i]);
      if (c == U']') return fail(r, i, "']' without '['");
      if (c == U'[') {
        // The bound is tested before the look ahead, so a '[' near the row's end is an error and
        // not a read past it. "[AB]" fails here too, as its third character is not ']'.
        if (i + 2 >= row.size() || row[i + 2] != U']') return fail(r, i, "'[' is not closed");
        const char32_t hidden = utf8::toUpper(row[i + 1]);
        if (!isAsciiLetter(hidden)) return fail(r, i + 1, "only a letter A-Z can be hidden");
        out.cells.push_back({hidden, true, static_cast<int>(r), column, position});
        // Together with the loop's own step this passes the whole "[A]", which counts as one
        // column and one position: in "P[A]Y" the Y gets column 2.
        i += 2;
      } else if (c != U' ') {
        out.cells.push_back({c, false, static_cast<int>(r), column, position});
      }
      // Spaces make no cell but still advance both counters, which keeps the gap between words on
      // screen and in the position numbers.
      ++column;
      ++position;
    }
    out.columns = std::max(out.columns, column);
  }
  bool anyHidden = false;
  for (const HandCell& c : out.cells) anyHidden = anyHidden || c.hidden;
  // Without a hidden letter the check would get an empty field list, which comparison takes as
  // solved on its first update.
  if (!anyHidden) {
    out.cells.clear();
    out.error = "no hidden letter: write one in brackets, like [A]";
  }
  return out;
}

HandBoard layHandBoard(ScreenObject& parent, const HandLayout& layout, ScreenObject* successPanel,
                       keyboardHandler* keyboard, const HandBoardLook& look) {
  HandBoard board;
  int rows = 0;
  // Rows are counted from the cells, so blank rows at the end do not push the board upwards.
  for (const HandCell& c : layout.cells) rows = std::max(rows, c.row + 1);
  // Offsets are centred on the parent: three columns at pitch 34 start at -34 and stand at -34, 0
  // and 34. Two rows at row pitch 58 stand at 29 and -29.
  const float left = -look.pitch * static_cast<float>(layout.columns - 1) / 2;
  const float top = look.rowPitch * static_cast<float>(rows - 1) / 2;

  struct Placed {
    TextField* field;
    Image* underline;
    std::string key;
  };
  std::vector<Placed> placed;
  for (const HandCell& c : layout.cells) {
    const Rect at{left + look.pitch * static_cast<float>(c.column),
                  top - look.rowPitch * static_cast<float>(c.row), look.pitch - 4,
                  look.rowPitch - 14};
    const std::string name = fieldName(c.hidden ? U'*' : c.character, c.character, c.position);
    ScreenObject& o = parent.addChild(name);
    o.rect = at;
    if (!c.hidden) {
      auto& label = o.addComponent<TextLabel>(utf8::encode(c.character), look.fontSize);
      label.bold = true;
      label.color = look.ink;
      continue;
    }
    o.addComponent<Image>(look.fieldSprite);
    auto& field = o.addComponent<keyboardStop>();
    field.characterLimit = 1;
    field.fontSize = look.fontSize;
    field.textColor = look.ink;
    field.validation = [](char32_t ch) { return utf8::toUpper(ch); };
    ScreenObject& under = o.addChild(name + "Under");
    under.rect = {0, -at.height / 2 + 3, at.width - 6, 4};
    auto& line = under.addComponent<Image>(look.underlineSprite, kBlack);
    line.raycastTarget = false;
    placed.push_back({&field, &line, std::string(letterKey(name))});
    board.fields.push_back(&field);
    board.answers.push_back(utf8::encode(c.character));
  }

  // Linking waits until all fields exist, because a field's partners can come before or after it.
  for (const Placed& p : placed) {
    auto& design = p.field->owner().addComponent<focusedInputDesign>();
    design.thisInputField = p.field;
    design.underscroll = p.underline;
    for (const Placed& q : placed) {
      if (q.field == p.field || q.key != p.key) continue;
      design.thePossy.push_back(q.field);
      design.thePossyUnder.push_back(q.underline);
    }
    focusedInputDesign* d = &design;
    p.field->onValueChanged.add([d](const std::string&) { d->wrote(); });
    if (keyboard) {
      TextField* f = p.field;
      p.field->onFocusGained.add([keyboard, f] { keyboard->selected.reset(f); });
    }
  }

  auto& check = parent.addComponent<comparison>();
  // Both lists were filled in the same step for each hidden cell, so index i is one place in both;
  // the comparison depends on that.
  check.theInputs = board.fields;
  check.rightText = board.answers;
  check.successScreen = successPanel;
  board.check = &check;
  return board;
}

}  // namespace lq::puzzle
