#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/board_layout.h"
#include "puzzle/key_restrictions.h"
#include "puzzle/level_record.h"
#include "puzzle/redaction.h"

namespace lq::puzzle {

enum class Editability { Shown, Editable };

struct ModelField {
  std::string name;
  std::string key;  // letter key: the first two characters of the name, folded
  std::string text;
  Editability editability = Editability::Shown;
  std::int64_t position = 0;
};

// The board's entry rules over plain fields, without a screen: the typed letter is copied
// into every field of its letter key, the whole board is checked after each change, and
// focus moves to the next empty field (or back to the previous filled one after an
// erase). Focus changes are applied when the press has finished, as on the screen.
class EntryModel {
 public:
  EntryModel(const Redaction& redaction, const BoardLayout& layout, const staticData& record);

  const std::vector<ModelField>& fields() const { return fields_; }
  const KeyStates& keys() const { return keys_; }
  std::optional<std::size_t> selected() const { return selected_; }

  // The player taps a field.
  void select(std::size_t boardIndex);
  // A letter key (ignored while its key is disabled or no editable field is selected).
  void put(char32_t letter);
  // Backspace: empties the selected field, then moves focus back.
  void erase();
  // Empties every editable field and applies the key restrictions again.
  void resetPuzzle();

  int solveCount() const { return solves_; }
  int letterCues() const { return letterCues_; }
  // Every field shows its correct character.
  bool allCorrect() const;
  // Every field agrees with every other field of its letter key (folded to key letters).
  bool linkedFieldsAgree() const;

 private:
  void setText(std::size_t i, const std::string& text, bool runHandlers);
  void updateOthers(std::size_t current);
  void selectNextField(std::int64_t ind);
  void selectPrevField(std::int64_t ind);
  void applyPendingFocus();
  bool usableSelection() const;

  std::vector<ModelField> fields_;
  std::u32string redacted_;
  LetterSet hiddenText_;
  LetterSet apparentText_;
  staticData record_;
  KeyStates keys_;
  std::optional<std::size_t> selected_;
  std::vector<std::size_t> pendingFocus_;
  int solves_ = 0;
  int letterCues_ = 0;
};

}  // namespace lq::puzzle
