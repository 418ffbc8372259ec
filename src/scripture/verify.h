#pragma once
#include <string>
#include <vector>

#include "content/chapter.h"
#include "scripture/translation.h"

namespace lq::scripture {

struct LevelFault {
  std::string column;  // "quotes", "author" or "source"
  std::string reason;
};

struct LevelVerdict {
  std::vector<LevelFault> faults;
  // Not empty when a text the level names could not be read at all; then nothing was
  // decided about the level.
  std::string unavailable;
};

// Compares a level with its source: `source` must be "Book C:V (Translation)" naming a
// translation of the library and a verse it has, `author` must cite the same verse, and
// `quotes` must be that whole verse word for word.
LevelVerdict verifyLevel(const content::Level& level, Library& library);

}  // namespace lq::scripture
