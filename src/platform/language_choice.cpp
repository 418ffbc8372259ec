/*
 * Gathers language codes from the environment in order of preference and picks the first one that
 * names a known language, with the stored choice ahead of them all.
 */
#include "platform/language_choice.h"

namespace lq {

Language chooseLanguage(std::string_view stored, std::span<const std::string> system) {
  if (const auto chosen = languageFromCode(stored)) return *chosen;
  for (const std::string& code : system)
    if (const auto known = languageFromCode(code)) return *known;
  return Language::English;
}

std::vector<std::string> systemLanguagesFromEnvironment(
    const std::function<const char*(const char*)>& env) {
  std::vector<std::string> codes;
  if (const char* list = env("LANGUAGE")) {
    std::string_view rest = list;
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      // Without a colon the count is npos, which takes the whole remainder. Empty entries are
      // dropped: "es::en" gives es, then en.
      const std::string_view one = rest.substr(0, colon);
      if (!one.empty()) codes.emplace_back(one);
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = env(name);
    // A variable set to an empty string counts as unset, so the search goes on to the next name.
    if (value && *value) {
      codes.emplace_back(value);
      break;
    }
  }
  return codes;
}

}  // namespace lq
