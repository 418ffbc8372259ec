#pragma once
#include <string>

namespace lq::puzzle {

// Where a quote outside the chapters (its level record's theme no chapter key, such as the
// daily quote) keeps its unsolved board: a `Runtime::shared` object its launch fills. A
// chapter's quote keeps its board under its chapter's key, and only such a quote's solve
// marks a chapter level.
struct outsideBoard {
  std::string boardKey;  // empty: no board is kept
};

}  // namespace lq::puzzle
