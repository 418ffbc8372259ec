/*
 * Connects the stored language code with the running translation: the choice is read from
 * preferences, resolved against the system's languages and made current.
 */
#include "progress/language_setting.h"

#include "platform/language_choice.h"
#include "platform/tr.h"
#include "progress/pref_keys.h"

namespace lq::progress {

std::optional<Language> storedLanguageChoice(const Prefs& prefs) {
  return languageFromCode(prefs.getText(keys::kLanguage, ""));
}

Language applyLanguageSetting(const Prefs& prefs) {
  const Language language =
      chooseLanguage(prefs.getText(keys::kLanguage, ""), i18n::systemLanguages());
  i18n::setLanguage(language);
  return language;
}

Language chooseLanguageSetting(Prefs& prefs, std::optional<Language> choice) {
  // Stored before applying, because applyLanguageSetting reads the choice back from prefs.
  prefs.setText(keys::kLanguage, choice ? languageCode(*choice) : std::string_view{});
  return applyLanguageSetting(prefs);
}

}  // namespace lq::progress
