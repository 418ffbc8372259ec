/*
 * Runs the word-by-word mode. ContentLevel2 cuts and masks the quote, hands it to
 * instantiateInputLevel2 and calls Run, which lays out the small fields, queues the words with a
 * masked letter in listofArrayFields and builds large fields for the first. Typed letters pass
 * MyValidate and then updateOthers, which fills linked places and, once the word is full, lets
 * completeWord move to the next. Handlers read a field's mask, correct letter and letter key from
 * its object name, so names must not change after creation. onSelectLevel2 highlights the large
 * fields that share the focused one's letter.
 */
#include "puzzle/word_mode.h"

#include <algorithm>

#include "platform/animator.h"
#include "platform/image.h"
#include "platform/platform.h"
#include "platform/runtime.h"
#include "platform/utf8.h"
#include "progress/pref_keys.h"
#include "puzzle/field_name.h"
#include "puzzle/keyboard_handler.h"
#include "puzzle/redaction.h"
#include "puzzle/word_layout.h"

namespace lq::puzzle {

namespace {

// The mark stays in the name after the field is filled, so this tells how the field began, not
// whether it is still empty.
bool nameHasMask(const TextField& f) {
  return f.owner().name().find('*') != std::string::npos;
}

bool emptyOrSpace(const std::string& t) {
  return t.empty() || t == " ";
}

// A fully transparent colour for a field that cannot be edited: only its letter shows.
void clearWhenFixed(TextField& f) {
  f.colors.disabled = {1, 1, 1, 0};
}

}  // namespace

// --- The small quote and the large word ---

void instantiateInputLevel2::setMaskedWords(std::vector<std::u32string> words,
                                            std::vector<std::size_t> positions) {
  maskedWords_ = std::move(words);
  positions_ = std::move(positions);
}

// The field holds its correct letter even when masked. Run keeps it out of sight by hiding the
// whole word, so showWord is enough to reveal it.
TextField* instantiateInputLevel2::instantiateDisabledField(std::size_t position, char32_t masked,
                                                            char32_t shown) {
  ScreenObject* into = smallParent ? smallParent : parent;
  if (!inputField || !into) return nullptr;
  ScreenObject& o = runtime().instantiate(*inputField, *into);
  o.setName(fieldName(masked, shown, position));
  o.setShown(true);
  auto* f = o.getComponent<TextField>();
  if (!f) return nullptr;
  clearWhenFixed(*f);
  f->setText(utf8::encode(shown));
  f->setEditable(false);
  f->fontSize = 20;
  f->textColor = smallTextColor;
  f->characterLimit = 1;
  return f;
}

void instantiateInputLevel2::Run() {
  std::vector<wordmode::Word> words;
  words.reserve(maskedWords_.size());
  for (std::size_t i = 0; i < maskedWords_.size(); ++i) {
    words.push_back({maskedWords_[i], i < positions_.size() ? positions_[i] : 0});
  }
  const auto places = wordmode::layoutSmallQuote(words);
  const Rect at = inputField ? inputField->rect : Rect{};
  listofArrayFields.clear();
  for (std::size_t w = 0; w < words.size(); ++w) {
    std::vector<TextField*>& fieldsOfWord = listofArrayFields.emplace_back();
    for (std::size_t i = 0; i < words[w].text.size(); ++i) {
      const std::size_t position = words[w].position + i;
      // The position indexes corText, which gives the true letter; the masked character stands in
      // only when the position lies past its end.
      const char32_t shown = position < corText.size() ? corText[position] : words[w].text[i];
      TextField* f = instantiateDisabledField(position, words[w].text[i], shown);
      if (!f) continue;
      f->owner().rect.x = at.x + places[w][i].x;
      f->owner().rect.y = at.y + places[w][i].y;
      fieldsOfWord.push_back(f);
    }
  }
  if (inputField) inputField->setShown(false);
  // Words without a masked letter leave the list but their small fields stay on screen. What
  // remains is the queue of words to solve, and markGaps must run after this so that gaps_ matches
  // it index for index.
  std::erase_if(listofArrayFields, [](const std::vector<TextField*>& word) {
    return std::none_of(word.begin(), word.end(),
                        [](const TextField* f) { return nameHasMask(*f); });
  });
  for (const auto& word : listofArrayFields) hideWord(word);
  markGaps();
  fitSmallQuote();
  if (listofArrayFields.empty()) {
    // Set before the signal so that a handler asking finished() already gets true.
    finished_ = true;
    onFinished.emit();
    return;
  }
  createOriginalFields();
}

void instantiateInputLevel2::markGaps() {
  ScreenObject* into = smallParent ? smallParent : parent;
  gaps_.clear();
  if (gapSprite.empty() || !into) return;
  for (const auto& word : listofArrayFields) {
    if (word.empty()) {
      // An empty entry keeps gaps_ in step with listofArrayFields, since completeWord removes the
      // front of both together.
      gaps_.push_back(nullptr);
      continue;
    }
    const Rect& first = word.front()->owner().rect;
    const Rect& last = word.back()->owner().rect;
    ScreenObject& gap = into->addChild("Gap" + word.front()->owner().name());
    // Rects are centred on x and y. With first.x 0, last.x 70 and width 30, the bar is centred at
    // 35 and 70 + 24 = 94 wide, near the letters' lower edge.
    gap.rect = {(first.x + last.x) / 2, first.y - first.height / 2 + 4,
                last.x - first.x + first.width * 0.8f, 4};
    gap.addComponent<Image>(gapSprite, gapColor).raycastTarget = false;
    gaps_.push_back(&gap);
  }
}

void instantiateInputLevel2::fitSmallQuote() {
  ScreenObject* into = smallParent ? smallParent : parent;
  if (!into || smallArea.width <= 0 || smallArea.height <= 0) return;
  // Every small field counts, shown or not, so the quote stays put as words appear.
  float left = 0, right = 0, bottom = 0, top = 0;
  bool any = false;
  for (const auto* c : into->children()) {
    if (c == inputField || !c->getComponent<TextField>()) continue;
    const Rect& r = c->rect;
    const float l = r.x - r.width / 2, rt = r.x + r.width / 2;
    const float b = r.y - r.height / 2, t = r.y + r.height / 2;
    left = any ? std::min(left, l) : l, right = any ? std::max(right, rt) : rt;
    bottom = any ? std::min(bottom, b) : b, top = any ? std::max(top, t) : t;
    any = true;
  }
  if (!any) return;
  // The quote is only ever shrunk: an extent of 880 in an area 440 wide gives 0.5. The floor of 1
  // keeps the divisor above zero.
  const float scale = std::min({1.0f, smallArea.width / std::max(1.0f, right - left),
                                smallArea.height / std::max(1.0f, top - bottom)});
  into->visual.scale = scale;
  // Scaling also moves the content's centre, so the scaled centre is subtracted: an extent from 0
  // to 400 at scale 0.5 puts the container 100 left of the area's centre.
  into->rect.x = smallArea.x - (left + right) / 2 * scale;
  into->rect.y = smallArea.y - (bottom + top) / 2 * scale;
}

void instantiateInputLevel2::hideWord(const std::vector<TextField*>& word) {
  for (TextField* f : word) f->owner().setShown(false);
}

void instantiateInputLevel2::showWord(const std::vector<TextField*>& word) {
  for (TextField* f : word) f->owner().setShown(true);
}

TextField* instantiateInputLevel2::copyLargeTemplate(const std::string& smallName) {
  if (!original || !parent) return nullptr;
  ScreenObject& o = runtime().instantiate(*original, *parent);
  // The suffix goes at the end, so the mark and the leading character of the small name can still
  // be read from the copy.
  o.setName(smallName + "ORI");
  o.setShown(true);
  auto* f = o.getComponent<TextField>();
  if (!f) return nullptr;
  f->fontSize = 35;
  f->characterLimit = 1;
  if (inputField) {
    if (auto* small = inputField->getComponent<TextField>()) f->placeholder = small->placeholder;
  }
  return f;
}

TextField* instantiateInputLevel2::instantiateOriginalActiveField(const std::string& smallName) {
  TextField* f = copyLargeTemplate(smallName);
  if (!f) return nullptr;
  f->setEditable(true);
  f->validation = [this, f](char32_t c) { return MyValidate(c, *f); };
  f->onValueChanged.add(lifetime(), [this, f](const std::string&) { updateOthers(*f); });
  f->textColor = activeTextColor;
  if (auto* img = f->owner().getComponent<Image>()) img->sprite = image;
  return f;
}

TextField* instantiateInputLevel2::instantiateDisabledOriginalField(const std::string& smallName) {
  TextField* f = copyLargeTemplate(smallName);
  if (!f) return nullptr;
  clearWhenFixed(*f);
  const std::u32string name = utf8::decode(smallName);
  // Used for names without a mask, whose first character is the letter to show.
  f->setText(name.empty() ? std::string() : utf8::encode(name[0]));
  f->setEditable(false);
  f->textColor = fixedTextColor;
  if (auto* img = f->owner().getComponent<Image>()) img->sprite.clear();
  return f;
}

void instantiateInputLevel2::createOriginalFields() {
  // This only forgets the pointers. Large fields of an earlier word must already be gone through
  // distroyOriginalFields, or they would stay on screen.
  fields.clear();
  if (listofArrayFields.empty()) return;
  const std::vector<TextField*>& word = listofArrayFields.front();
  if (!gaps_.empty() && gaps_.front()) {
    if (auto* img = gaps_.front()->getComponent<Image>()) img->color = currentGapColor;
  }
  // Offsets are computed for the whole word, so a copy that fails leaves its own place empty and
  // does not shift the others.
  const auto offsets = wordmode::largeOffsets(word.size(), largeWidth);
  const Rect at = original ? original->rect : Rect{};
  for (std::size_t i = 0; i < word.size(); ++i) {
    const std::string& name = word[i]->owner().name();
    TextField* f = nameHasMask(*word[i]) ? instantiateOriginalActiveField(name)
                                         : instantiateDisabledOriginalField(name);
    if (!f) continue;
    f->owner().rect.x = at.x + offsets[i];
    f->owner().rect.y = at.y;
    fields.push_back(f);
  }
  focusNextEmpty(nullptr);
}

void instantiateInputLevel2::distroyOriginalFields() {
  for (TextField* f : fields) f->owner().destroy();
  fields.clear();
}

bool instantiateInputLevel2::effectsOn() const {
  return platform().prefs.getInt(keys::kFxMuted, 0) == 0;
}

// Returns the correct letter rather than the typed one, so a typed "a" enters Á where Á stands.
// Any other letter gives 0, which enters nothing, and shakes the field.
char32_t instantiateInputLevel2::MyValidate(char32_t typed, TextField& field) {
  const char32_t upper = utf8::toUpper(typed);
  // completeWord plays the finishing sound through the source stored here last.
  sound = field.owner().getComponent<AudioSource>();
  const char32_t right = correctCharacter(field.owner().name());
  // A base letter restores its accented form where that stands.
  if (isLetter(right) && keyLetter(upper) == keyLetter(right)) {
    // A linked place filled by propagation makes no sound of its own.
    if (!propagating_ && sound && effectsOn()) sound->playOneShot(correct, 0.5f);
    return right;
  }
  if (auto* shake = field.owner().getComponent<Animator>()) shake->setTrigger("shake");
  return 0;
}

void instantiateInputLevel2::updateOthers(TextField& current) {
  // Linked writes run their own change handlers; one pass over the word does it all, so
  // propagation never nests and ends after one step per field.
  if (propagating_ || !current.alive()) return;
  if (current.text().empty()) return;
  propagating_ = true;
  const std::string key(letterKey(current.owner().name()));
  const std::string text = current.text();
  // The loop runs over a copy of the list because each setText runs handlers. While propagating_
  // is set, those handlers return at once and MyValidate stays silent.
  for (TextField* g : std::vector<TextField*>(fields)) {
    if (g != &current && letterKey(g->owner().name()) == key) g->setText(text);
  }
  propagating_ = false;
  // A place holding its right letter is done: nothing more is typed into it.
  for (TextField* g : fields) {
    if (g->editable() && !g->text().empty()) {
      // Taking over the normal colour first keeps the solved letter looking the same once the
      // field is no longer editable.
      g->colors.disabled = g->colors.normal;
      g->setEditable(false);
    }
  }
  // Fixed places hold their character from the start, so only the masked ones can keep a word
  // incomplete.
  const bool complete = std::none_of(fields.begin(), fields.end(),
                                     [](const TextField* g) { return emptyOrSpace(g->text()); });
  if (complete) {
    // This destroys the large fields, normally including `current`, so nothing after it may use
    // the field.
    completeWord();
  } else {
    focusNextEmpty(&current);
  }
}

void instantiateInputLevel2::completeWord() {
  // Played before the large fields are destroyed, because the source belongs to one of them.
  if (sound && effectsOn()) sound->playOneShot(levFinish, 1.0f);
  if (listofArrayFields.empty()) return;
  showWord(listofArrayFields.front());
  distroyOriginalFields();
  // The front of both lists must go before createOriginalFields, which takes the word and gap now
  // in front.
  listofArrayFields.erase(listofArrayFields.begin());
  if (!gaps_.empty()) {
    if (gaps_.front()) gaps_.front()->destroy();
    gaps_.erase(gaps_.begin());
  }
  if (!listofArrayFields.empty()) {
    createOriginalFields();
    return;
  }
  finished_ = true;
  onFinished.emit();
}

void instantiateInputLevel2::focusNextEmpty(const TextField* after) {
  if (fields.empty()) return;
  std::size_t start = 0;
  if (after) {
    const auto it = std::find(fields.begin(), fields.end(), after);
    if (it != fields.end()) start = static_cast<std::size_t>(it - fields.begin()) + 1;
  }
  // The search wraps and ends at the starting field: with three fields and `after` at index 1, it
  // tries 2, 0, 1.
  for (std::size_t k = 0; k < fields.size(); ++k) {
    TextField* f = fields[(start + k) % fields.size()];
    if (f->editable() && f->text().empty()) {
      f->select();
      return;
    }
  }
}

void instantiateInputLevel2::getHints() {
  for (TextField* f : fields) {
    if (!nameHasMask(*f) || !f->text().empty() || !f->editable()) continue;
    f->select();
    f->setText(utf8::encode(correctCharacter(f->owner().name())));
    // Leaving at once matters: setText runs updateOthers, which may complete the word and replace
    // `fields` while the loop is still over it.
    return;
  }
}

// --- Preparing the quote ---

ContentLevel2::ContentLevel2() {
  setQuote(kBuiltInWordQuote);
}

void ContentLevel2::setQuote(std::string_view text) {
  // maskWord hides only A to Z, so lower-case letters would never be masked without this
  // upper-casing.
  quote = utf8::encode(boardText(text));
}

void ContentLevel2::onCreate() {
  if (!instantiateInput) return;
  instantiateInputLevel2& board = *instantiateInput;
  const std::u32string text = utf8::decode(quote);
  const auto words = wordmode::quoteWords(text);
  std::vector<std::u32string> masked;
  std::vector<std::size_t> positions;
  std::u32string joined;  // the quote with single spaces, as the fields are numbered
  for (const auto& w : words) {
    // A space goes in only between real words. For pieces at 0 and 12 the joined size is already
    // 12, so none is added; a next word at 15 finds size 14 and gets one.
    if (!joined.empty() && joined.size() < w.position) joined.push_back(U' ');
    joined += w.text;
    masked.push_back(wordmode::maskWord(w.text, platform().random));
    positions.push_back(w.position);
  }
  std::u32string redacted;
  for (std::size_t i = 0; i < masked.size(); ++i) {
    // The same rule drawn from the positions, so `redacted` and `joined` match index for index.
    if (i > 0 && words[i].position > words[i - 1].position + words[i - 1].text.size()) {
      redacted.push_back(U' ');
    }
    redacted += masked[i];
  }
  board.quote = utf8::encode(joined);
  board.corText = joined;
  board.Redactedtext = redacted;
  std::u32string noSpace;
  for (char32_t c : joined) {
    if (c != U' ') noSpace.push_back(c);
  }
  board.quoteWithNoSpace = utf8::encode(noSpace);
  if (board.source) board.source->text = sourceString;
  // Run reads these words and corText, so both must be set before it is called.
  board.setMaskedWords(std::move(masked), std::move(positions));
  board.Run();
}

// --- Highlighting ---

void onSelectLevel2::onCreate() {
  if (auto* field = owner().getComponent<TextField>()) {
    field->onFocusGained.add(lifetime(), [this] { focusGained(); });
    field->onFocusLost.add(lifetime(), [this] { focusLost(); });
  }
}

instantiateInputLevel2* onSelectLevel2::findBoard() {
  if (!board) board = runtime().world().getComponentInChildren<instantiateInputLevel2>();
  return board;
}

void onSelectLevel2::focusGained() {
  instantiateInputLevel2* b = findBoard();
  if (!b) return;
  auto* self = owner().getComponent<TextField>();
  // The on-screen keyboard then types into the field that has focus.
  if (b->keyboard && self) b->keyboard->selected.reset(self);
  const std::string key(letterKey(owner().name()));
  // Every large field with an Image is repainted, so the result does not depend on an earlier
  // focusLost: the focused letter's fields get Selectimage, other masked ones defaultimage, the
  // rest no sprite.
  for (TextField* g : b->fields) {
    auto* img = g->owner().getComponent<Image>();
    if (!img) continue;
    if (letterKey(g->owner().name()) == key) {
      img->sprite = Selectimage;
    } else if (nameHasMask(*g)) {
      img->sprite = defaultimage;
    } else {
      img->sprite.clear();
    }
  }
}

void onSelectLevel2::focusLost() {
  instantiateInputLevel2* b = findBoard();
  if (!b) return;
  for (TextField* g : b->fields) {
    auto* img = g->owner().getComponent<Image>();
    if (!img || !nameHasMask(*g) || img->sprite == defaultimage) continue;
    img->sprite = defaultimage;
  }
}

}  // namespace lq::puzzle
