#pragma once
#include <functional>
#include <optional>

#include "app/language_books.h"
#include "content/chapter.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/signal.h"
#include "progress/language_prefs.h"

namespace lq::app {

// The book and progress of the language the game speaks, the same on every build. It
// starts in the catalogue's current language and follows each change at once: the screens
// read the other book, `progress` the other language's keys, and the screen in view opens
// again, so the options screen's choice needs no restart. Another language's book is read
// the first time it is spoken, so a start in English does not pay for it.
class SpokenBook {
 public:
  // A language's book, or nullopt when it cannot be read (`read` says why in the log).
  using ReadBook = std::function<std::optional<content::Content>(Language)>;

  SpokenBook(content::Content english, progress::LanguagePrefs& progress, ReadBook read, Log& log);
  SpokenBook(const SpokenBook&) = delete;
  SpokenBook& operator=(const SpokenBook&) = delete;

  // The book the screens read: give this one to the game session.
  const content::Content& shown() const { return books_.shown(); }
  Language language() const { return books_.language(); }

  // From now on a change of language reopens `rt`'s screen in the other book.
  void follow(Runtime& rt);

 private:
  // Shows `language`'s book, reading it first if need be; a book that cannot be read
  // leaves the one shown (and its progress) as they were.
  void speak(Language language, Runtime* rt);

  progress::LanguagePrefs& progress_;
  LanguageBooks books_;
  ReadBook read_;
  Log& log_;
  Lifetime lifetime_;
};

}  // namespace lq::app
