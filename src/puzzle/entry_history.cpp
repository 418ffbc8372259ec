/*
 * Keeps two stacks of steps, done and undone; undo and redo each pop from one, push a copy on the
 * other and return the step, or nothing when their stack is empty.
 */
#include "puzzle/entry_history.h"

#include <algorithm>
#include <utility>

namespace lq::puzzle {

void EntryHistory::record(LetterEntry e) {
  recordStep({std::move(e)});
}

void EntryHistory::recordStep(EntryStep step) {
  // Entries that change nothing go first, so a step made only of them returns before it can wipe
  // the redo side.
  std::erase_if(step, [](const LetterEntry& e) { return e.before == e.after; });
  if (step.empty()) return;
  done_.push_back(std::move(step));
  undone_.clear();
}

std::optional<EntryStep> EntryHistory::undo() {
  if (done_.empty()) return std::nullopt;
  EntryStep s = std::move(done_.back());
  done_.pop_back();
  undone_.push_back(s);
  return s;
}

std::optional<EntryStep> EntryHistory::redo() {
  if (undone_.empty()) return std::nullopt;
  EntryStep s = std::move(undone_.back());
  undone_.pop_back();
  done_.push_back(s);
  return s;
}

void EntryHistory::clear() {
  done_.clear();
  undone_.clear();
}

}  // namespace lq::puzzle
