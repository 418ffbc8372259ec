#pragma once
#include <optional>

#include "platform/language.h"
#include "platform/prefs.h"

namespace lq::progress {

// The player's language choice under "language": a code, or empty to follow the system.
std::optional<Language> storedLanguageChoice(const Prefs& prefs);

// Speaks the stored choice, else the system's language, else English; a change tells
// every screen through i18n::languageChanged().
Language applyLanguageSetting(const Prefs& prefs);

// Stores the choice (nullopt: follow the system) and speaks it at once.
Language chooseLanguageSetting(Prefs& prefs, std::optional<Language> choice);

}  // namespace lq::progress
