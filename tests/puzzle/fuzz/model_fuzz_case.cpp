/*
 * Checks the puzzle model stage by stage without a screen: bytes become a case, the quote is
 * redacted, laid out, named and then played. Each stage's result is checked before the next uses
 * it, and later checks index by positions that earlier ones have verified, so their order matters.
 * The expected results are mostly worked out here a second time from the quote and settings rather
 * than taken from the model. The first broken rule is returned as text with a prefix naming its
 * stage, and an empty string means that all held.
 */
#include "fuzz/model_fuzz_case.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_bytes.h"
#include "platform/random.h"
#include "platform/utf8.h"
#include "puzzle/board_layout.h"
#include "puzzle/entry_model.h"
#include "puzzle/field_name.h"
#include "puzzle/letter_size.h"
#include "puzzle/letters.h"
#include "puzzle/redaction.h"

namespace lq::puzzle::fuzz {

namespace {

// Picks from the case's own bytes first (so the fuzzer steers which letters go), then from
// a small generator seeded by them.
class BytesRandom : public Random {
 public:
  explicit BytesRandom(std::span<const std::uint8_t> script) : script_(script) {
    // Folds the script into the generator's state, so picks made after the script runs out still
    // depend on the case. Unsigned arithmetic wraps, which is intended in a hash like this.
    for (std::uint8_t b : script) state_ = state_ * 31 + b;
  }
  // Returns a value from lo up to but not including hi, or lo when the range is empty. With
  // range(3, 8) and script bytes 0x07, 0x01 the value is 263, 263 % 5 = 3, and the result is 6.
  int range(int lo, int hi) override {
    if (hi <= lo) return lo;
    // Widened first because hi - lo can overflow an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    std::uint64_t v;
    // Takes two bytes at a time. A single byte left at the end is not used as a pick, though it
    // did count towards the seed.
    if (next_ + 1 < script_.size()) {
      v = script_[next_] | (static_cast<std::uint64_t>(script_[next_ + 1]) << 8);
      next_ += 2;
    } else {
      state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
      // The high bits are used because the low bits of a generator modulo a power of two repeat
      // after short periods.
      v = state_ >> 33;
    }
    return static_cast<int>(lo + static_cast<std::int64_t>(v % span));
  }

