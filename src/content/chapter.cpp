/*
 * Turns a chapter's levels into parallel columns and answers lookups over loaded chapters by
 * scanning them in order.
 */
#include "content/chapter.h"

namespace lq::content {

LevelColumns columnsOf(const Chapter& chapter) {
  LevelColumns c;
  // Each level appends once to every column, which keeps index i on the same level throughout;
  // source has no column.
  for (const Level& l : chapter.levels) {
    c.quotes.push_back(l.quote);
    c.author.push_back(l.author);
    c.intro.push_back(l.intro);
    c.difficulty.push_back(l.difficulty);
    c.redactNum.push_back(l.redactNum);
    c.disableApparentKeys.push_back(l.disableApparentKeys);
    c.noOfFurtherKeysToDisable.push_back(l.noOfFurtherKeysToDisable);
    c.rewards.push_back(l.rewards);
  }
  return c;
}

const Chapter* Content::find(std::string_view theme) const {
  for (const Chapter& c : chapters) {
    if (c.theme == theme) return &c;
  }
  return nullptr;
}

std::size_t Content::levelCount() const {
  std::size_t n = 0;
  for (const Chapter& c : chapters) n += c.levels.size();
  return n;
}

}  // namespace lq::content
