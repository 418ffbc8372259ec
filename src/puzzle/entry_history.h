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

// The entries made on one board, for undo and redo. A new entry drops what could be
// redone, as editors do.
class EntryHistory {
 public:
  void record(LetterEntry e);
  // The entry to take back, moved to the redo side.
  std::optional<LetterEntry> undo();
  // The entry to make again, moved back to the undo side.
  std::optional<LetterEntry> redo();
  void clear();
  bool canUndo() const { return !done_.empty(); }
  bool canRedo() const { return !undone_.empty(); }

 private:
  std::vector<LetterEntry> done_;
  std::vector<LetterEntry> undone_;
};

}  // namespace lq::puzzle
