#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lq::puzzle {

// Every board field is named masked character, correct character, position number in the
// quote (code points, spaces counted): a hidden 'A' at 12 is "*A12", a shown comma at 5
// is ",,5". The first two characters are the letter key that links all hidden fields of
// one letter (an accented vowel's key is its base letter's, see letterKey).
std::string fieldName(char32_t masked, char32_t correct, std::size_t position);

// A hyphen mark is named after the character it displaced, with "-" appended.
std::string hyphenName(std::string_view displacedName);

// The letter key: the first two characters (code points) of a name, the whole name if it
// is shorter, with the correct character folded to the key it is typed with, so that a
// hidden Á ("*Á3") links with a hidden A ("*A7") under "*A".
std::string letterKey(std::string_view name);

// The correct character of a field: the second character of its name (U+FFFD if the
// name is too short).
char32_t correctCharacter(std::string_view name);

// The position number: the decimal digits from the third character on. Trailing marks
// ("12-") are ignored; no digits, or a number too large to be a position, is nothing.
std::optional<std::int64_t> positionNumber(std::string_view name);

}  // namespace lq::puzzle
