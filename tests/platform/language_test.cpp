/*
 * Pins how a locale string maps to a language: the part before the region, encoding or modifier
 * decides, and each code from languageCode must read back as its own language.
 */
#include "platform/language.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

TEST(LanguageTest, SystemAndStoredCodesNameTheirLanguage) {
  struct Case {
    std::string_view code;
    std::optional<Language> want;
  };
  // A matching prefix is not enough: "est" begins with "es" but no separator follows it, so it
  // gives nullopt, just as "es!" does.
  const Case cases[] = {
      {"en", Language::English},    {"es", Language::Spanish},
      {"ES", Language::Spanish},    {"es_ES.UTF-8", Language::Spanish},
      {"es-MX", Language::Spanish}, {"en_GB@euro", Language::English},
      {"", std::nullopt},           {"C", std::nullopt},
      {"POSIX", std::nullopt},      {"C.UTF-8", std::nullopt},
      {"fr_FR", std::nullopt},      {"est", std::nullopt},
      {"es!", std::nullopt},        {"e\xC3\xB1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(languageFromCode(c.code), c.want) << c.code;
}

TEST(LanguageTest, EveryLanguageReadsBackFromItsCode) {
  for (const Language language : kLanguages)
    EXPECT_EQ(languageFromCode(languageCode(language)), language);
}

}  // namespace
}  // namespace lq
