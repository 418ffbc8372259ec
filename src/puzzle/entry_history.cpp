#include "puzzle/entry_history.h"

#include <utility>

namespace lq::puzzle {

void EntryHistory::record(LetterEntry e) {
  if (e.before == e.after) return;
  done_.push_back(std::move(e));
  undone_.clear();
}

std::optional<LetterEntry> EntryHistory::undo() {
  if (done_.empty()) return std::nullopt;
  LetterEntry e = std::move(done_.back());
  done_.pop_back();
  undone_.push_back(e);
  return e;
}

std::optional<LetterEntry> EntryHistory::redo() {
  if (undone_.empty()) return std::nullopt;
  LetterEntry e = std::move(undone_.back());
  undone_.pop_back();
  done_.push_back(e);
  return e;
}

void EntryHistory::clear() {
  done_.clear();
  undone_.clear();
}

}  // namespace lq::puzzle
