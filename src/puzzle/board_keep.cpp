// The board's additions: an unsolved board kept in the store between runs, and undo and
// redo of the player's letter entries.
#include <algorithm>

#include "platform/image.h"
#include "platform/platform.h"
#include "platform/runtime.h"
#include "platform/utf8.h"
#include "progress/chapters.h"
#include "puzzle/board.h"
#include "puzzle/field_name.h"
#include "puzzle/solve_check.h"
#include "puzzle/outside_board.h"

namespace lq::puzzle {

namespace {

// Goes by the name and not by `editable()`, so a field a hint has locked still counts as a hidden
// place and keeps its slot in the kept text. The cast keeps a byte above 127 from comparing as a
// negative char.
bool isHiddenName(std::string_view name) {
  return !name.empty() && static_cast<unsigned char>(name[0]) == kMasked;
}

// A typed letter is kept as its key letter (an Á as A: the field shows its own form).
std::string keptState(const keyboardStop& f) {
  if (!f.editable()) return std::string(1, kKeptLocked);
  const std::string t = keyText(f.text());
  const std::u32string letter = utf8::decode(t);
  return letter.size() == 1 && isKeyLetter(letter[0]) ? t : std::string(1, kKeptEmpty);
}

}  // namespace

// Needs `corText` filled in, as the stored text is read against it. `boardKey_` is set before any
// early return because `storeBoard` and `clearKeptBoard` work from it later: even with keeping
// switched off, a solve can still clear this level's old board.
std::optional<KeptBoard> instantiateInputField::loadKeptBoard() {
  const staticData& level = record();
  const Chapter* c = findChapter(level.theme);
  boardKey_ = c ? std::string(c->boardKey) : runtime().shared<outsideBoard>().boardKey;
  if (!keepBoards || boardKey_.empty() || level.quote.empty()) return std::nullopt;
  Prefs& prefs = platform().prefs;
  const std::string stored = prefs.getText(boardKey_);
  lastStored_ = stored;
  KeptBoardRead read = readKeptBoard(stored, level.level, corText);
  if (!read.problem.empty()) {
    platform().log.error("the kept board of " + level.theme + " level " +
                         std::to_string(level.level) + " is dropped: " + read.problem);
    prefs.setText(boardKey_, "");
    // Follows the store, so the next `storeBoard` compares with what is really there.
    lastStored_.clear();
  }
  return read.board;
}

KeptBoard instantiateInputField::keptBoard() const {
  std::vector<std::pair<std::size_t, std::string>> places;
  for (const FieldRef& r : fields) {
    const keyboardStop* f = r.get();
    if (!f || !isHiddenName(f->owner().name())) continue;
    const auto position = positionNumber(f->owner().name());
    if (position) places.emplace_back(static_cast<std::size_t>(*position), keptState(*f));
  }
  // Sorting the pairs keeps each state with its position, and `applyKept` needs the positions
  // ascending because its walk never steps back.
  std::sort(places.begin(), places.end());
  KeptBoard b;
  b.level = runtime().shared<staticData>().level;
  b.check = quoteCheck(corText);
  for (const auto& [at, state] : places) {
    b.hidden.push_back(at);
    b.states += state;
  }
  return b;
}

// With kept positions 2, 5, 9, a field at 5 moves `next` to 1 and takes the second state; a field
// at 7 moves it to 2, finds 9 and is left alone; the field at 9 then matches.
void instantiateInputField::applyKept(const KeptBoard& kept) {
  // Fields stand in reading order, as the kept positions do: one walk over both.
  const std::u32string states = utf8::decode(kept.states);
  std::size_t next = 0;
  // Without this flag the first restored letter would run `updateOthers`, which copies it to its
  // linked fields and stores a half-restored board over the kept one.
  restoring_ = true;  // shown as it was: nothing is typed, checked or focused
  for (FieldRef& slot : fields) {
    keyboardStop* g = slot.get();
    if (!g || !g->editable()) continue;
    const auto position = positionNumber(g->owner().name());
    if (!position) continue;
    const auto at = static_cast<std::size_t>(*position);
    while (next < kept.hidden.size() && kept.hidden[next] < at) ++next;
    if (next == kept.hidden.size()) break;
    if (kept.hidden[next] != at) continue;
    // A states text shorter than the list of positions leaves the remaining places empty.
    const char32_t state = next < states.size() ? states[next] : char32_t{kKeptEmpty};
    if (state == static_cast<char32_t>(kKeptLocked)) {
      // Copied, because the field that owns the name is destroyed before the clue search below
      // uses it.
      const std::string name = g->owner().name();
      if (keyboardStop* locked = lockField(at, *g)) {
        g->owner().destroy();
        slot.reset(locked);
        for (FieldRef& clue : fieldsUnder) {
          keyboardStop* c = clue.get();
          if (c && c->owner().name() == name) c->owner().setShown(false);
        }
        if (keyboard) keyboard->disableKey(correctCharacter(name));
      }
    } else if (state != static_cast<char32_t>(kKeptEmpty)) {
      g->setText(shownLetter(correctCharacter(g->owner().name()), utf8::encode(state)));
    }
  }
  restoring_ = false;
  onBoardChanged.emit();
  // A kept board can show the whole quote (every place a hint letter, or typed right
  // before the solve was saved): nothing is left to type, so it is solved as the last
  // letter would have solved it, once the rest of the screen is there.
  if (showsWholeQuote()) {
    // The board is passed as an argument, not captured: the lambda object is gone by the time the
    // sequence resumes, and its captures would be gone with it. Both conditions are tested again
    // because the board may change or be solved during the wait.
    startSequence([](instantiateInputField& board) -> Sequence {
      co_await endOfFrame();
      if (!board.solved_ && board.showsWholeQuote()) board.solve();
    }(*this));
  }
}

// Each field is judged by its own text and key, as no letter has just been typed. A missing field,
// or a board without fields, counts as not whole.
bool instantiateInputField::showsWholeQuote() const {
  for (const FieldRef& r : fields) {
    const keyboardStop* f = r.get();
    if (!f) return false;
    const std::string& name = f->owner().name();
    if (!passesCheck(name, f->text(), f->text(), letterKey(name))) return false;
  }
  return !fields.empty();
}

// Only the states are built afresh, appended in field order, so `fields` must stay in reading
// order to agree with the sorted positions in the prefix.
std::string instantiateInputField::keptValue() {
  // The hidden places never change for a board: their part is encoded once.
  if (keptPrefix_.empty()) {
    KeptBoard b = keptBoard();
    b.states.clear();
    keptPrefix_ = encodeKeptBoard(b);
  }
  std::string value = keptPrefix_;
  for (const FieldRef& r : fields) {
    const keyboardStop* f = r.get();
    if (f && isHiddenName(f->owner().name())) value += keptState(*f);
  }
  return value;
}

// Watchers are told even when nothing gets written. The `solved_` test keeps a later change from
// storing a board that the solve has just cleared.
void instantiateInputField::storeBoard() {
  onBoardChanged.emit();
  if (!keepBoards || boardKey_.empty() || solved_) return;
  std::string value = keptValue();
  if (value == lastStored_) return;
  platform().prefs.setText(boardKey_, value);
  lastStored_ = std::move(value);
}

void instantiateInputField::clearKeptBoard() {
  if (boardKey_.empty()) return;
  Prefs& prefs = platform().prefs;
  const std::string stored = prefs.getText(boardKey_);
  if (stored.empty()) return;
  // Another level's board of the chapter stays for when that level opens again.
  const KeptBoardRead read = readKeptBoard(stored, record().level, corText);
  if (!read.board && read.problem.empty()) return;
  prefs.setText(boardKey_, "");
  lastStored_.clear();
}

// Returns null without a parent, for a position outside the quote, or if the copy has no
// `keyboardStop`. The caller destroys the original and puts the copy in its slot.
keyboardStop* instantiateInputField::lockField(std::size_t position, keyboardStop& toCopy) {
  if (!parent || position >= corText.size()) return nullptr;
  // The original is restyled before it is copied, so the copy is created with the locked look.
  if (auto* img = toCopy.owner().getComponent<Image>()) {
    img->sprite = transpImage;
    img->color = inputFieldSpriteColor;
  }
  ScreenObject& copy = runtime().instantiate(toCopy.owner(), *parent);
  copy.setShown(true);
  auto* locked = copy.getComponent<keyboardStop>();
  if (!locked) return nullptr;
  // Nothing of the hidden field's entry comes along: no hook, no handlers.
  locked->validation = nullptr;
  // Must come before `setText` below, or the locked letter could set off propagation like a typed
  // one.
  locked->removeAllChangeHandlers();
  locked->colors = toCopy.colors;
  locked->colors.disabled = kClear;
  copy.setName(fieldName(Redactedtext[position], corText[position], position));
  locked->setText(utf8::encode(corText[position]));
  locked->setEditable(false);
  locked->fontSize = static_cast<float>(sizeOfChar);
  locked->face = readingFace;
  locked->textColor = defaultColor;
  if (inputField) {
    if (auto* tmpl = inputField->getComponent<keyboardStop>()) {
      locked->placeholder = tmpl->placeholder;
    }
  }
  locked->characterLimit = 1;
  return locked;
}

// Watchers hear of an entry even with undo switched off. The emit comes first because the strings
// are moved into the history afterwards.
void instantiateInputField::entryMade(const std::string& key, std::string before,
                                      std::string after) {
  if (!solved_) onPlayerEntry.emit(before, after);
  if (!undoEntries || solved_) return;
  history_.record({key, std::move(before), std::move(after)});
  refreshUndoButton();
}

// Undoing an entry from "" to "E" requires every field of that key to show E still, then sets ""
// on the first one. All are checked before anything changes, so a refused entry leaves the board
// untouched. Comparison is by key letter, since linked places may show different accented forms.
bool instantiateInputField::applyEntry(const LetterEntry& e, bool forward) {
  const std::string& from = forward ? e.before : e.after;
  const std::string& to = forward ? e.after : e.before;
  keyboardStop* target = nullptr;
  for (const FieldRef& r : fields) {
    keyboardStop* f = r.get();
    if (!f || letterKey(f->owner().name()) != e.key) continue;
    // A hint has locked the letter, or it shows something else now: not this entry's.
    if (!f->editable() || keyText(f->text()) != keyText(from)) return false;
    if (!target) target = f;
  }
  if (!target) return false;
  target->setText(to);  // propagates and checks as an entry would
  // `setText` may itself have completed the board, and then no focus is wanted.
  if (!solved_) WaitForInputActivation(*target);
  return true;
}

bool instantiateInputField::applyStep(const EntryStep& step, bool forward) {
  bool any = false;
  // `applyEntry` stands left of `||` so that it runs for every entry. If a clear took A and B and
  // a hint has since locked A, B still comes back and the step counts as done.
  for (const LetterEntry& e : step) any = applyEntry(e, forward) || any;
  return any;
}

bool instantiateInputField::undoEntry() {
  if (!undoEntries || solved_) return false;
  bool done = false;
  // Steps the board no longer shows are passed over, so one call goes back to the nearest step
  // that still changes something, or until the history runs out.
  while (!done) {
    const std::optional<EntryStep> s = history_.undo();
    if (!s) break;
    done = applyStep(*s, false);
  }
  refreshUndoButton();
  return done;
}

bool instantiateInputField::redoEntry() {
  if (!undoEntries || solved_) return false;
  bool done = false;
  while (!done) {
    const std::optional<EntryStep> s = history_.redo();
    if (!s) break;
    done = applyStep(*s, true);
  }
  refreshUndoButton();
  return done;
}

void instantiateInputField::focusFirstEmpty() {
  for (const FieldRef& r : fields) {
    keyboardStop* f = r.get();
    if (f && f->editable() && f->text().empty()) {
      f->activateForTyping();
      f->select();
      return;
    }
  }
}

// Filled fields count too, so the player can step back onto a letter and change it.
void instantiateInputField::focusNeighbour(const TextField* from, int step) {
  std::vector<keyboardStop*> hidden;
  for (const FieldRef& r : fields) {
    keyboardStop* f = r.get();
    if (f && f->editable()) hidden.push_back(f);
  }
  if (hidden.empty()) return;
  const auto n = static_cast<std::ptrdiff_t>(hidden.size());
  const auto at = std::find(hidden.begin(), hidden.end(), from);
  // When `from` is not found, step 1 goes from -1 to index 0, and step -1 goes from 0 to -1, which
  // wraps to the last field.
  std::ptrdiff_t i = at == hidden.end() ? (step > 0 ? -1 : 0) : at - hidden.begin();
  // C++ remainders keep the sign, hence the added `n`: with 5 fields, -1 % 5 is -1, plus 5 gives
  // 4.
  i = ((i + step) % n + n) % n;
  keyboardStop* to = hidden[static_cast<std::size_t>(i)];
  to->activateForTyping();
  to->select();
}

// To be called after each change to the history or to `solved_`, as the button does not follow
// them by itself.
void instantiateInputField::refreshUndoButton() {
  if (!undoButton) return;
  undoButton->owner().setShown(undoEntries);
  undoButton->setInteractable(undoEntries && !solved_ && history_.canUndo());
}

}  // namespace lq::puzzle
