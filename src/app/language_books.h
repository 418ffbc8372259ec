#pragma once
#include <map>
#include <optional>

#include "content/chapter.h"
#include "platform/language.h"
#include "platform/runtime.h"
#include "progress/language_prefs.h"

namespace lq::app {

// The books of the languages the game has, and the one its screens read. A switch puts the
// other book into the screens' one in place, points the progress view at that language and
// opens the current screen again, so it shows the other book at once; each language's
// progress and kept boards stay its own, under its keys, for when the player comes back.
class LanguageBooks {
 public:
  // The English book is the one shown first.
  explicit LanguageBooks(content::Content english);
  LanguageBooks(const LanguageBooks&) = delete;
  LanguageBooks& operator=(const LanguageBooks&) = delete;

  // Another language's book (its chapters are marked as that language's). One added for
  // the language shown is shown from the next switch to it.
  void add(Language language, content::Content book);
  bool has(Language language) const { return books_.count(language) > 0; }

  // The book the screens read: give this one to the game session.
  const content::Content& shown() const { return shown_; }
  Language language() const { return language_; }

  // Shows `language`'s book with its progress; `rt` (when given) opens its current screen
  // again. False, with nothing changed, for a language without a book or with a book of
  // other chapters.
  bool switchTo(Language language, progress::LanguagePrefs& progress, Runtime* rt = nullptr);

 private:
  // Each book is held once: the shown one in shown_, whose language's place here is empty
  // (unless another book was added for it); a switch exchanges the two in place.
  std::map<Language, std::optional<content::Content>> books_;
  content::Content shown_;
  Language language_ = Language::English;
};

}  // namespace lq::app
