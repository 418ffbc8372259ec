/*
 * Picks the embedded chapter files by language; a value outside the two cases gets the English
 * book.
 */
#include "backends/web/embedded_content.h"

namespace lq::web {

std::span<const content::ChapterText> embeddedChapters(Language language) {
  switch (language) {
    case Language::English:
      return embeddedChapters();
    case Language::Spanish:
      return embeddedSpanishChapters();
  }
  return embeddedChapters();
}

}  // namespace lq::web
