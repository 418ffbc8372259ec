#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Rules for the texts of a level. They work on decoded code points, so a malformed UTF-8
// sequence arrives here as U+FFFD and is reported like any other bad character.
namespace lq::content {

// A quote must fit the phone board and be worth playing; a word must fit one row of the
// word-reveal board, which holds twelve characters.
inline constexpr std::size_t kQuoteMinChars = 20;
inline constexpr std::size_t kQuoteMaxChars = 140;
inline constexpr std::size_t kWordMaxChars = 12;
inline constexpr std::size_t kAuthorMaxChars = 40;
inline constexpr std::size_t kIntroMaxChars = 100;
inline constexpr std::size_t kSourceMaxChars = 120;

// Every reason about malformed text starts with this, so a caller can tell whether a damaged
// byte of the file was already reported at its level.
inline constexpr std::string_view kMalformedUtf8 = "malformed UTF-8";

// Characters the game cannot show properly: malformed UTF-8, control characters and line
// breaks, combining marks (content must be NFC, with precomposed letters), characters that
// NFC would replace, and anything outside the set the game draws (Latin, Greek, Cyrillic and
// a few typographic marks). Within that set every character is already NFC, so text that
// passes is NFC. One reason per kind, naming its first occurrence.
std::vector<std::string> characterProblems(std::u32string_view text);

// A one-line text: not empty, no space at either end, single spaces only, at most maxChars.
std::vector<std::string> lineProblems(std::u32string_view text, std::size_t maxChars);

// lineProblems for a quote, plus its length bounds, its word lengths (a word is what lies
// between two single spaces, punctuation included) and at least one letter A-Z to hide.
std::vector<std::string> quoteProblems(std::u32string_view quote);

// Number of different letters A-Z in the quote after upper-casing: the most a level can hide.
int distinctLetters(std::u32string_view quote);

}  // namespace lq::content
