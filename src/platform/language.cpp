#include "platform/language.h"

#include <cctype>

namespace lq {

std::string_view languageCode(Language language) {
  switch (language) {
    case Language::English:
      return "en";
    case Language::Spanish:
      return "es";
  }
  return "en";
}

std::optional<Language> languageFromCode(std::string_view code) {
  // Only the primary subtag counts: the region, encoding and modifier that follow
  // "_", "-", "." or "@" do not change which catalogue is read.
  std::size_t end = 0;
  while (end < code.size() && std::isalpha(static_cast<unsigned char>(code[end])) != 0) ++end;
  if (end != 2) return std::nullopt;
  if (end < code.size() && code[end] != '_' && code[end] != '-' && code[end] != '.' &&
      code[end] != '@')
    return std::nullopt;
  const auto lower = [](char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  };
  const char a = lower(code[0]);
  const char b = lower(code[1]);
  for (const Language language : kLanguages) {
    const std::string_view known = languageCode(language);
    if (known[0] == a && known[1] == b) return language;
  }
  return std::nullopt;
}

}  // namespace lq
