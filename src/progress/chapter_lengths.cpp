/*
 * Two lookups that differ in the field they match: the list goes by a chapter's key, the
 * completion screen by its levelKey, so the two kinds of key are not interchangeable.
 */
#include "progress/chapter_lengths.h"

#include <algorithm>

namespace lq::progress {

const Chapter* chapterOfLevelKey(std::string_view levelKey) {
  const auto* it = std::find_if(kChapters.begin(), kChapters.end(),
                                [&](const Chapter& c) { return c.levelKey == levelKey; });
  return it == kChapters.end() ? nullptr : &*it;
}

int levelListLength(std::string_view theme) {
  const Chapter* c = findChapter(theme);
  return c ? c->length : 0;
}

int completionScreenLength(std::string_view levelKey) {
  const Chapter* c = chapterOfLevelKey(levelKey);
  return c ? c->length : 0;
}

}  // namespace lq::progress
