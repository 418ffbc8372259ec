/*
 * Finds entries of the constant chapter table, by id or by a linear search on the key.
 */
#include "progress/chapters.h"

#include <algorithm>

namespace lq {

const Chapter& chapter(ChapterId id) {
  // The id is the index, so kChapters must stay in ChapterId order.
  return kChapters[static_cast<std::size_t>(id)];
}

const Chapter* findChapter(std::string_view key) {
  const auto* it = std::find_if(kChapters.begin(), kChapters.end(),
                                [&](const Chapter& c) { return c.key == key; });
  return it == kChapters.end() ? nullptr : &*it;
}

}  // namespace lq
