#include "puzzle/entry_history.h"

#include <gtest/gtest.h>

namespace lq::puzzle {
namespace {

// Steps: 'e' records "x>y" style entries on key "*A", 'u' undo, 'r' redo; the answer is
// what each undo/redo gave back ('-' for nothing).
struct Case {
  const char* steps;
  const char* answers;
};

TEST(EntryHistory, UndoAndRedoSequences) {
  const std::vector<Case> cases =
      {
          {"u", "-"},           {"eu", "1"},      {"euu", "1-"},
          {"eeuu", "21"},       {"eeuur", "211"}, {"eeuurr", "2112"},
          {"eeuurrr", "2112-"}, {"eeueu", "23"},  // a new entry drops what could be redone
          {"eeuer", "2-"},
      };
  for (const Case& c : cases) {
    EntryHistory h;
    int made = 0;
    std::string answers;
    for (const char* s = c.steps; *s; ++s) {
      if (*s == 'e') {
        ++made;
        h.record({"*A", "", std::to_string(made)});
        continue;
      }
      const auto e = *s == 'u' ? h.undo() : h.redo();
      answers += e ? e->front().after : "-";
    }
    EXPECT_EQ(answers, c.answers) << c.steps;
  }
}

TEST(EntryHistory, AnEntryThatChangesNothingIsNotKept) {
  EntryHistory h;
  h.record({"*A", "B", "B"});
  EXPECT_FALSE(h.canUndo());
  h.recordStep({{"*A", "", ""}, {"*B", "C", "C"}});
  EXPECT_FALSE(h.canUndo());
}

TEST(EntryHistory, AStepOfSeveralEntriesIsTakenBackAndMadeAgainAsOne) {
  EntryHistory h;
  h.record({"*A", "", "X"});
  h.recordStep({{"*A", "X", ""}, {"*B", "B", "B"}, {"*C", "Y", ""}});
  const EntryStep cleared{{"*A", "X", ""}, {"*C", "Y", ""}};
  EXPECT_EQ(h.undo(), cleared);
  EXPECT_EQ(h.redo(), cleared);
  EXPECT_EQ(h.undo(), cleared);
  EXPECT_EQ(h.undo(), (EntryStep{{"*A", "", "X"}}));
  EXPECT_FALSE(h.canUndo());
}

}  // namespace
}  // namespace lq::puzzle
