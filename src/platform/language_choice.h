#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/language.h"

namespace lq {

// The language to speak: the stored choice when it names one, else the first system
// language the game knows, else English.
Language chooseLanguage(std::string_view stored, std::span<const std::string> system);

// The desktop's languages, best first, as gettext reads them: the LANGUAGE list, then
// the first of LC_ALL, LC_MESSAGES and LANG that is set. `env` returns nullptr for unset.
std::vector<std::string> systemLanguagesFromEnvironment(
    const std::function<const char*(const char*)>& env);

}  // namespace lq
