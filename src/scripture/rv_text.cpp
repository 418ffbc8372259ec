/*
 * Answers verse lookups from a map that holds one whole SWORD module. The first call to verse runs
 * diatheke over the full range and passes the output to parseReinaValeraDump, which strips each
 * line with reinaValeraText and files it under its verseKey. Later calls only search that map. If
 * the first run fails, its message stays in failure_ and is returned by each later call without
 * another run.
 */
#include "scripture/rv_text.h"

#include <charconv>

#include "scripture/books.h"
#include "scripture/program.h"
#include "scripture/web_text.h"

namespace lq::scripture {

namespace {

constexpr std::string_view kModule = "spaRV1909eb";

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The digits must fill the whole of s: "16" gives 16, while "", "0", "-3" and "16a" give nothing.
std::optional<int> number(std::string_view s) {
  int n = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (s.empty() || ec != std::errc{} || end != s.data() + s.size() || n <= 0) return std::nullopt;
  return n;
}

}  // namespace

// A tag leaves no space behind, so words stay apart only where the text between tags has one:
// "<w>En</w> <w>el</w>" gives "En el". A '>' outside a tag is kept as text.
std::string reinaValeraText(std::string_view marked) {
  std::string out;
  bool inTag = false;
  for (char c : marked) {
    if (c == '<') {
      inTag = true;
    } else if (c == '>' && inTag) {
      inTag = false;
    } else if (inTag) {
      continue;
    } else if (isSpace(c)) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::optional<VerseMap> parseReinaValeraDump(std::string_view dump) {
  VerseMap verses;
  int book = 0;
  std::string sword = swordBookName(book);
  std::uint32_t last = 0;
  bool any = false;
  while (!dump.empty()) {
    const std::size_t eol = dump.find('\n');
    const std::string_view line = dump.substr(0, eol);
    dump = eol == std::string_view::npos ? std::string_view{} : dump.substr(eol + 1);
    // "Psalms 23:1: text": the book, then "C:V:".
    const std::size_t colon = line.find(": ");
    // Searching back from the colon keeps spaces inside the book name: "I Samuel 3:4: text" splits
    // into "I Samuel" and "3:4".
    const std::size_t space = line.rfind(' ', colon);
    if (colon == std::string_view::npos || space == std::string_view::npos) {
      // The closing "(module)" line, or a verse that goes on over a line break.
      if (line != "(" + std::string(kModule) + ")" && any && !line.empty()) {
        // The joined text is cleaned again, which strips the new line's tags and keeps the added
        // space from doubling.
        std::string& text = verses[last];
        text = reinaValeraText(text + " " + std::string(line));
      }
      continue;
    }
    const std::string_view name = line.substr(0, space);
    const std::string_view numbers = line.substr(space + 1, colon - space - 1);
    const std::size_t mid = numbers.find(':');
    const auto chapter = number(numbers.substr(0, mid));
    const auto verse =
        mid == std::string_view::npos ? std::nullopt : number(numbers.substr(mid + 1));
    if (!chapter || !verse) return std::nullopt;
    if (name != sword) {
      // The books come in canonical order.
      if (book + 1 >= kBookCount || name != swordBookName(book + 1)) return std::nullopt;
      sword = swordBookName(++book);
    }
    last = verseKey({book, *chapter, *verse});
    verses[last] = reinaValeraText(line.substr(colon + 2));
    any = true;
  }
  // The book index moves one step at a time, so output that stops before the last book is refused,
  // and so is empty output.
  if (book != kBookCount - 1) return std::nullopt;
  return verses;
}

VerseLookup ReinaValeraText::verse(const VerseRef& ref) {
  if (!loaded_) {
    // Set before the run, so a failure is not tried again by the next lookup.
    loaded_ = true;
    const ProgramRun run = runProgram(
        {"diatheke", "-b", std::string(kModule), "-k", "Genesis 1:1-Revelation of John 22:21"},
        std::chrono::seconds(60));
    std::optional<VerseMap> parsed;
    if (run.ok() && run.out.find(std::string(kModule)) != std::string::npos) {
      parsed = parseReinaValeraDump(run.out);
    }
    // A program that did not start also leaves parsed empty, so this case is tested first to give
    // its own message.
    if (!run.started) {
      failure_ =
          "cannot run \"diatheke\" for the Reina-Valera 1909: install the Debian packages "
          "diatheke and sword-text-sparv (scripts/setup-deps)";
    } else if (!parsed) {
      failure_ =
          "diatheke did not print the Reina-Valera 1909 as expected: install sword-text-sparv";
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
