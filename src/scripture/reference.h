#pragma once
#include <optional>
#include <string>
#include <string_view>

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

// "Book C:V" with a known book and positive numbers; anything else is nothing.
std::optional<VerseRef> parseVerseRef(std::string_view text);
// "Book C:V (Translation)".
std::optional<SourceRef> parseSourceRef(std::string_view text);

// "Psalm 23:1".
std::string citation(const VerseRef& ref);

}  // namespace lq::scripture
