/*
 * Fetches a single verse with each diatheke run and picks it out of the plain output.
 * WebText::verse builds the reference with swordBookName, checks that the run worked and that the
 * module answered, then leaves the text to parseDiathekeVerse. Failures of the program or module
 * are kept in failure_ and end later lookups at once; a missing verse is not kept.
 */
#include "scripture/web_text.h"

#include "scripture/books.h"
#include "scripture/program.h"

namespace lq::scripture {

namespace {

constexpr std::string_view kModule = "engWEB2015eb";

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

// A leading digit from 1 to 3 becomes that many letters I: "1 Samuel" gives "I Samuel" and "3
// John" gives "III John". Other names pass unchanged, apart from Revelation.
std::string swordBookName(int book) {
  std::string name(bookName(book));
  if (name == "Revelation") return "Revelation of John";
  if (name.size() > 2 && name[1] == ' ' && name[0] >= '1' && name[0] <= '3') {
    return std::string(static_cast<std::size_t>(name[0] - '0'), 'I') + name.substr(1);
  }
  return name;
}

std::optional<std::string> parseDiathekeVerse(std::string_view output, const VerseRef& ref) {
  // The closing colon is part of the key, so that verse 1 does not match verse 16: "John 3:1:" is
  // no prefix of "John 3:16:".
  const std::string key = swordBookName(ref.book) + " " + std::to_string(ref.chapter) + ":" +
                          std::to_string(ref.verse) + ":";
  std::string text;
  bool inVerse = false;
  while (!output.empty()) {
    const std::size_t eol = output.find('\n');
    const std::string_view line = trim(output.substr(0, eol));
    output = eol == std::string_view::npos ? std::string_view{} : output.substr(eol + 1);
    if (!inVerse) {
      if (line.starts_with(key)) {
        inVerse = true;
        text = std::string(trim(line.substr(key.size())));
      }
      continue;
    }
    if (line == "(" + std::string(kModule) + ")") break;
    if (line.empty()) continue;
    if (!text.empty()) text += ' ';
    text += line;
  }
  // A reference printed with no text after it counts as no verse.
  if (!inVerse || text.empty()) return std::nullopt;
  // Runs of spaces inside a line become one.
  std::string tidy;
  for (char c : text) {
    if (isSpace(c)) {
      if (!tidy.empty() && tidy.back() != ' ') tidy += ' ';
    } else {
      tidy += c;
    }
  }
  return tidy;
}

VerseLookup WebText::verse(const VerseRef& ref) {
  if (!failure_.empty()) return {VerseLookup::Status::Unavailable, failure_};
  const std::string key =
      swordBookName(ref.book) + " " + std::to_string(ref.chapter) + ":" + std::to_string(ref.verse);
  const ProgramRun run = runProgram(
      {"diatheke", "-b", std::string(kModule), "-f", "plain", "-k", key}, std::chrono::seconds(30));
  if (!run.started) {
    failure_ =
        "cannot run \"diatheke\" for the World English Bible: install the Debian packages "
        "diatheke and sword-text-web (scripts/setup-deps)";
    return {VerseLookup::Status::Unavailable, failure_};
  }
  if (!run.ok()) {
    failure_ = "\"diatheke\" failed to print the World English Bible";
    return {VerseLookup::Status::Unavailable, failure_};
  }
  // This test must come before the parsing: output without the module's name holds no verse
  // either, and would otherwise be reported as NoSuchVerse instead of a missing package.
  if (run.out.find(std::string(kModule)) == std::string::npos) {
    failure_ = "diatheke has no World English Bible module: install sword-text-web";
    return {VerseLookup::Status::Unavailable, failure_};
  }
  if (auto text = parseDiathekeVerse(run.out, ref)) return {VerseLookup::Status::Found, *text};
  return {VerseLookup::Status::NoSuchVerse, {}};
}

}  // namespace lq::scripture
