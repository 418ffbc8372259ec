/*
 * Turns a byte string into one puzzle case and plays it twice, first on the plain entry model and
 * then by taps on the real screen in a headless game. The low bits of an operation byte choose the
 * action and the rest choose its target, so the same bytes replay the same actions. Both runs
 * compare the state before and after each operation. An empty string means success and any other
 * text names the first broken rule, which ends the case.
 */
#include "fuzz/board_fuzz_case.h"

#include <map>
#include <span>
#include <vector>

#include "backends/headless/headless_game.h"
#include "fuzz/fuzz_bytes.h"
#include "platform/utf8.h"
#include "progress/pref_keys.h"
#include "puzzle/board.h"
#include "puzzle/entry_model.h"
#include "puzzle/field_name.h"
#include "puzzle/letter_size.h"
#include "puzzle/puzzle_screen.h"

namespace lq::puzzle::fuzz {

namespace {

struct Case {
  int storedSize = 22;
  float width = 460;
  staticData record;
  int shift = 0;
  std::vector<std::uint8_t> ops;
};

constexpr std::size_t kMaxOps = 160;

// The order of reads is the input format, so moving one changes the meaning of existing inputs.
// Input may be short: with no bytes at all the case has stored size 0, width -60, an empty quote
// and no operations.
Case readCase(std::span<const std::uint8_t> data) {
  Reader in(data);
  Case c;
  c.storedSize = in.int16();
  // Covers -60 to 705 in steps of 3, so canvases of zero or negative width occur: byte 20 gives 0
  // and byte 255 gives 705.
  c.width = static_cast<float>(in.byte()) * 3.0f - 60.0f;
  c.record.redactNum = static_cast<std::int8_t>(in.byte());
  const std::uint8_t keysByte = in.byte();
  c.record.disApparentKeys = (keysByte & 1) != 0;
  // The upper seven bits give -20 to 107, which includes negative counts. Byte 0x0B sets the flag
  // above and gives 5 - 20 = -15.
  c.record.noOfkeysToDis = (keysByte >> 1) - 20;
  c.shift = static_cast<std::int8_t>(in.byte());
  const std::size_t quoteLength = in.byte() + (static_cast<std::size_t>(in.byte() & 3) << 8);
  c.record.quote = in.bytes(quoteLength);
  c.record.theme = "mind";
  c.record.level = 3;
  c.record.coinReward = 5;
  while (!in.done() && c.ops.size() < kMaxOps) c.ops.push_back(in.byte());
  return c;
}

// Every letter key's hidden fields agree on their text.
bool linkedAgree(const std::vector<keyboardStop*>& fields) {
  std::map<std::string, std::string, std::less<>> textOfKey;
  for (keyboardStop* f : fields) {
    const std::string key(letterKey(f->owner().name()));
    // The first field of a key stores its text; later fields with that key find the entry and are
    // compared with it.
    const auto [it, fresh] = textOfKey.try_emplace(key, f->text());
    if (!fresh && it->second != f->text()) return false;
  }
  return true;
}

// The expected letter comes from the field's own name, so names must be verified by checkBoard for
// this to mean anything. An empty list counts as correct.
bool allCorrect(const std::vector<keyboardStop*>& fields) {
  for (keyboardStop* f : fields) {
    if (f->text() != utf8::encode(correctCharacter(f->owner().name()))) return false;
  }
  return true;
}

std::string checkBoard(instantiateInputField& b) {
  const std::vector<keyboardStop*> live = b.liveFields();
  if (live.size() != b.fields.size()) return "a board field is gone";
  if (live.size() != b.quoteWithNoSpace.size()) return "not one field per non-space character";
  for (std::size_t i = 0; i < live.size(); ++i) {
    const std::string& name = live[i]->owner().name();
    if (!utf8::isValid(name)) return "malformed field name";
    const auto pos = positionNumber(name);
    // The position is used as an index into corText just below, so a missing, negative or too
    // large one has to end the check here.
    if (!pos || *pos < 0 || static_cast<std::size_t>(*pos) >= b.corText.size()) {
      return "field name without a position: " + name;
    }
    if (correctCharacter(name) != b.corText[static_cast<std::size_t>(*pos)]) {
      return "field name with the wrong letter: " + name;
    }
    // Positions must rise but may skip, because spaces have no field: in "HELLO WORLD" they go
    // from 4 to 6. The previous name is known to have a position, since its own pass would have
    // returned otherwise.
    if (i > 0 && *pos <= *positionNumber(live[i - 1]->owner().name())) {
      return "fields out of reading order";
    }
  }
  if (!linkedAgree(live)) return "linked fields disagree";
  return {};
}

std::string runModel(const Case& c) {
  headless::ScriptedRandom random(static_cast<unsigned>(c.ops.size()));
  const Redaction r = redact(boardText(c.record.quote), c.record.redactNum, random);
  const LetterSize size = letterSizeFor(c.storedSize);
  const BoardLayout layout =
      layoutBoard(r.Redactedtext, {c.width, 560, size.xChange, size.sizeOfChar}, r.corText);
  EntryModel m(r, layout, c.record);
  for (std::uint8_t op : c.ops) {
    const int before = m.solveCount();
    const bool wasCorrect = m.allCorrect();
    // Two of four values type a letter. Operation 9 has remainder 1 and 9 >> 2 = 2, so it types C.
    switch (op % 4) {
      case 0:
      case 1:
        m.put(static_cast<char32_t>(U'A' + (op >> 2) % 26));
        break;
      case 2:
        m.erase();
        break;
      default:
        // An empty quote leaves no fields, and the modulo would then divide by zero.
        if (!m.fields().empty()) m.select((op >> 2) % m.fields().size());
        break;
    }
    if (!m.linkedFieldsAgree()) return "model: linked fields disagree";
    if (m.solveCount() != before && !m.allCorrect()) return "model: solved while wrong";
    // Demands one solve on the change from wrong to right. A board that is right from the start,
    // with nothing hidden, is exempt through wasCorrect.
    if (!wasCorrect && m.allCorrect() && m.solveCount() != before + 1) {
      return "model: right board not solved once";
    }
  }
  return {};
}

std::string runScreen(const Case& c) {
  ScreenList screens;
  PuzzleScreenLook look;
  look.canvasWidth = c.width;
  look.shiftby = c.shift;
  screens.add("Menu", [](ScreenObject&) {});
  screens.add("Puzzle", [look](ScreenObject& root) { buildPuzzleScreen(root, look); });
  headless::HeadlessGame game(std::move(screens));
  game.prefs().setInt(keys::kSizeOfChar, c.storedSize);
  // Starting on the menu leaves a point where the shared record can be filled before the puzzle
  // screen is loaded.
  game.start("Menu");
  game.runtime().shared<staticData>() = c.record;
  game.runtime().loadScreen("Puzzle");
  game.step();
  // Looked up once and used for the whole run, so resets and size changes must keep this board
  // object alive. Its fields are fetched anew for each check.
  auto* board = game.find<instantiateInputField>(names::kBoard);
  if (!board) return "no board";
  if (std::string bad = checkBoard(*board); !bad.empty()) return "at creation: " + bad;

  for (std::uint8_t op : c.ops) {
    // Solves are counted by this log text, so changing the message in the game breaks the count
    // here.
    const std::size_t solvesBefore = game.log().count("hello on complete");
    const bool wasCorrect = allCorrect(board->liveFields());
    bool letterPress = false;
    // Half of the values tap letter keys. Operation 8 gives 8 >> 3 = 1, the B key; operation 15
    // has remainder 7 and taps control 1, the size 16 button.
    switch (op % 8) {
      case 0:
      case 1:
      case 2:
      case 3:
        game.tap(names::keyName(static_cast<char>('A' + (op >> 3) % 26)));
        letterPress = true;
        break;
      case 4:
        game.tap(names::kBackspace);
        break;
      case 5:
      case 6: {
        const std::vector<keyboardStop*> live = board->liveFields();
        if (!live.empty()) game.tap(live[(op >> 3) % live.size()]->owner());
        break;
      }
      default: {
        const char* controls[] = {names::kReset, names::kSize16, names::kSize22, names::kSize30,
                                  names::kClueSwitch};
        game.tap(controls[(op >> 3) % 5]);
        break;
      }
    }
    if (std::string bad = checkBoard(*board); !bad.empty()) return bad;
    const std::size_t solves = game.log().count("hello on complete");
    const bool correct = allCorrect(board->liveFields());
    if (solves != solvesBefore && !correct) return "solved while a field is wrong";
    // Limited to letter taps: other controls are not required to report a solve, though a solve on
    // a wrong board fails after any tap.
    if (letterPress && !wasCorrect && correct && solves != solvesBefore + 1) {
      return "right board not solved exactly once";
    }
  }
  for (const std::string& e : game.log().errors()) {
    // Stored sizes are arbitrary 16-bit values, so log errors that start with this prefix are
    // tolerated. Any other error fails the case, even when the board checks passed.
    if (e.rfind("sizeOfChar ", 0) != 0) return "error line: " + e;
  }
  return {};
}

}  // namespace

std::string runBoardCase(const std::uint8_t* data, std::size_t size) {
  const Case c = readCase({data, size});
  if (std::string bad = runModel(c); !bad.empty()) return bad;
  return runScreen(c);
}

}  // namespace lq::puzzle::fuzz
