/*
 * Turns the loaded chapters into lists of quotes and authors under a translated title.
 * collectionQuotes asks chapterTitle for the title, then translates it in the "chapter" context.
 */
#include "screens/collection_quotes.h"

#include <cctype>

#include "platform/tr.h"
#include "screens/chapter_info.h"

namespace lq::screens {

std::string chapterTitle(std::string_view key) {
  if (const ChapterInfo* info = chapterInfo(key)) return std::string(info->title);
  // A key without chapter info falls back to itself with a capital first letter; an empty key
  // stays empty.
  std::string title(key);
  if (!title.empty())
    title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
  return title;
}

std::vector<collections::ChapterQuotes> collectionQuotes(const content::Content& content) {
  std::vector<collections::ChapterQuotes> out;
  out.reserve(content.chapters.size());
  for (const content::Chapter& c : content.chapters) {
    collections::ChapterQuotes q{c.theme, trc("chapter", chapterTitle(c.theme)), {}, {}};
    q.quotes.reserve(c.levels.size());
    q.authors.reserve(c.levels.size());
    // Both lists grow together, so the same index gives a quote and its author.
    for (const content::Level& l : c.levels) {
      q.quotes.push_back(l.quote);
      q.authors.push_back(l.author);
    }
    out.push_back(std::move(q));
  }
  return out;
}

}  // namespace lq::screens
