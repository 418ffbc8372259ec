/*
 * Plays the entry rules over a flat list of fields kept in layout order. A press writes the
 * selected field, copies the letter to the fields that share its key, checks the board and queues
 * a focus move. Queued moves take effect only at the end of the public call, so the selection
 * holds still while a write is handled.
 */
#include "puzzle/entry_model.h"

#include <string_view>
#include <unordered_map>

#include "platform/utf8.h"
#include "puzzle/field_name.h"
#include "puzzle/focus_search.h"
#include "puzzle/solve_check.h"

namespace lq::puzzle {

EntryModel::EntryModel(const Redaction& redaction, const BoardLayout& layout,
                       const staticData& record)
    : redacted_(redaction.Redactedtext),
      hiddenText_(redaction.hiddenText),
      record_(record),
      keys_(keyLetters(record.language)) {
  fields_.reserve(layout.fieldCount);
  for (const PlacedItem& item : layout.items) {
    // Clue fields and hyphen marks share a position with a real field, so taking them in would
    // give that character two entries.
    if (item.kind != PlacedKind::ShownField && item.kind != PlacedKind::HiddenField) continue;
    ModelField f;
    const char32_t correct = redaction.corText[item.position];
    f.name = fieldName(redaction.Redactedtext[item.position], correct, item.position);
    f.key = std::string(letterKey(f.name));
    f.position = static_cast<std::int64_t>(item.position);
    if (item.kind == PlacedKind::HiddenField) {
      f.editability = Editability::Editable;
    } else {
      f.text = utf8::encode(correct);
    }
    fields_.push_back(std::move(f));
  }
  applyKeyRestrictions(redacted_, hiddenText_, apparentText_, record_, keys_);
}

void EntryModel::select(std::size_t boardIndex) {
  if (boardIndex < fields_.size()) selected_ = boardIndex;
}

bool EntryModel::usableSelection() const {
  return selected_ && fields_[*selected_].editability == Editability::Editable;
}

void EntryModel::put(char32_t letter) {
  if (!keys_.isEnabled(letter) || !usableSelection()) return;
  setText(*selected_, utf8::encode(letter), true);
  applyPendingFocus();
}

void EntryModel::erase() {
  if (!usableSelection()) return;
  const std::size_t at = *selected_;
  setText(at, "", true);
  // Queued after the forward move that setText may have queued, so this one wins; with no filled
  // editable field left, the forward move stands.
  selectPrevField(fields_[at].position);
  applyPendingFocus();
}

void EntryModel::resetPuzzle() {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (fields_[i].editability == Editability::Editable) setText(i, "", true);
  }
  keys_.enableAllkey();
  // Restrictions are laid over a fully enabled keyboard, so enabling comes first.
  applyKeyRestrictions(redacted_, hiddenText_, apparentText_, record_, keys_);
  applyPendingFocus();
}

void EntryModel::setText(std::size_t i, const std::string& text, bool runHandlers) {
  // Text already in place stops here, with no cue, no board check and no focus move.
  if (fields_[i].text == text) return;
  // Validation upper-cases each character and sounds the letter cue; one character fits.
  std::string validated;
  for (char32_t c : utf8::decode(text)) {
    ++letterCues_;
    if (validated.empty()) validated = utf8::encode(utf8::toUpper(c));
  }
  fields_[i].text = validated;
  if (!runHandlers) return;
  updateOthers(i);
  selectNextField(fields_[i].position);
}

void EntryModel::updateOthers(std::size_t current) {
  const std::string key = fields_[current].key;
  // A copy, since the loop below can rewrite the current field's own text while the other fields
  // still need the typed letter.
  const std::string currentText = fields_[current].text;
  bool solved = true;
  for (std::size_t g = 0; g < fields_.size(); ++g) {
    if (fields_[g].key == key) {
      // Handlers stay off here; with them on, each copy would start another pass over the board. A
      // field is checked right after its own copy, so one pass is enough.
      setText(g, shownLetter(correctCharacter(fields_[g].name), currentText), false);
    }
    if (!passesCheck(fields_[g].name, fields_[g].text, currentText, key)) solved = false;
  }
  if (solved) ++solves_;
}

void EntryModel::selectNextField(std::int64_t ind) {
  // The search starts at a position used as an index. With four fields for "AB CD", filling C
  // (index 2, position 3) starts at D, and filling D (position 4) wraps to A.
  const auto found = searchForward(fields_.size(), ind, [&](std::size_t i) {
    return fields_[i].editability == Editability::Editable && fields_[i].text.empty();
  });
  if (found) pendingFocus_.push_back(*found);
}

void EntryModel::selectPrevField(std::int64_t ind) {
  const auto found = searchBackward(fields_.size(), ind, [&](std::size_t i) {
    return fields_[i].editability == Editability::Editable && utf8::length(fields_[i].text) == 1;
  });
  if (found) pendingFocus_.push_back(*found);
}

void EntryModel::applyPendingFocus() {
  for (std::size_t i : pendingFocus_) selected_ = i;
  pendingFocus_.clear();
}

bool EntryModel::allCorrect() const {
  for (const ModelField& f : fields_) {
    // Compares exact characters, accents included, unlike linkedFieldsAgree, which folds them.
    if (f.text != utf8::encode(correctCharacter(f.name))) return false;
  }
  return true;
}

bool EntryModel::linkedFieldsAgree() const {
  // Linked places agree on the letter: an Á and an A both show the key A.
  std::unordered_map<std::string_view, std::string> textOfKey;
  for (const ModelField& f : fields_) {
    // The first field of a key sets the text that later ones must match. The map's keys are views
    // into fields_, which stays unchanged here.
    const auto [it, fresh] = textOfKey.try_emplace(f.key, keyText(f.text));
    if (!fresh && it->second != keyText(f.text)) return false;
  }
  return true;
}

}  // namespace lq::puzzle
