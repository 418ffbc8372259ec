#include "app/language_books.h"

#include <string>
#include <utility>

#include "content/book.h"

namespace lq::app {

LanguageBooks::LanguageBooks(content::Content english) : shown_(std::move(english)) {
  content::markLanguage(shown_, Language::English);
  books_.emplace(Language::English, std::nullopt);
}

void LanguageBooks::add(Language language, content::Content book) {
  content::markLanguage(book, language);
  books_.insert_or_assign(language, std::move(book));
}

bool LanguageBooks::switchTo(Language language, progress::LanguagePrefs& progress, Runtime* rt) {
  const auto it = books_.find(language);
  if (it == books_.end()) return false;
  std::optional<content::Content>& next = it->second;
  if (next) {
    if (!content::exchangeBook(shown_, *next)) return false;
    // `next` now holds the book that was shown: it waits in its own language's place, unless
    // another book was added there meanwhile.
    std::optional<content::Content> before = std::move(next);
    next.reset();
    if (language != language_) {
      std::optional<content::Content>& place = books_[language_];
      if (!place) place = std::move(before);
    }
  } else if (language != language_) {
    return false;  // a place is empty only while its book is shown
  }
  language_ = language;
  progress.setLanguage(language);
  if (rt && !rt->currentScreen().empty()) rt->loadScreen(std::string(rt->currentScreen()));
  return true;
}

}  // namespace lq::app
