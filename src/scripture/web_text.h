#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "scripture/translation.h"

namespace lq::scripture {

// The name the SWORD library prints for a book: "I Samuel", "Revelation of John".
std::string swordBookName(int book);

// The verse `ref` from diatheke's plain output: headings before the reference are skipped,
// the verse's lines are joined by single spaces, the closing "(module)" line is dropped.
// Nothing when the output holds no verse under exactly this reference; diatheke answers a
// reference past the end of a chapter with the next verse instead.
std::optional<std::string> parseDiathekeVerse(std::string_view output, const VerseRef& ref);

// The World English Bible of the sword-text-web package, one diatheke run per verse.
class WebText : public Translation {
 public:
  VerseLookup verse(const VerseRef& ref) override;
  bool losesSpaces() const override { return true; }

 private:
  std::string failure_;
};

}  // namespace lq::scripture