 private:
  std::span<const std::uint8_t> script_;
  std::size_t next_ = 0;
  std::uint64_t state_ = 88172645463325252ull;
};

// picks and ops are views into the caller's bytes, so that buffer must outlive the case, while
// quote is a copy. The quote is kept here and not in record.
struct Case {
  bool rawMetrics = false;
  RowMetrics metrics;
  staticData record;
  int shift = 0;
  std::span<const std::uint8_t> picks;
  std::string quote;
  std::span<const std::uint8_t> ops;
};

// Enough work for every case to stay well under a tenth of a millisecond: long quotes get
// fewer key presses.
constexpr std::size_t kFieldSteps = 6000;
constexpr std::size_t kMaxOps = 96;

Case readCase(std::span<const std::uint8_t> data) {
  Reader in(data);
  Case c;
  const std::uint8_t mode = in.byte();
  const std::int16_t stored = in.int16();
  const std::int16_t width = in.int16();
  // Half units let widths fall between whole numbers, from -16384 to 16383.5.
  c.metrics.canvasWidth = static_cast<float>(width) * 0.5f;
  c.metrics.canvasHeight = static_cast<float>(in.byte()) * 4.0f;
  c.rawMetrics = (mode & 1) != 0;
  // Raw mode reads two more bytes than the other branch, so everything after this point sits two
  // bytes later in such an input. The stored size is read in both modes but has no effect in raw
  // mode.
  if (c.rawMetrics) {
    // Any pitch and size at all, as a screen might one day hand them over.
    c.metrics.xChange = static_cast<float>(static_cast<std::int8_t>(in.byte()));
    c.metrics.sizeOfChar = static_cast<std::int8_t>(in.byte());
  } else {
    const LetterSize size = letterSizeFor(stored);
    c.metrics.xChange = size.xChange;
    c.metrics.sizeOfChar = size.sizeOfChar;
  }
  c.record.redactNum = static_cast<std::int8_t>(in.byte());
  const std::uint8_t keysByte = in.byte();
  c.record.disApparentKeys = (keysByte & 1) != 0;
  // Ranges from -20 to 107. Byte 0x2B sets the flag and gives 21 - 20 = 1.
  c.record.noOfkeysToDis = (keysByte >> 1) - 20;
  c.shift = static_cast<std::int8_t>(in.byte());
  c.picks = in.take(in.byte() % 32);
  // Up to 255 bytes: long enough for rows, splits and every letter, short enough for the
  // pace (the screen fuzzer takes quotes of up to 1023 bytes).
  const std::size_t quoteLength = in.byte();
  const auto quote = in.take(quoteLength);
  c.quote.assign(quote.begin(), quote.end());
  c.ops = in.take(kMaxOps);
  return c;
}

// Surrogates lie inside the numeric range but are not characters and cannot be encoded in UTF-8.
bool validCodePoint(char32_t c) {
  return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// Decodes the quote independently and walks both texts in step. The two length checks come first
// because the loop indexes all three strings with one counter.
std::string checkRedaction(const Case& c, const Redaction& r) {
  const std::u32string decoded = utf8::decode(c.quote);
  if (r.corText.size() != decoded.size()) return "redaction: not one character per character";
  if (r.Redactedtext.size() != r.corText.size()) return "redaction: lengths differ";
  LetterSet letters;
  int positions = 0;
  int masked = 0;
  for (std::size_t i = 0; i < r.corText.size(); ++i) {
    const char32_t cor = r.corText[i];
    if (cor != utf8::toUpper(decoded[i])) return "redaction: a character not upper-cased";
    if (keyLetters(c.record.language).contains(cor)) {
      ++positions;
      letters.insert(cor);
    }
    const char32_t shown = r.Redactedtext[i];
    // A mask character that belongs to the quote itself is not a hidden letter. It falls through
    // to the comparison below, where it equals cor and passes as shown.
    if (shown == kMasked && cor != kMasked) {
      if (!r.hiddenText.contains(cor)) return "redaction: hid a letter it did not choose";
      ++masked;
    } else if (shown != cor) {
      return "redaction: changed a character it did not hide";
    } else if (r.hiddenText.contains(cor)) {
      // A letter is hidden at all its places or at none, so one visible copy of a chosen letter is
      // an error.
      return "redaction: left a place of a hidden letter shown";
    }
  }
  if (positions != r.lengthOfQuote || !(letters == r.allText)) return "redaction: wrong counts";
  // redactednum counts places, not letters: hiding just L in "HELLO WORLD" makes it 3.
  if (masked != r.redactednum) return "redaction: redactednum is not the hidden places";
  const int distinct = letters.size();
  // The requested number is clamped to the distinct letters present. "HELLO WORLD" has 7, so a
  // request of 9 hides 7, a request of 3 hides 3 and a request of -3 hides none.
  const int want = c.record.redactNum <= 0          ? 0
                   : c.record.redactNum >= distinct ? distinct
                                                    : c.record.redactNum;
  if (r.hiddenText.size() != want) return "redaction: hid the wrong number of letters";
  return {};
}

bool near(float a, float b) {
  return std::fabs(a - b) <= 1e-3f * std::max({1.0f, std::fabs(a), std::fabs(b)});
}

// Walks the items once, with next as a cursor over the quote. A skipped, repeated or misplaced
// character makes a field's position differ from the cursor, and the test after the loop catches
// characters left over at the end.
std::string checkLayout(const Case& c, const Redaction& r, const BoardLayout& l) {
  const RowMetrics& m = c.metrics;
  std::size_t next = 0;  // the next non-space character that needs a field
  std::size_t fields = 0;
  std::size_t clues = 0;
  const PlacedItem* previous = nullptr;  // the last field
  for (std::size_t k = 0; k < l.items.size(); ++k) {
    const PlacedItem& it = l.items[k];
    if (it.position >= r.Redactedtext.size()) return "layout: a position past the quote";
    const char32_t ch = r.Redactedtext[it.position];
    switch (it.kind) {
      case PlacedKind::ShownField:
      case PlacedKind::HiddenField: {
        while (next < r.Redactedtext.size() && r.Redactedtext[next] == U' ') ++next;
        if (it.position != next) return "layout: fields out of reading order";
        ++next;
        ++fields;
        // Both sides must agree: a masked place needs a hidden field, and any other place,
        // including the quote's own mask character, needs a shown one.
        if ((ch == kMasked && r.corText[it.position] != kMasked) !=
            (it.kind == PlacedKind::HiddenField)) {
          return "layout: a field of the wrong kind";
        }
        // Rows can be told apart by their height only on a canvas with a height.
        if (!c.rawMetrics && m.canvasHeight > 0 && previous) {
          // Fields belong to the same row when their heights are exactly equal. Height falls from
          // row to row, so a larger y means a step back up.
          const bool sameRow = previous->y == it.y;
          if (!sameRow && it.y > previous->y) return "layout: a row above the one before";
          // Applies to neighbouring characters only. Across a space the positions differ by at
          // least 2 and the pitch is not checked.
          if (sameRow && it.position == previous->position + 1 &&
              !near(it.x - previous->x, m.xChange)) {
            return "layout: letters of a word not one pitch apart: " + std::to_string(previous->x) +
                   " then " + std::to_string(it.x) + " at pitch " + std::to_string(m.xChange) +
                   " on a canvas " + std::to_string(m.canvasWidth) + " wide";
          }
          // Reserves one more pitch, the letter size and 30 units to the right of the field: x
          // 300, pitch 20 and size 16 need a canvas of about 366. The first field of a row is
          // exempt, because on a very narrow canvas it would not fit anywhere.
          if (sameRow && it.x + m.xChange + static_cast<float>(m.sizeOfChar) + 30 >
                             m.canvasWidth + 1e-3f * std::max(1.0f, std::fabs(m.canvasWidth))) {
            return "layout: a row wider than the canvas";
          }
          if (!sameRow && it.x != kRowStartX) return "layout: a row that does not start at 15";
        }
        previous = &it;
        break;
      }
      case PlacedKind::ClueField:
        ++clues;
        // A clue must directly follow its hidden field in the item list and share its position.
        // The test for k == 0 has to come first, as the others read item k - 1.
        if (k == 0 || l.items[k - 1].kind != PlacedKind::HiddenField ||
            l.items[k - 1].position != it.position) {
          return "layout: a clue field not under its hidden field";
        }
        break;
      case PlacedKind::HyphenMark:
        // The mark carries the position of the letter that follows it, not of the one before. A
        // mark at the end of the list has nothing to be compared with and passes.
        if (k + 1 < l.items.size() && l.items[k + 1].position != it.position) {
          return "layout: a hyphen mark that does not hand its letter to the next row";
        }
        break;
    }
  }
  while (next < r.Redactedtext.size() && r.Redactedtext[next] == U' ') ++next;
  if (next != r.Redactedtext.size()) return "layout: a character without a field";
  if (fields != l.fieldCount || clues != l.clueCount) return "layout: wrong counts";
  // Each clue was already tied to a hidden field above, so equal counts complete the pairing.
  if (clues != static_cast<std::size_t>(r.redactednum)) return "layout: not one clue per hidden";
  return {};
}

// Uses item positions as indexes without a bounds check, which relies on checkLayout having
// passed.
std::string checkNames(const Case& c, const Redaction& r, const BoardLayout& l) {
  std::string key;
  for (const PlacedItem& it : l.items) {
    if (it.kind != PlacedKind::ShownField && it.kind != PlacedKind::HiddenField) continue;
    const char32_t correct = r.corText[it.position];
    const std::string name = fieldName(r.Redactedtext[it.position], correct, it.position);
    if (!utf8::isValid(name)) return "naming: a malformed name";
    // A name without a readable position gives an empty optional, which is unequal to any number
    // and so also fails here.
    if (positionNumber(name) != static_cast<std::int64_t>(it.position)) {
      return "naming: the position does not read back: " + name;
    }
    if (correctCharacter(name) != correct) return "naming: the letter does not read back";
    // Builds the expected key by hand from the character on display and the base letter of the
    // correct one. This key decides which fields are linked.
    key.clear();
    utf8::append(key, r.Redactedtext[it.position]);
    utf8::append(key, keyLetter(correct));  // an accented vowel links with its base letter
    if (letterKey(name) != key) return "naming: the letter key is not the first two characters";
    const std::string hyphen = hyphenName(name);
    if (positionNumber(hyphen) != static_cast<std::int64_t>(it.position)) {
      return "naming: a hyphen mark loses its position";
    }
    if (!validCodePoint(clueLetter(correct, c.shift))) return "naming: a clue that is no character";
  }
  return {};
}

// Holds for a fresh or just reset model, and is run at those two moments.
std::string checkKeys(const Case& c, const Redaction& r, const EntryModel& m) {
  const KeyStates& keys = m.keys();
  int disabled = 0;
  for (char32_t ch : allKeyLetters()) {
    // Letters outside this board's key set are skipped, so they count neither as disabled nor as
    // active.
    if (!keys.keySet().contains(ch) || keys.isEnabled(ch)) continue;
    ++disabled;
    if (r.hiddenText.contains(ch)) return "keys: a hidden letter's key is disabled";
  }
  if (keys.getNumberOfActiveKeys() != keys.keySet().size() - disabled) {
    return "keys: activeBoard is off";
  }
  if (!c.record.disApparentKeys && disabled != 0) return "keys: disabled without being asked";
  return {};
}

// Every field shows its correct character (the model's own test, without its allocations).
bool allRight(const EntryModel& m, const std::vector<std::string>& correctText) {
  const auto& fields = m.fields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].text != correctText[i]) return false;
  }
  return true;
}

