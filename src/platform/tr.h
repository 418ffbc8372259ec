#pragma once
#include <fmt/format.h>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/catalog.h"
#include "platform/language.h"
#include "platform/signal.h"

// The player's texts in the current language. Every text the player reads is written in
// the code as its English source and passed through one of these, which is also how
// scripts/update-pot finds them (xgettext keywords tr, trc:1c,2, trn:1,2, trnc:1c,2,3, trf,
// trnf:1,2, N_, NC_:1c,2). The current language is the process's: one game runs per process.
namespace lq {

std::string tr(std::string_view msgid);
// For an English text that needs two translations: the context tells them apart.
std::string trc(std::string_view context, std::string_view msgid);
// The form for `n` (still with its placeholder: fmt::format(fmt::runtime(...), n)).
std::string trn(std::string_view singular, std::string_view plural, std::uint64_t n);
std::string trnc(std::string_view context, std::string_view singular, std::string_view plural,
                 std::uint64_t n);

// A text with placeholders ("Step {} of {}"), translated, then filled. A translation
// whose placeholders do not fit the arguments shows the English text rather than failing.
template <class... Args>
std::string trf(std::string_view msgid, const Args&... args) {
  try {
    return fmt::format(fmt::runtime(tr(msgid)), args...);
  } catch (const fmt::format_error&) {
    return fmt::format(fmt::runtime(msgid), args...);
  }
}
// The plural form for `n`, filled with n and then `args`.
template <class... Args>
std::string trnf(std::string_view singular, std::string_view plural, std::uint64_t n,
                 const Args&... args) {
  try {
    return fmt::format(fmt::runtime(trn(singular, plural, n)), n, args...);
  } catch (const fmt::format_error&) {
    return fmt::format(fmt::runtime(n == 1 ? singular : plural), n, args...);
  }
}

// Marks a text for the catalogue where it is stored untranslated (a table of rows) and
// passed through tr() when shown.
constexpr const char* N_(const char* msgid) {
  return msgid;
}
// The same for a text shown through trc(context, ...).
constexpr const char* NC_(const char* /*context*/, const char* msgid) {
  return msgid;
}

namespace i18n {

Language currentLanguage();
// Switches the catalogue; when the language changes, `languageChanged()` tells everyone
// that shows texts, so they read them again.
void setLanguage(Language language);
Signal<Language>& languageChanged();
// Counts the changes of language, for those that look rather than listen (the runtime
// rebuilds the screen in view when it moves).
std::uint32_t languageGeneration();

// The languages the system asks for, best first (codes such as "es_ES.UTF-8" or "es-MX"),
// as the desktop's environment or the browser says; empty where neither does.
void setSystemLanguages(std::vector<std::string> codes);
const std::vector<std::string>& systemLanguages();

// The compiled catalogue each build carries (empty for English, whose texts are the
// sources).
std::span<const unsigned char> embeddedCatalog(Language language);

// Tests put their own catalogue in place of the current language's (a lengthened
// pseudo-language); nullptr goes back to the language's own.
void useCatalogForTesting(const Catalog* catalog);

}  // namespace i18n
}  // namespace lq
