/*
 * Looks up King James verses in a map filled from one run of an external program. The first lookup
 * runs the program, parses its whole output and keeps either the verses or a failure message;
 * later lookups answer from that state. Parsing is all or nothing: one malformed line rejects the
 * dump.
 */
#include "scripture/kjv_text.h"

#include <charconv>

#include "scripture/books.h"
#include "scripture/program.h"

namespace lq::scripture {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::optional<int> digits(std::string_view s) {
  // from_chars would accept a minus sign, so the first character must be a digit.
  if (s.empty() || !isDigit(s[0])) return std::nullopt;
  int n = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (s.empty() || ec != std::errc{} || end != s.data() + s.size() || n <= 0) return std::nullopt;
  return n;
}

}  // namespace

// Packs the reference into one number, with ten bits each for chapter and verse. John 3:16 is book
// 42, so the key is 42 * 1048576 + 3 * 1024 + 16 = 44043280. A chapter or verse of 1024 or more
// would spill into its neighbour, which is why the parser refuses them.
std::uint32_t verseKey(const VerseRef& ref) {
  return static_cast<std::uint32_t>(ref.book) << 20 |
         static_cast<std::uint32_t>(ref.chapter) << 10 | static_cast<std::uint32_t>(ref.verse);
}

std::optional<VerseMap> parseKjvDump(std::string_view dump) {
  VerseMap verses;
  int book = -1;
  std::string_view lastAbbrev;
  while (!dump.empty()) {
    const std::size_t eol = dump.find('\n');
    std::string_view line = dump.substr(0, eol);
    dump = eol == std::string_view::npos ? std::string_view{} : dump.substr(eol + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    if (line.empty()) continue;

    // "1Cor13:12 For now ...": the abbreviation, chapter digits, ':', verse digits, a space.
    const std::size_t space = line.find(' ');
    const std::size_t colon = line.find(':');
    // Trailing spaces are already gone, so a reference without any text has no space left and
    // fails here.
    if (space == std::string_view::npos || colon == std::string_view::npos || colon > space) {
      return std::nullopt;
    }
    std::size_t chapterStart = colon;
    while (chapterStart > 0 && isDigit(line[chapterStart - 1])) --chapterStart;
    const std::string_view abbrev = line.substr(0, chapterStart);
    const auto chapter = digits(line.substr(chapterStart, colon - chapterStart));
    const auto verse = digits(line.substr(colon + 1, space - colon - 1));
    if (abbrev.empty() || !chapter || !verse || *chapter >= 1024 || *verse >= 1024) {
      return std::nullopt;
    }
    // A change of abbreviation starts the next book. The first line always counts as a change,
    // because an empty abbreviation was refused above.
    if (abbrev != lastAbbrev) {
      if (++book >= kBookCount) return std::nullopt;
      lastAbbrev = abbrev;
    }
    verses[verseKey({book, *chapter, *verse})] = std::string(line.substr(space + 1));
  }
  // Fewer than sixty-six books means the dump was cut short.
  if (book != kBookCount - 1) return std::nullopt;
  return verses;
}

VerseLookup KjvText::verse(const VerseRef& ref) {
  if (!loaded_) {
    // Set before the run, so a failure is remembered and the program is not started again for each
    // verse.
    loaded_ = true;
    // -f turns the page layout off: one verse a line, each after its reference.
    const ProgramRun run = runProgram({"bible", "-f", "Gen1:1-Rev22:21"}, std::chrono::seconds(60));
    std::optional<VerseMap> parsed;
    if (run.ok()) parsed = parseKjvDump(run.out);
    if (!run.started) {
      failure_ =
          "cannot run \"bible\" for the King James Version: install the Debian packages "
          "bible-kjv and bible-kjv-text (scripts/setup-deps)";
    } else if (!parsed) {
      failure_ = "\"bible\" did not print the King James Version as expected";
    } else {
      verses_ = std::move(*parsed);
    }
  }
  if (!failure_.empty()) return {VerseLookup::Status::Unavailable, failure_};
  const auto it = verses_.find(verseKey(ref));
  if (it == verses_.end()) return {VerseLookup::Status::NoSuchVerse, {}};
  return {VerseLookup::Status::Found, it->second};
}

}  // namespace lq::scripture
