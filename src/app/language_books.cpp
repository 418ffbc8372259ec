#include "app/language_books.h"

#include <string>
#include <utility>

#include "content/book.h"

namespace lq::app {

LanguageBooks::LanguageBooks(content::Content english) {
  content::markLanguage(english, Language::English);
  shown_ = english;
  books_.emplace(Language::English, std::move(english));
}

void LanguageBooks::add(Language language, content::Content book) {
  content::markLanguage(book, language);
  books_.insert_or_assign(language, std::move(book));
}

bool LanguageBooks::switchTo(Language language, progress::LanguagePrefs& progress, Runtime* rt) {
  const auto it = books_.find(language);
  if (it == books_.end() || !content::switchBook(shown_, it->second)) return false;
  language_ = language;
  progress.setLanguage(language);
  if (rt && !rt->currentScreen().empty()) rt->loadScreen(std::string(rt->currentScreen()));
  return true;
}

}  // namespace lq::app
