// The board's creation, layout and appearance; entry and the solve are in board_entry.cpp.
#include "puzzle/board.h"

#include <algorithm>
#include <utility>

#include "platform/image.h"
#include "platform/platform.h"
#include "platform/runtime.h"
#include "platform/utf8.h"
#include "progress/pref_keys.h"
#include "progress/reading_font.h"
#include "puzzle/board_fit.h"
#include "puzzle/field_name.h"
#include "puzzle/key_restrictions.h"
#include "puzzle/letter_size.h"
#include "puzzle/redaction.h"

namespace lq::puzzle {

namespace {
// Calls fn for each field that still exists and skips refs whose get() gives null. fn must not add
// to or remove from the list being walked, as that would invalidate the loop's iterators; destory
// therefore clears its lists only afterwards.
template <class F>
void forEachLive(const std::vector<FieldRef>& refs, F&& fn) {
  for (const FieldRef& r : refs) {
    if (keyboardStop* f = r.get()) fn(*f);
  }
}
}  // namespace

staticData& instantiateInputField::record() {
  return runtime().shared<staticData>();
}

// The result can be shorter than fields, so an index into it is not an index into fields, nor a
// position in the quote.
std::vector<keyboardStop*> instantiateInputField::liveFields() const {
  std::vector<keyboardStop*> out;
  forEachLive(fields, [&](keyboardStop& f) { out.push_back(&f); });
  return out;
}

// Sets two things: chosenSize_, the player's choice, and the working values that layout starts
// from and may replace with a smaller fit. An odd stored number is replaced by the size
// letterSizeFor gives.
void instantiateInputField::applyLetterSize(int stored) {
  if (isOddLetterSize(stored)) {
    platform().log.error("sizeOfChar " + std::to_string(stored) + " is no letter size; using " +
                         std::to_string(letterSizeFor(stored).sizeOfChar));
  }
  const LetterSize s = letterSizeFor(stored);
  chosenSize_ = s;
  sizeOfChar = s.sizeOfChar;
  xChange = s.xChange;
  widthOfInputField = s.widthOfInputField;
}

// After a swap the plain names hold the colours in use and the dark names the other set, so the
// rest of the board never asks which mode is on. A second swap restores the first state.
void instantiateInputField::swapColours() {
  std::swap(defaultColor, darkDefaultColor);
  std::swap(inputFieldSpriteColor, darkInputFieldSpriteColor);
  std::swap(hintColor, darkHintColor);
}

// Order matters here: size, colours, clue visibility and typeface are stamped on each field as it
// is copied, so they are settled before layout. The keyboard is found before the redaction, which
// needs its language, and before layout restricts its keys.
void instantiateInputField::onCreate() {
  Prefs& prefs = platform().prefs;
  applyLetterSize(prefs.getInt(keys::kSizeOfChar, sizeOfChar));

  if (prefs.getInt(keys::kDarkMode, 0) == 1) {
    swapColours();
    if (OriginalPlane) {
      if (auto* img = OriginalPlane->getComponent<Image>()) {
        img->sprite = DarkBG;
        img->color = kBlack;
      }
    }
  }
  showUnderField = prefs.getInt(keys::kShowFieldsUnder, 0) != 0;
  readingFace = progress::readingFace(prefs, platform().log);
  // The stored setting can only switch off what the board was authored with, not switch it on;
  // with nothing stored the authored value stands.
  keepBoards = keepBoards && prefs.getInt(keys::kKeepBoards, 1) != 0;
  undoEntries = undoEntries && prefs.getInt(keys::kUndoEntries, 1) != 0;
  coins = prefs.getInt(keys::kCoins, 0);
  if (coinsText) coinsText->text = std::to_string(coins);
  fx_.reset(settings::fxButton::findOnScreen(runtime()));
  if (!keyboard) keyboard = runtime().world().getComponentInChildren<keyboardHandler>();

  const staticData& level = record();
  if (level.quote.empty()) platform().log.info("no level to play: the level record is empty");
  if (const auto bad = utf8::firstMalformed(level.quote)) {
    // The content check refuses such a quote; one that reaches the board anyway still plays.
    platform().log.info("the quote of " + level.theme + " level " + std::to_string(level.level) +
                        " is not well-formed UTF-8 (byte " + std::to_string(*bad) +
                        "): its bad bytes show as U+FFFD");
  }
  // Positions from here on count code points, not bytes: an accented letter that takes two bytes
  // in UTF-8 is one place in corText. quote is encoded back from it so that both hold the same
  // text.
  corText = boardText(level.quote);
  quote = utf8::encode(corText);
  sourceString = level.author;
  redactednum = level.redactNum;

  // A board kept from an earlier visit hides what it hid then; a fresh one is drawn.
  const std::optional<KeptBoard> kept = loadKeptBoard();
  // Only letters the keyboard can type are hidden: its language's (the quote's, as the game
  // builds the screen).
  const LetterSet keys = keyLetters(keyboard ? keyboard->language : level.language);
  const Redaction r = kept ? redactionOf(corText, kept->hidden)
                           : redact(corText, redactednum, platform().random, keys);
  Redactedtext = r.Redactedtext;
  allText = r.allText;
  hiddenText = r.hiddenText;
  lengthOfQuote = r.lengthOfQuote;
  // Went in as the number of letters asked for and comes back as the number the redaction reports,
  // which layout uses to reserve room for the clue fields.
  redactednum = r.redactednum;

  quoteWithNoSpace.clear();
  for (char32_t c : corText) {
    if (c != U' ') quoteWithNoSpace.push_back(c);
  }
  if (source) source->text = sourceString;
  layout();
  // The kept entries go into fields that layout has just made, so this cannot come earlier.
  if (kept) applyKept(*kept);
  refreshUndoButton();
}

// Runs at the start of every layout. destory releases all keys again, so the restrictions are
// rebuilt from the current text each time.
void instantiateInputField::disableAllApparentKeys() {
  if (!keyboard) return;
  applyKeyRestrictions(Redactedtext, hiddenText, apparentText, record(), *keyboard);
}

// Builds every field of the board from the one template. It expects no fields from an earlier
// layout, so destory must run before it is called again. The keyboardStop check also covers
// copyTemplate, which uses the copy's component without testing it.
void instantiateInputField::layout() {
  disableAllApparentKeys();
  if (!inputField || !parent || !inputField->getComponent<keyboardStop>()) {
    platform().log.error("the board has no field template to copy");
    return;
  }
  const RowMetrics metrics{canvas ? canvas->rect.width : kCanvasWidth,
                           canvas ? canvas->rect.height : kCanvasHeight, xChange, sizeOfChar};
  // A quote too long for the chosen size in the screen's room may be laid out at a
  // smaller one; the chosen size stays stored.
  const BoardFit fit =
      fitLetterSize(Redactedtext, chosenSize_, metrics, inputField->rect.height, room);
  // The fit starts from chosenSize_, not from the last fitted size, so a board that was shrunk
  // once can grow back when there is more room.
  const LetterSize& fitted = fit.size;
  roomScale = fit.scale;
  sizeOfChar = fitted.sizeOfChar;
  xChange = fitted.xChange;
  widthOfInputField = fitted.widthOfInputField;
  // Set on the template before any copy is made, so that the copies take the width over.
  inputField->rect.width = static_cast<float>(widthOfInputField);
  fields.clear();
  fieldsUnder.clear();
  fields.reserve(quoteWithNoSpace.size());
  // A negative count cast to size_t would become a huge number and make reserve throw, hence the
  // floor of 0.
  fieldsUnder.reserve(static_cast<std::size_t>(std::max(redactednum, 0)));
  if (source) source->color = sourceColor;

  // metrics still holds the chosen size, so the fitted spacing and letter size are passed here
  // instead; only the canvas height is taken from it.
  const BoardLayout placed =
      layoutBoard(Redactedtext, {fit.rowWidth, metrics.canvasHeight, xChange, sizeOfChar}, corText);
  for (const PlacedItem& item : placed.items) {
    keyboardStop* made = nullptr;
    switch (item.kind) {
      case PlacedKind::ShownField:
        made = instantiateDisabledField(item.position);
        if (made) fields.emplace_back(made);
        break;
      case PlacedKind::HiddenField:
        made = instantiateActiveField(item.position);
        if (made) fields.emplace_back(made);
        break;
      case PlacedKind::ClueField:
        made = instantiateHelperField(item.position, shiftby);
        if (made) fieldsUnder.emplace_back(made);
        break;
      case PlacedKind::HyphenMark:
        // Made as an ordinary shown letter of its position, then renamed and overwritten with the
        // hyphen. It goes into its own list so that fields holds quote letters only.
        made = instantiateDisabledField(item.position);
        if (made) {
          made->owner().setName(hyphenName(made->owner().name()));
          made->setText("-");
          hyphenMarks.emplace_back(made);
        }
        break;
    }
    if (made) place(*made, item);
  }
  parent->rect.height = placed.height;
  // The template is hidden only after copying, and it stays hidden for later layouts; copyTemplate
  // shows each copy itself, so that does no harm.
  inputField->setShown(false);
}

// Layout positions are offsets from the template: with the template at x 10, an item at 60 lands
// at 70. Moving the template would shift the next layout.
void instantiateInputField::place(keyboardStop& field, const PlacedItem& at) {
  field.owner().rect.x = inputField->rect.x + at.x;
  field.owner().rect.y = inputField->rect.y + at.y;
}

keyboardStop* instantiateInputField::copyTemplate(std::string name) {
  ScreenObject& copy = runtime().instantiate(*inputField, *parent);
  copy.setName(std::move(name));
  copy.setShown(true);
  keyboardStop* field = copy.getComponent<keyboardStop>();
  field->characterLimit = 1;
  field->fontSize = static_cast<float>(sizeOfChar);
  field->face = readingFace;
  return field;
}

keyboardStop* instantiateInputField::instantiateDisabledField(std::size_t position) {
  if (!inputField || position >= corText.size()) return nullptr;
  keyboardStop* f = copyTemplate(fieldName(Redactedtext[position], corText[position], position));
  f->colors.disabled = kClear;  // the letter alone, no background
  f->setEditable(false);
  f->textColor = defaultColor;
  f->setText(utf8::encode(corText[position]));
  return f;
}

keyboardStop* instantiateInputField::instantiateActiveField(std::size_t position) {
  if (!inputField || position >= corText.size()) return nullptr;
  keyboardStop* f = copyTemplate(fieldName(Redactedtext[position], corText[position], position));
  f->setEditable(true);
  f->textColor = defaultColor;
  if (auto* img = f->owner().getComponent<Image>()) {
    img->sprite = image;
    img->color = inputFieldSpriteColor;
  }
  // The raw pointer f is sound in this handler because the handler is stored in that very field.
  // The captured board has to outlive its fields.
  f->validation = [this, f](char32_t c) { return MyValidate(c, *f); };
  addEntryHandlers(*f);
  return f;
}

keyboardStop* instantiateInputField::instantiateHelperField(std::size_t position, int shift) {
  if (!inputField || position >= corText.size()) return nullptr;
  keyboardStop* f = copyTemplate(fieldName(Redactedtext[position], corText[position], position));
  f->colors.disabled = kClear;
  f->setEditable(false);
  f->textColor = hintColor;
  f->setText(utf8::encode(clueLetter(corText[position], shift)));
  // Clue fields are made even while clues are switched off, so the toggle only has to show or hide
  // them and needs no new layout.
  f->owner().setShown(showUnderField);
  return f;
}

// The objects are destroyed through the lists, so the lists are emptied last. The template and the
// board's text are left alone, which lets layout run again straight away.
void instantiateInputField::destory() {
  forEachLive(fields, [](keyboardStop& f) { f.owner().destroy(); });
  forEachLive(fieldsUnder, [](keyboardStop& f) { f.owner().destroy(); });
  forEachLive(hyphenMarks, [](keyboardStop& f) { f.owner().destroy(); });
  fields.clear();
  fieldsUnder.clear();
  hyphenMarks.clear();
  if (keyboard) keyboard->enableAllkey();
}

void instantiateInputField::changeCharSize(int size) {
  // A display setting: the letters typed so far and those hints have settled stay on the
  // new layout, as they would after leaving and coming back.
  const KeptBoard shown = keptBoard();
  destory();
  applyLetterSize(size);
  // Stored before layout runs, because layout may overwrite sizeOfChar with a smaller fitted size,
  // and that one is not the player's choice.
  platform().prefs.setInt(keys::kSizeOfChar, sizeOfChar);
  layout();
  applyKept(shown);
}

// Lays the board out again at the chosen size, with the entries put back. applyLetterSize is
// needed because the last fit may have shrunk the working values; nothing is written to the
// preferences.
void instantiateInputField::relayoutKeeping() {
  const KeptBoard shown = keptBoard();
  destory();
  applyLetterSize(chosenSize_.sizeOfChar);
  layout();
  applyKept(shown);
}

void instantiateInputField::toggleVisiblityForFieldsUnder(bool show) {
  platform().log.info("toggleVisiblityForFieldsUnder");
  // Remembered as well as applied, since clue fields made by a later layout take their visibility
  // from it.
  showUnderField = show;
  forEachLive(fieldsUnder, [&](keyboardStop& f) { f.owner().setShown(show); });
  platform().prefs.setInt(keys::kShowFieldsUnder, show ? 1 : 0);
}

void instantiateInputField::changeFontColor() {
  // Must come first: the steps below read the plain colour names, which now hold the new set.
  // Fields made later pick up the same colours.
  swapColours();
  auto recolour = [this](keyboardStop& f, Color letter) {
    f.textColor = letter;
    if (auto* img = f.owner().getComponent<Image>()) img->color = inputFieldSpriteColor;
  };
  forEachLive(fields, [&](keyboardStop& f) { recolour(f, defaultColor); });
  forEachLive(fieldsUnder, [&](keyboardStop& f) { recolour(f, hintColor); });
  // Hyphen marks are letters of the quote too; left alone they vanish into the new
  // background.
  forEachLive(hyphenMarks, [&](keyboardStop& f) { f.textColor = defaultColor; });
}

}  // namespace lq::puzzle
