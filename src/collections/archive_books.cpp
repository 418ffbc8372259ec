/*
 * Counts the completed levels of each book's chapter from the stored progress, then sets the
 * book's button and "done/length" label from that count. checkJourney() reads the counts and not
 * the store, so onCreate() has to fill them first.
 */
#include "collections/archive_books.h"

#include <fmt/format.h>

#include "platform/platform.h"
#include "progress/chapters.h"
#include "progress/level_string.h"

namespace lq::collections {

void archiveBooks::onCreate() {
  counts.assign(books.size(), 0);
  for (std::size_t i = 0; i < books.size(); ++i) {
    const Chapter* c = findChapter(books[i].theme);
    if (!c) {
      platform().log.error(fmt::format("archive: \"{}\" is not a chapter", books[i].theme));
      continue;
    }
    // Places after the chapter's length are not looked at; missing ones count as '0'.
    counts[i] = countCompleted(readCompletion(platform().prefs, *c), c->length);
  }
  checkJourney();
}

void archiveBooks::checkJourney() {
  for (std::size_t i = 0; i < books.size(); ++i) {
    const Chapter* c = findChapter(books[i].theme);
    const int length = c ? c->length : 0;
    // An unknown chapter has count 0 and length 0, which would match; testing c keeps its button
    // off.
    const bool done = c && i < counts.size() && counts[i] == length;
    if (books[i].button) books[i].button->setInteractable(done);
    if (books[i].count) {
      books[i].count->text = fmt::format("{}/{}", i < counts.size() ? counts[i] : 0, length);
    }
  }
}

}  // namespace lq::collections
