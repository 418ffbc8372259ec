#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "scripture/translation.h"

namespace lq::scripture {

using VerseMap = std::unordered_map<std::uint32_t, std::string>;

std::uint32_t verseKey(const VerseRef& ref);

// Reads the `bible` program's unformatted dump, one verse a line: "Psa23:1 The LORD is my
// shepherd; I shall not want." The books come in canonical order under the program's own
// abbreviations, so a book is known by its place, not by how it is abbreviated. Nothing
// when the dump is not sixty-six books of such lines.
std::optional<VerseMap> parseKjvDump(std::string_view dump);

// The King James Version as the `bible` program prints it, read in one run.
class KjvText : public Translation {
 public:
  VerseLookup verse(const VerseRef& ref) override;

 private:
  bool loaded_ = false;
  std::string failure_;
  VerseMap verses_;
};

}  // namespace lq::scripture
