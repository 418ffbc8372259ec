/*
 * Loads one language's book and exchanges it with the book on show. The language picks the folder
 * and is stamped on each loaded chapter; the exchange then pairs chapters by position.
 */
#include "content/book.h"

#include <utility>

#include "content/content_pack.h"

namespace lq::content {

std::filesystem::path bookFolder(const std::filesystem::path& contentDir, Language language) {
  if (language == Language::English) return contentDir;
  return contentDir / std::string(languageCode(language));
}

void markLanguage(Content& book, Language language) {
  for (Chapter& c : book.chapters) c.language = language;
}

ContentLoad loadBook(const std::filesystem::path& contentDir, Language language,
                     std::string_view pack) {
  ContentLoad load = loadContentFolderWithPack(bookFolder(contentDir, language), pack);
  if (load.content) markLanguage(*load.content, language);
  return load;
}

namespace {
bool sameChapters(const Content& a, const Content& b) {
  if (a.chapters.size() != b.chapters.size()) return false;
  for (std::size_t i = 0; i < a.chapters.size(); ++i) {
    if (a.chapters[i].theme != b.chapters[i].theme) return false;
  }
  return true;
}
}  // namespace

bool exchangeBook(Content& shown, Content& book) {
  // The whole comparison runs before the first swap, so a mismatch in the last chapter still
  // leaves both books untouched.
  if (!sameChapters(shown, book)) return false;
  for (std::size_t i = 0; i < shown.chapters.size(); ++i) {
    // Swapping vectors moves no Level: a pointer to a single level follows it into the other book.
    std::swap(shown.chapters[i].levels, book.chapters[i].levels);
    std::swap(shown.chapters[i].language, book.chapters[i].language);
  }
  return true;
}

}  // namespace lq::content
