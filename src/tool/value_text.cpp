/*
 * Reads numbers strictly from text and prints stored values, either plain or in a quoted form that
 * stays on one line.
 */
#include "tool/value_text.h"

#include <fmt/format.h>
#include <charconv>

namespace lq::tool {

std::optional<std::int32_t> parseInt32(std::string_view text) {
  std::int32_t v = 0;
  const char* end = text.data() + text.size();
  // ptr stops at the first character not used, so "12x" is refused by the ptr test and 2147483648
  // by ec. from_chars skips no spaces and takes no plus sign, so " 5" and "+5" fail too.
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}

std::optional<float> parseFloat32(std::string_view text) {
  float v = 0.0f;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v, std::chars_format::general);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}

std::string plainText(const PrefValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return fmt::format("{}", *i);
  if (const auto* f = std::get_if<float>(&value)) return fmt::format("{:.9g}", *f);
  return std::get<std::string>(value);
}

std::string listedText(const PrefValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  if (text == nullptr) return plainText(value);
  std::string out = "\"";
  // Unsigned, because UTF-8 bytes from 0x80 up would be negative in a signed char and be escaped
  // as control characters below.
  for (unsigned char c : *text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (c < 0x20 || c == 0x7f) {
          out += fmt::format("\\u{:04x}", c);
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
  return out;
}

}  // namespace lq::tool
