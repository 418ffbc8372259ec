/*
 * Turns written references such as "John 3:16 (KJV)" into book, chapter, verse and translation,
 * and writes them back. The source is first split at the bracket, then the part before it is
 * parsed as a verse reference. Anything malformed gives nothing, but whether the chapter and verse
 * exist is not checked here.
 */
#include "scripture/reference.h"

#include <charconv>

#include "scripture/books.h"

namespace lq::scripture {

namespace {

// A positive decimal number without sign or leading zero, small enough for any verse.
std::optional<int> number(std::string_view s) {
  // Three digits allow at most 999, which also fits the ten bits a verse key has for it.
  if (s.empty() || s.size() > 3 || s[0] < '1' || s[0] > '9') return std::nullopt;
  int n = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return n;
}

}  // namespace

std::optional<VerseRef> parseVerseRef(std::string_view text, Language language) {
  // The last space is the divider, because book names may hold spaces: "1 Samuel 3:4" gives "1
  // Samuel" and "3:4".
  const std::size_t space = text.rfind(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const auto book = bookIndex(text.substr(0, space), language);
  const std::string_view numbers = text.substr(space + 1);
  const std::size_t colon = numbers.find(':');
  if (!book || colon == std::string_view::npos) return std::nullopt;
  const auto chapter = number(numbers.substr(0, colon));
  const auto verse = number(numbers.substr(colon + 1));
  if (!chapter || !verse) return std::nullopt;
  return VerseRef{*book, *chapter, *verse};
}

std::optional<SourceParts> splitSource(std::string_view text) {
  const std::size_t open = text.find(" (");
  if (open == std::string_view::npos || !text.ends_with(')')) return std::nullopt;
  // Drops the " (" and the final ")": in "John 3:16 (KJV)" the bracket opens at 9 of 15
  // characters, leaving 15 - 9 - 3 = 3 for "KJV".
  const std::string_view translation = text.substr(open + 2, text.size() - open - 3);
  if (translation.empty()) return std::nullopt;
  return SourceParts{text.substr(0, open), translation};
}

std::optional<SourceRef> parseSourceRef(std::string_view text, Language language) {
  const auto parts = splitSource(text);
  if (!parts) return std::nullopt;
  const auto verse = parseVerseRef(parts->reference, language);
  if (!verse) return std::nullopt;
  return SourceRef{*verse, std::string(parts->translation)};
}

// The result parses back to the same reference in the same language, as "Psalm" is accepted too.
std::string citation(const VerseRef& ref, Language language) {
  return std::string(citedBookName(ref.book, language)) + " " + std::to_string(ref.chapter) + ":" +
         std::to_string(ref.verse);
}

}  // namespace lq::scripture
