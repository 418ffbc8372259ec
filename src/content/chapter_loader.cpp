/*
 * Turns a chapter file's bytes into either a checked chapter or a list of problems. The file is
 * read whole and handed on as text, which passes size, emptiness and encoding checks before the
 * JSON is inspected and parsed. Problems from the inspection and the encoding check are added
 * after the parser's own, and any problem at all withdraws the chapter.
 */
#include "content/chapter_loader.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "content/chapter_parser.h"
#include "content/json_inspector.h"
#include "content/text_rules.h"
#include "platform/utf8.h"

namespace lq::content {

namespace {

using nlohmann::json;

// Byte offset of the first malformed UTF-8 byte. The decoder turns each such byte into one
// U+FFFD, so walking its output alongside the bytes finds it; a U+FFFD spelled correctly in
// the file is three bytes and not malformed.
std::size_t encodedLength(char32_t c) {
  // The bounds are where UTF-8 needs one more byte: U+07FF takes 2, U+0800 takes 3.
  return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// Returns text.size() when nothing is malformed. For "ab" followed by the byte FF, the two letters
// move the offset to 2, where the replacement character does not match the bytes, so the result is
// 2.
std::size_t firstMalformedByte(std::string_view text) {
  if (utf8::isValid(text)) return text.size();
  std::size_t at = 0;
  for (char32_t c : utf8::decode(text)) {
    if (c == utf8::kReplacement) {
      if (text.substr(at, 3) != "\xEF\xBF\xBD") return at;
      at += 3;
    } else {
      at += encodedLength(c);
    }
  }
  return text.size();
}

int lineOf(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

ChapterLoad fileProblem(const std::string& file, std::string reason) {
  ChapterLoad result;
  result.problems.push_back(Problem{file, 0, {}, std::move(reason)});
  return result;
}

}  // namespace

ChapterLoad loadChapterText(std::string_view text, const std::string& file,
                            std::string_view expectedTheme) {
  if (text.size() > kMaxChapterFileBytes) {
    return fileProblem(file, fmt::format("is {} bytes, a chapter file may have at most {}",
                                         text.size(), kMaxChapterFileBytes));
  }
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    return fileProblem(file, "is empty");
  }

  // Malformed bytes become U+FFFD before parsing, so the problem can be reported at the
  // level and column holding it rather than as an unreadable file.
  const std::size_t malformedAt = firstMalformedByte(text);
  const bool malformed = malformedAt < text.size();
  // Needs a name of its own because jsonText may be a view into it and is read after this
  // statement.
  const std::string repaired = malformed ? utf8::encode(utf8::decode(text)) : std::string();
  const std::string_view jsonText = malformed ? std::string_view(repaired) : text;

  json doc;
  const JsonInspection inspection = inspectJson(jsonText, &doc);
  if (doc.is_discarded()) {
    const std::string& why = inspection.syntaxError;
    return fileProblem(file, "is not JSON: " + (why.empty() ? std::string("syntax error") : why));
  }
  ChapterLoad result = parseChapter(doc, file, expectedTheme);
  // A parsed object keeps one value per key, so repeats are known only from the inspection.
  for (const JsonInspection::Duplicate& d : inspection.duplicates) {
    result.problems.push_back(
        Problem{file, d.level, d.key, "appears twice in one object, only the last would count"});
  }
  if (malformed) {
    // The parser names the level and column when the damage lies in a text it checks. Damage
    // elsewhere, such as in a key, gets this fallback, with the line counted in the original bytes
    // that malformedAt refers to.
    const bool reported =
        std::any_of(result.problems.begin(), result.problems.end(),
                    [](const Problem& p) { return p.reason.starts_with(kMalformedUtf8); });
    if (!reported) {
      result.problems.push_back(Problem{
          file, 0, {}, fmt::format("{} at line {}", kMalformedUtf8, lineOf(text, malformedAt))});
    }
  }
  // The parser may have delivered a chapter before the problems above were added.
  if (!result.problems.empty()) result.chapter.reset();
  return result;
}

ChapterLoad loadChapterFile(const std::filesystem::path& path) {
  const std::string file = path.string();
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) return fileProblem(file, "is missing");
  if (!std::filesystem::is_regular_file(status)) return fileProblem(file, "is not a file");
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return fileProblem(file, "cannot be read: " + ec.message());
  if (size > kMaxChapterFileBytes) {
    return fileProblem(file, fmt::format("is {} bytes, a chapter file may have at most {}", size,
                                         kMaxChapterFileBytes));
  }
  std::ifstream in(path, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  // An empty file reads zero bytes successfully and is reported as empty later; a file that shrank
  // since its size was taken fails here.
  if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
    return fileProblem(file, "cannot be read");
  }
  return loadChapterText(text, file, path.stem().string());
}

}  // namespace lq::content
