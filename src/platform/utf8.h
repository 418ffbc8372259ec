#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lq::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes UTF-8 into code points. Malformed input never fails: every byte that does not
// start a well-formed sequence (stray continuation bytes, overlong forms, surrogates,
// values above U+10FFFF, truncated sequences, bytes C0, C1, F5..FF) becomes one U+FFFD
// and decoding goes on with the next byte. So a bad quote still shows, and its length in
// characters is bounded by its length in bytes.
std::u32string decode(std::string_view text);

// Decodes the code point that starts at byte `at` into `out`; returns its length in bytes.
// A byte that starts no well-formed sequence gives U+FFFD and a length of 1, as in decode.
std::size_t decodeAt(std::string_view text, std::size_t at, char32_t& out);

// True when the text is well-formed UTF-8.
bool isValid(std::string_view text);
// The byte offset of the first byte that starts no well-formed sequence, or nothing when
// the text is well-formed.
std::optional<std::size_t> firstMalformed(std::string_view text);

// Encodes one code point (invalid ones as U+FFFD).
void append(std::string& out, char32_t cp);
std::string encode(char32_t cp);
std::string encode(std::u32string_view cps);

// Number of code points after decoding.
std::size_t length(std::string_view text);

// Upper-cases where Unicode defines a single simple upper-case mapping for the code points
// the game shows (Latin, Latin-1, Latin Extended-A, Greek, Cyrillic); others stay as they are.
char32_t toUpper(char32_t cp);
std::string toUpper(std::string_view text);

}  // namespace lq::utf8
