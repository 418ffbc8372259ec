#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs.h"

// Values as the tool reads them from the command line and prints them.
namespace lq::tool {

// The whole text must be the number; nullopt otherwise (or when out of range).
std::optional<std::int32_t> parseInt32(std::string_view text);
// Decimal or exponent forms, "inf" and "nan"; nullopt when not a number or outside what a
// 32-bit float holds.
std::optional<float> parseFloat32(std::string_view text);

// Ints in decimal, floats with 9 significant digits (enough to read back bit for bit),
// texts as they are.
std::string plainText(const PrefValue& value);
// As plainText, but texts quoted and escaped so one entry is always one line.
std::string listedText(const PrefValue& value);

}  // namespace lq::tool
