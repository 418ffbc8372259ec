#include "puzzle/hints.h"

#include "platform/image.h"
#include "platform/platform.h"
#include "platform/runtime.h"
#include "platform/utf8.h"
#include "progress/pref_keys.h"
#include "puzzle/field_name.h"
#include "puzzle/focus_search.h"
#include "puzzle/hint_rules.h"

namespace lq::puzzle {

namespace {

bool holdsOneCharacter(const keyboardStop& f) {
  return utf8::length(f.text()) == 1;
}

bool showsItsLetter(const keyboardStop& f) {
  return f.text() == utf8::encode(correctCharacter(f.owner().name()));
}

// Filled by the player, and wrong.
bool holdsWrongLetter(const keyboardStop& f) {
  return f.editable() && holdsOneCharacter(f) && !showsItsLetter(f);
}

// The mark the reveal hint leaves on the fields it has just locked.
constexpr char kJustLocked = '-';

// While the reveal hint shows its verdict, each field carries a small shape beside its
// colour, so the verdict reads without telling colours apart.
constexpr const char* kRightMark = "RightMark";
constexpr const char* kWrongMark = "WrongMark";

void addVerdictMark(keyboardStop& field, bool right, Color color) {
  ScreenObject& mark = field.owner().addChild(right ? kRightMark : kWrongMark);
  const Rect& r = field.owner().rect;
  mark.rect = {r.width * 0.4f, r.height * 0.42f, 9, 9};
  mark.addComponent<Image>(std::string(right ? kRevealRightSprite : kRevealWrongSprite), color)
      .raycastTarget = false;
}

void removeVerdictMarks(keyboardStop& field) {
  for (ScreenObject* c : field.owner().children()) {
    if (c->name() == kRightMark || c->name() == kWrongMark) c->destroy();
  }
}

}  // namespace

void boardHints::onCreate() {
  board_.reset(board ? board : owner().getComponent<instantiateInputField>());
  if (instantiateInputField* b = board_.get()) {
    b->makeLockedField = [this](keyboardStop& reached) -> keyboardStop* {
      const auto position = positionNumber(reached.owner().name());
      if (!position) return nullptr;
      return instantiateDisabledField(static_cast<std::size_t>(*position), reached);
    };
  } else {
    platform().log.error("hints: no board to give hints on");
  }
}

void boardHints::show(ScreenObject* panel) {
  if (panel) panel->setShown(true);
}

void boardHints::showCoins() {
  instantiateInputField* b = board_.get();
  if (b && b->coinsText) b->coinsText->text = std::to_string(b->coins);
}

void boardHints::getHints() {
  instantiateInputField* b = board_.get();
  if (!b) return;
  Prefs& prefs = platform().prefs;
  b->coins = prefs.getInt(keys::kCoins, 0);
  if (letterHintOutcome(b->coins) != HintOutcome::Given) {
    show(notEnoughCoins);
    return;
  }
  if (settings::fxButton* cues = b->sounds()) cues->hintButton();

  const std::size_t n = b->fields.size();
  const std::size_t start = letterHintStart(platform().random, n);
  const auto found = searchForward(n, static_cast<std::int64_t>(start), [&](std::size_t i) {
    const keyboardStop* f = b->fields[i].get();
    return f && f->text().empty();
  });
  // The charge is stored before the roll starts: the roll's first write can already
  // settle the quote (a hinted 'A' rolls through nothing), and the solve then adds the
  // level's coins to the stored balance, which a later store of the old balance would undo.
  if (found) {
    b->coins -= kLetterHintCost;
    showCoins();
    onLetterHint.emit();
  }
  prefs.setInt(keys::kCoins, b->coins);
  if (found) {
    b->isHintOn = true;
    startSequence(doCaratoine(b->fields[*found]));
  }
}

Sequence boardHints::doCaratoine(FieldRef field) {
  instantiateInputField* b = board_.get();
  keyboardStop* f = field.get();
  if (!b || !f) co_return;
  const std::string name = f->owner().name();
  const char32_t correct = correctCharacter(name);
  b->isHintOn = !b->isHintOn;  // the passing letters are not locked
  for (char32_t letter : rollLetters(correct)) {
    f->setText(utf8::encode(letter));
    co_await waitSeconds(transitionTime);
    b = board_.get();
    if (!b) co_return;
    // A new letter size lays the board out again: the roll goes on in the new field of
    // its place, so the hint paid for is given.
    f = field.get();
    if (!f) {
      for (keyboardStop* live : b->liveFields()) {
        if (live->editable() && live->owner().name() == name) f = live;
      }
      if (!f) co_return;
      field.reset(f);
    }
  }
  b->isHintOn = !b->isHintOn;
  const std::string settled = utf8::encode(correct);
  if (f->text() == settled) {
    // The player typed it during the roll: writing it again would change nothing, so
    // nothing would lock it and the flag would stay up for some other letter.
    b->updateOthers(*f);
  } else {
    f->setText(settled);
  }
  b->isHintOn = false;
  if (b->keyboard) b->keyboard->disableKey(correct);
}

void boardHints::getOpHints() {
  instantiateInputField* b = board_.get();
  if (!b) return;
  Prefs& prefs = platform().prefs;
  b->coins = prefs.getInt(keys::kCoins, 0);
  bool anyFilled = false;
  for (keyboardStop* f : b->liveFields()) {
    if (f->editable() && holdsOneCharacter(*f)) anyFilled = true;
  }
  switch (revealHintOutcome(anyFilled, b->coins)) {
    case HintOutcome::NothingToCheck:
      show(revealHintAdvice);
      return;
    case HintOutcome::NotEnoughCoins:
      show(notEnoughCoins);
      return;
    case HintOutcome::Given:
      break;
  }
  b->coins -= kRevealHintCost;
  showCoins();
  prefs.setInt(keys::kCoins, b->coins);  // before anything on the board can change
  onRevealHint.emit();

  for (FieldRef& slot : b->fields) {
    keyboardStop* g = slot.get();
    if (!g || !g->editable() || !holdsOneCharacter(*g) || !showsItsLetter(*g)) continue;
    const std::string name = g->owner().name();
    const auto position = positionNumber(name);
    keyboardStop* locked =
        position ? instantiateDisabledField(static_cast<std::size_t>(*position), *g) : nullptr;
    if (!locked) continue;
    slot.reset(locked);
    g->owner().destroy();
    for (FieldRef& clue : b->fieldsUnder) {
      keyboardStop* c = clue.get();
      if (c && c->owner().name() == name) {
        c->owner().setShown(false);
        break;
      }
    }
    locked->owner().setName(name + kJustLocked);
  }
  startSequence(highlightForOpHint());
  b->storeBoard();
}

Sequence boardHints::highlightForOpHint() {
  instantiateInputField* b = board_.get();
  if (!b) co_return;
  for (keyboardStop* g : b->liveFields()) {
    std::string name = g->owner().name();
    if (!name.empty() && name.back() == kJustLocked) {
      g->textColor = b->revealCorrectHintColor;
      addVerdictMark(*g, true, b->revealCorrectHintColor);
      name.pop_back();
      g->owner().setName(name);
      if (b->keyboard) b->keyboard->disableKey(correctCharacter(name));
    }
    if (holdsWrongLetter(*g)) {
      g->textColor = b->revealWrongHintColor;
      addVerdictMark(*g, false, b->revealWrongHintColor);
    }
  }
  co_await waitSeconds(kRevealHighlightSeconds);
  b = board_.get();
  if (!b) co_return;
  for (keyboardStop* g : b->liveFields()) {
    // Emptying one field empties its linked fields too: look again at each.
    if (!g->alive()) continue;
    removeVerdictMarks(*g);
    g->textColor = b->defaultColor;
    if (holdsWrongLetter(*g)) g->setText("");
  }
}

keyboardStop* boardHints::instantiateDisabledField(std::size_t position, keyboardStop& toCopy) {
  instantiateInputField* b = board_.get();
  keyboardStop* locked = b ? b->lockField(position, toCopy) : nullptr;
  if (locked) platform().log.info(locked->owner().name());
  return locked;
}

}  // namespace lq::puzzle
