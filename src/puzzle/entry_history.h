#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace lq::puzzle {

// One letter entry of the player: every field of a letter key went from `before` to
// `after` ("" is empty).
struct LetterEntry {
  std::string key;
  std::string before;
  std::string after;
  friend bool operator==(const LetterEntry&, const LetterEntry&) = default;
};

// What one undo takes back: a single entry, or every letter a clear emptied at once.
using EntryStep = std::vector<LetterEntry>;

// The steps made on one board, for undo and redo. A new step drops what could be redone,
// as editors do.
class EntryHistory {
 public:
  void record(LetterEntry e);
  // Several entries made together, taken back and made again as one.
  void recordStep(EntryStep step);
  // The step to take back, moved to the redo side.
  std::optional<EntryStep> undo();
  // The step to make again, moved back to the undo side.
  std::optional<EntryStep> redo();
  void clear();
  bool canUndo() const { return !done_.empty(); }
  bool canRedo() const { return !undone_.empty(); }

 private:
  std::vector<EntryStep> done_;
  std::vector<EntryStep> undone_;
};

}  // namespace lq::puzzle
