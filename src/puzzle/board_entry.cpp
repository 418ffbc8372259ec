// Letter entry on the board: validation, propagation to linked fields, the solve check,
// focus moves and the reset.
#include <algorithm>
#include <climits>
#include <utility>

#include "platform/platform.h"
#include "platform/runtime.h"
#include "platform/utf8.h"
#include "progress/chapters.h"
#include "progress/level_string.h"
#include "progress/pref_keys.h"
#include "puzzle/board.h"
#include "puzzle/field_name.h"
#include "puzzle/focus_search.h"
#include "puzzle/solve_check.h"

namespace lq::puzzle {

namespace {
std::int32_t addCoins(std::int32_t balance, std::int32_t reward) {
  // A balance at the edge of the range stays there rather than wrapping round.
  const std::int64_t sum = static_cast<std::int64_t>(balance) + reward;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}
}  // namespace

void instantiateInputField::addEntryHandlers(keyboardStop& field) {
  keyboardStop* f = &field;
  const std::int64_t position = positionNumber(field.owner().name()).value_or(0);
  field.onValueChanged.add(lifetime(), [this, f](const std::string&) {
    if (!restoring_) updateOthers(*f);
  });
  field.onValueChanged.add(lifetime(), [this, position](const std::string&) {
    if (!restoring_) selectNextField(position);
  });
}

char32_t instantiateInputField::MyValidate(char32_t typed, keyboardStop& /*field*/) {
  const char32_t upper = utf8::toUpper(typed);
  if (settings::fxButton* cues = fx_.get()) cues->keyLetterPressed();
  return upper;
}

void instantiateInputField::updateOthers(keyboardStop& current) {
  const std::string name = current.owner().name();
  const std::string key(letterKey(name));
  const std::string currentText = current.text();
  bool solved = true;
  for (FieldRef& slot : fields) {
    keyboardStop* g = slot.get();
    if (!g) {
      solved = false;  // a field that is gone cannot show its letter
      continue;
    }
    if (letterKey(g->owner().name()) == key) {
      g->removeAllChangeHandlers();
      // Each place shows its own form of the letter: an Á where Á stands.
      g->setText(shownLetter(correctCharacter(g->owner().name()), currentText));
      addEntryHandlers(*g);
      if (isHintOn && makeLockedField) {
        if (keyboardStop* locked = makeLockedField(*g)) {
          const std::string lockedName = locked->owner().name();
          g->owner().destroy();
          slot.reset(locked);
          g = locked;
          for (FieldRef& clue : fieldsUnder) {
            keyboardStop* c = clue.get();
            if (c && c->owner().name() == lockedName) {
              c->owner().setShown(false);
              break;
            }
          }
        }
      }
    }
    if (!passesCheck(g->owner().name(), g->text(), currentText, key)) solved = false;
  }
  isHintOn = false;
  if (solved) {
    solve();
  } else {
    storeBoard();
  }
}

void instantiateInputField::solve() {
  Platform& p = platform();
  p.log.info("hello on complete");
  if (settings::fxButton* cues = fx_.get()) cues->completedLevel();
  const staticData& level = record();
  if (findChapter(level.theme)) storeLevelCompleted(p.prefs, level.theme + "level", level.level);

  const std::int32_t balance = addCoins(p.prefs.getInt(keys::kCoins, 0), level.coinReward);
  if (hintRewardText) hintRewardText->text = "+ " + std::to_string(level.coinReward);
  p.prefs.setInt(keys::kCoins, balance);

  if (quoteFinishText) {
    quoteFinishText->text = quote + "\n\n-" + (source ? source->text : sourceString);
  }
  if (completedPanel) completedPanel->setShown(true);
  // After the solve's own writes: the board is done, nothing of it is kept.
  solved_ = true;
  clearKeptBoard();
  refreshUndoButton();
  onBoardChanged.emit();
}

void instantiateInputField::selectNextField(std::int64_t ind) {
  const auto found = searchForward(fields.size(), ind, [&](std::size_t i) {
    const keyboardStop* f = fields[i].get();
    return f && f->editable() && f->text().empty();
  });
  if (found) WaitForInputActivation(*fields[*found].get());
}

void instantiateInputField::selectPrevField(std::int64_t ind) {
  const auto found = searchBackward(fields.size(), ind, [&](std::size_t i) {
    const keyboardStop* f = fields[i].get();
    return f && f->editable() && utf8::length(f->text()) == 1;
  });
  if (found) WaitForInputActivation(*fields[*found].get());
}

void instantiateInputField::WaitForInputActivation(keyboardStop& field) {
  // The focus moves once the key press that caused it has finished.
  startSequence([](FieldRef target) -> Sequence {
    co_await endOfFrame();
    if (keyboardStop* f = target.get()) {
      f->activateForTyping();
      f->select();
    }
  }(FieldRef(&field)));
}

void instantiateInputField::resetPuzzle() {
  // The letters the clear takes away, one entry per letter, so one undo brings them back.
  EntryStep cleared;
  for (keyboardStop* f : liveFields()) {
    if (!f->editable() || f->text().empty()) continue;
    const std::string key(letterKey(f->owner().name()));
    const bool seen = std::any_of(cleared.begin(), cleared.end(),
                                  [&](const LetterEntry& e) { return e.key == key; });
    if (!seen) cleared.push_back({key, f->text(), ""});
  }
  for (keyboardStop* f : liveFields()) {
    if (f->editable()) f->setText("");
  }
  if (keyboard) keyboard->enableAllkey();
  disableAllApparentKeys();
  if (settings::fxButton* cues = fx_.get()) cues->clearPuzzle();
  if (undoEntries && !solved_) history_.recordStep(std::move(cleared));
  refreshUndoButton();
}

void instantiateInputField::testingStuff() {
  if (completedPanel) completedPanel->setShown(true);
}

}  // namespace lq::puzzle
