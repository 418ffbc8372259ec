#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/language.h"

// The references a level carries: its `author` line cites a verse ("Psalm 23:1"), its
// `source` line adds the translation ("Psalm 23:1 (King James Version)").
namespace lq::scripture {

struct VerseRef {
  int book = 0;  // 0-based, see bookIndex
  int chapter = 0;
  int verse = 0;

  friend bool operator==(const VerseRef&, const VerseRef&) = default;
};

struct SourceRef {
  VerseRef verse;
  std::string translation;  // "King James Version"

  friend bool operator==(const SourceRef&, const SourceRef&) = default;
};

// "Book C:V" with a known book and positive numbers; anything else is nothing. The book is
// named as the language's book cites it (citedBookName): "Psalm 23:1", "Salmos 23:1".
std::optional<VerseRef> parseVerseRef(std::string_view text, Language language = Language::English);
// "Book C:V (Translation)".
std::optional<SourceRef> parseSourceRef(std::string_view text,
                                        Language language = Language::English);

// A source line's two parts, "Book C:V" and "Translation", before the reference is read
// (the translation says in which language's names it is written).
struct SourceParts {
  std::string_view reference;
  std::string_view translation;
};
std::optional<SourceParts> splitSource(std::string_view text);

// "Psalm 23:1"; "Salmos 23:1" in Spanish.
std::string citation(const VerseRef& ref, Language language = Language::English);

}  // namespace lq::scripture
