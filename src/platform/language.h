#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lq {

// The languages the game speaks. The code is what the store keeps under "language" and
// what names a language's catalogue (po/CODE.po) and book (assets/content/CODE/).
enum class Language : std::uint8_t { English, Spanish };

inline constexpr std::array kLanguages{Language::English, Language::Spanish};

std::string_view languageCode(Language language);

// "es", "es_ES.UTF-8", "es-MX", "ES" all name Spanish; anything unknown (empty, "C",
// "POSIX", "fr") is nullopt, and the caller falls back to the next choice.
std::optional<Language> languageFromCode(std::string_view code);

}  // namespace lq