// Shown fields keep their letter; hidden fields of one letter agree.
std::string checkFields(const EntryModel& m, const std::vector<std::string>& shownText,
                        const std::vector<char32_t>& letterOf) {
  // Holds, for each key letter, a pointer to the text of the first editable field seen, or null
  // before that. The pointers refer into the model's fields and are valid only while the model
  // does not change.
  std::array<const std::string*, kLetterKeys> textOfLetter{};
  const auto& fields = m.fields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const ModelField& f = fields[i];
    if (f.editability == Editability::Shown) {
      if (f.text != shownText[i]) return "entry: a shown field changed";
      continue;
    }
    if (utf8::length(f.text) > 1) return "entry: a field holds more than one character";
    const char32_t letter = letterOf[i];
    // Must precede the lookup below, where the letter is turned into an array index.
    if (!isLetter(letter)) return "entry: an editable field of no letter";
    // Linked places agree on the letter, each showing its own form (Á or A).
    const std::string*& seen = textOfLetter[keyIndex(keyLetter(letter))];
    // seen is a reference to the array slot, so this assignment records the text for the fields
    // still to come.
    if (!seen) {
      seen = &f.text;
    } else if (keyText(*seen) != keyText(f.text)) {
      return "entry: linked fields disagree";
    }
  }
  return {};
}

// Characters a player's keyboard (or a desktop one) could send besides A-Z.
constexpr char32_t kOddCharacters[] = {U'a', U'z',      U'*',      U' ',      U'0',
                                       U'-', U'\u00E9', U'\u00DF', U'\uFFFD', U'\u0130',
                                       U'[', 0,         U'\u00D1', U'\u00C1', U'\u00DC'};

std::string runEntry(const Case& c, const Redaction& r, const BoardLayout& l) {
  EntryModel m(r, l, c.record);
  if (m.fields().size() != l.fieldCount) return "entry: not one model field per field";
  std::vector<std::string> shownText;
  std::vector<std::string> correctText;
  std::vector<char32_t> letterOf;
  std::size_t editable = 0;
  for (const ModelField& f : m.fields()) {
    // Editable fields get an empty placeholder so that the three lists stay index for index in
    // step with the model's fields.
    shownText.push_back(f.editability == Editability::Shown ? f.text : std::string());
    letterOf.push_back(correctCharacter(f.name));
    correctText.push_back(utf8::encode(letterOf.back()));
    if (f.editability == Editability::Editable) ++editable;
  }
  // The loop below judges the board with allRight alone, so it is first shown to agree with the
  // model's own verdict.
  if (allRight(m, correctText) != m.allCorrect()) return "entry: the model misjudges the board";
  if (editable != static_cast<std::size_t>(r.redactednum)) return "entry: wrong editable count";
  if (std::string bad = checkKeys(c, r, m); !bad.empty()) return bad;

  const std::size_t n = m.fields().size();
  // Long boards get fewer operations because each one scans all fields: 255 fields allow 6000 /
  // 256 + 1 = 24, while 59 fields would allow 101 and are limited by the bytes at hand. The added
  // 1 keeps the budget from reaching zero on length alone.
  const std::size_t budget = std::min(c.ops.size(), kFieldSteps / (n + 1) + 1);
  for (std::size_t k = 0; k < budget; ++k) {
    const std::uint8_t op = c.ops[k];
    const int before = m.solveCount();
    const bool wasCorrect = allRight(m, correctText);
    bool changed = true;
    switch (op % 8) {
      case 0:
      case 1:
      case 2:
        m.put(static_cast<char32_t>(U'A' + (op >> 3) % 26));
        break;
      case 3:
        m.put(kOddCharacters[(op >> 3) % std::size(kOddCharacters)]);
        break;
      case 4:
        m.erase();
        break;
      case 5:
        // op >> 3 has just 32 values, so the multiplier and the step number spread the choice over
        // long boards. With 50 fields, operation 13 at step 0 selects 7919 % 50 = 19.
        if (n > 0) m.select(((op >> 3) * 7919u + k) % n);
        // A selection enters no text, so the rule that a newly right board adds one solve is not
        // applied to it.
        changed = false;
        break;
      case 6:
        // The right letter for the selected field, so that solving paths are reached.
        if (m.selected()) m.put(letterOf[*m.selected()]);
        break;
      default:
        // One in four of these values resets and the others erase: operation 7 resets, operation
        // 15 erases. Frequent resets would keep clearing the board before it could be solved.
        if ((op >> 3) % 4 == 0) {
          m.resetPuzzle();
          if (std::string bad = checkKeys(c, r, m); !bad.empty()) return "after a reset: " + bad;
        } else {
          m.erase();
        }
        break;
    }
    if (std::string bad = checkFields(m, shownText, letterOf); !bad.empty()) return bad;
    const bool right = allRight(m, correctText);
    // Checked after any operation, while the test below covers the opposite case of a right board
    // that was counted zero times or more than once.
    if (m.solveCount() != before && !right) return "entry: solved while wrong";
    if (changed && !wasCorrect && right && m.solveCount() != before + 1) {
      return "entry: the right board was not solved exactly once";
    }
  }

  // A player who knows the quote always solves it.
  if (editable == 0) return {};
  // Starts from whatever state the operations left, so wrong letters have to be replaceable and
  // not just blanks fillable.
  for (std::size_t i = 0; i < n; ++i) {
    const ModelField& f = m.fields()[i];
    if (f.editability != Editability::Editable) continue;
    const char32_t correct = correctCharacter(f.name);
    // Typing one letter also fills its linked fields, so later places of that letter are often
    // right already and are skipped.
    if (f.text == utf8::encode(correct)) continue;
    m.select(i);
    m.put(correct);
  }
  if (!m.allCorrect()) return "entry: typing every right letter did not solve the board";
  return {};
}

}  // namespace

std::string runModelCase(const std::uint8_t* data, std::size_t size) {
  const Case c = readCase({data, size});
  BytesRandom random(c.picks);
  // The redaction draws on the case's picks, so the input bytes decide which letters are hidden.
  const Redaction r =
      redact(boardText(c.quote), c.record.redactNum, random, keyLetters(c.record.language));
  if (std::string bad = checkRedaction(c, r); !bad.empty()) return bad;
  const BoardLayout l = layoutBoard(r.Redactedtext, c.metrics, r.corText);
  if (std::string bad = checkLayout(c, r, l); !bad.empty()) return bad;
  if (std::string bad = checkNames(c, r, l); !bad.empty()) return bad;
  return runEntry(c, r, l);
}

}  // namespace lq::puzzle::fuzz
