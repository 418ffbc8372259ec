/*
 * Checks a parsed chapter document against the chapter format and builds the Chapter only when
 * nothing was reported. Header keys are checked first, then each level object is read column by
 * column into a Parsed, and finally the levels are compared with one another for rising difficulty
 * and repeated quotes. Problems flow through one Report into the result's list, and reading goes
 * on after most of them so that a single load can show many. A value that failed its check is left
 * empty, which keeps the later comparisons from reporting it again.
 */
#include "content/chapter_parser.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "content/chapter_table.h"
#include "content/text_rules.h"
#include "platform/utf8.h"

namespace lq::content {

namespace {

using nlohmann::json;

// Difficulty labels in rising order; a chapter's labels never fall.
constexpr std::array<std::string_view, 4> kDifficulties = {"easy", "medium", "hard", "expert"};

// The keys a level object may have. A new column needs an entry here as well as a read in
// parseLevel, or files using it are refused as having an unknown column.
constexpr std::array<std::string_view, 9> kColumns = {"quotes",
                                                      "author",
                                                      "source",
                                                      "intro",
                                                      "difficulty",
                                                      "redactNum",
                                                      "disableApparentKeys",
                                                      "noOfFurtherKeysToDisable",
                                                      "rewards"};

// Upper bound for both redactNum and noOfFurtherKeysToDisable.
constexpr std::int64_t kMaxKeys = 26;
constexpr std::int64_t kMaxReward = 1000;

// A damaged file can hold thousands of broken levels; listing the first hundred problems is
// enough to act on, and keeps a hostile file from filling memory.
constexpr std::size_t kMaxProblemsPerFile = 100;

// Appends problems to the caller's list up to the cap. It holds references, so the file name and
// the list must outlive it.
class Report {
 public:
  Report(const std::string& file, std::vector<Problem>& out) : file_(file), out_(out) {}
  void add(int level, std::string_view column, std::string reason) {
    if (full()) return;
    // The last place goes to the notice: with a cap of 100, 99 problems are listed and the next
    // one is replaced by this entry. After that, add does nothing.
    if (out_.size() + 1 == kMaxProblemsPerFile) {
      out_.push_back(Problem{file_, 0, {}, "too many problems, the rest are not listed"});
      return;
    }
    out_.push_back(Problem{file_, level, std::string(column), std::move(reason)});
  }
  std::size_t count() const { return out_.size(); }
  bool full() const { return out_.size() >= kMaxProblemsPerFile; }

 private:
  const std::string& file_;
  std::vector<Problem>& out_;
};

// Empty for anything but a JSON integer, so 1.0 and "1" do not count. The unsigned test comes
// first because is_number_integer is also true for unsigned values, and converting
// 18446744073709551615 directly would give -1; clamped, it stays huge and fails the range check.
std::optional<std::int64_t> wholeNumber(const json& v) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(std::min(u, kMax));
  }
  if (v.is_number_integer()) return v.get<std::int64_t>();
  return std::nullopt;
}

// The position in kDifficulties, from 0 for "easy" to 3 for "expert", or -1 for an unknown label.
int difficultyRank(std::string_view label) {
  const auto it = std::find(kDifficulties.begin(), kDifficulties.end(), label);
  return it == kDifficulties.end() ? -1 : static_cast<int>(it - kDifficulties.begin());
}

// What one level object yielded; a field stays empty when its column had a problem, so the
// checks across levels compare only values that are sound.
struct Parsed {
  // May hold text that broke a rule, or zeros for missing numbers. It is used only when the whole
  // file has no problem.
  Level level;
  std::optional<std::u32string> quote;
  std::optional<int> difficultyRank;
  std::optional<std::int32_t> redactNum;
  std::optional<bool> disableApparentKeys;
  std::optional<std::int32_t> noOfFurtherKeysToDisable;
  std::optional<std::int32_t> rewards;
};

// Reads the columns of one level object. Each read reports its own problem under this level's
// number and returns empty, so callers need not report again.
class LevelReader {
 public:
  LevelReader(const json& obj, int level, Report& report)
      : obj_(obj), level_(level), report_(report) {}

  // The pointer leads into the JSON document and is valid only while that stays unchanged.
  const json* column(std::string_view name) {
    const auto it = obj_.find(name);
    if (it == obj_.end()) {
      report_.add(level_, name, "is missing");
      return nullptr;
    }
    return &*it;
  }

  // The quote column, decoded, when it passes every text rule.
  std::optional<std::u32string> quote(std::string& out) {
    std::optional<std::u32string> cps = text("quotes", out);
    if (!cps) return std::nullopt;
    return checked("quotes", std::move(*cps), quoteProblems);
  }

  // A one-line text column, decoded, when it passes every text rule.
  std::optional<std::u32string> line(std::string_view name, std::string& out,
                                     std::size_t maxChars) {
    std::optional<std::u32string> cps = text(name, out);
    if (!cps) return std::nullopt;
    return checked(name, std::move(*cps),
                   [maxChars](std::u32string_view t) { return lineProblems(t, maxChars); });
  }

  std::optional<std::int32_t> number(std::string_view name, std::int64_t lo, std::int64_t hi) {
    const json* v = column(name);
    if (v == nullptr) return std::nullopt;
    const std::optional<std::int64_t> n = wholeNumber(*v);
    if (!n) {
      report_.add(level_, name, "must be a whole number");
      return std::nullopt;
    }
    // Both bounds are allowed values. The test runs in 64 bits before the narrowing below, so a
    // number like 4294967297 is refused rather than cut down to 1.
    if (*n < lo || *n > hi) {
      report_.add(level_, name, fmt::format("is {}, must be {} to {}", *n, lo, hi));
      return std::nullopt;
    }
    return static_cast<std::int32_t>(*n);
  }

  std::optional<bool> flag(std::string_view name) {
    const json* v = column(name);
    if (v == nullptr) return std::nullopt;
    // Strict on type: 0, 1 and "true" are refused.
    if (!v->is_boolean()) {
      report_.add(level_, name, "must be true or false");
      return std::nullopt;
    }
    return v->get<bool>();
  }

  void add(std::string_view column, std::string reason) {
    report_.add(level_, column, std::move(reason));
  }

 private:
  std::optional<std::u32string> text(std::string_view name, std::string& out) {
    const json* v = column(name);
    if (v == nullptr) return std::nullopt;
    if (!v->is_string()) {
      report_.add(level_, name, "must be text");
      return std::nullopt;
    }
    // Written before the text rules run, so the caller's string is filled even when the text is
    // then rejected.
    out = v->get<std::string>();
    return utf8::decode(out);
  }

  // Gathers the reasons of the character rules and of the given shape rule before reporting, so
  // one text can yield several problems. The code points come back only when both found nothing.
  template <typename ShapeRule>
  std::optional<std::u32string> checked(std::string_view name, std::u32string cps,
                                        ShapeRule shapeRule) {
    std::vector<std::string> reasons = characterProblems(cps);
    for (std::string& r : shapeRule(cps)) reasons.push_back(std::move(r));
    for (std::string& r : reasons) report_.add(level_, name, std::move(r));
    if (!reasons.empty()) return std::nullopt;
    return cps;
  }

  const json& obj_;
  int level_;
  Report& report_;
};

// Reads every column even after a failure, then lets related columns be compared only where both
// values are sound.
Parsed parseLevel(const json& obj, int level, Report& report) {
  Parsed p;
  LevelReader r(obj, level, report);
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    if (std::find(kColumns.begin(), kColumns.end(), it.key()) == kColumns.end()) {
      // The column is left empty because the message itself carries the unknown name.
      r.add({}, fmt::format("unknown column \"{}\"", it.key()));
    }
  }
  p.quote = r.quote(p.level.quote);
  // The decoded results of these three are not needed: the text is already in p.level and any
  // problem is in the report.
  r.line("author", p.level.author, kAuthorMaxChars);
  r.line("source", p.level.source, kSourceMaxChars);
  r.line("intro", p.level.intro, kIntroMaxChars);

  if (const json* v = r.column("difficulty")) {
    // The type test must come first, since get<std::string>() throws on a value that is not a
    // string.
    if (v->is_string() && difficultyRank(v->get<std::string>()) >= 0) {
      p.level.difficulty = v->get<std::string>();
      p.difficultyRank = difficultyRank(p.level.difficulty);
    } else {
      r.add("difficulty", "must be \"easy\", \"medium\", \"hard\" or \"expert\"");
    }
  }

  p.redactNum = r.number("redactNum", 1, kMaxKeys);
  if (p.redactNum && p.quote) {
    const int letters = distinctLetters(*p.quote);
    // A quote with 5 different letters accepts redactNum up to 5. A 6 is reported and then
    // cleared, so checkProgression does not measure neighbouring levels against it.
    if (*p.redactNum > letters) {
      r.add("redactNum", fmt::format("is {}, but the quote has only {} different letters",
                                     *p.redactNum, letters));
      p.redactNum.reset();
    }
  }
  p.disableApparentKeys = r.flag("disableApparentKeys");
  p.noOfFurtherKeysToDisable = r.number("noOfFurtherKeysToDisable", 0, kMaxKeys);
  // An empty optional does not equal false, so a missing or mistyped flag does not cause a second
  // problem here.
  if (p.disableApparentKeys == false && p.noOfFurtherKeysToDisable.value_or(0) != 0) {
    // The keyboard disables further keys only together with the apparent ones.
    r.add("noOfFurtherKeysToDisable",
          fmt::format("is {}, but has no effect while disableApparentKeys is false",
                      *p.noOfFurtherKeysToDisable));
    p.noOfFurtherKeysToDisable.reset();
  }
  p.rewards = r.number("rewards", 0, kMaxReward);

  // Zeros and false only fill the gaps of a level that has already been reported.
  p.level.redactNum = p.redactNum.value_or(0);
  p.level.disableApparentKeys = p.disableApparentKeys.value_or(false);
  p.level.noOfFurtherKeysToDisable = p.noOfFurtherKeysToDisable.value_or(0);
  p.level.rewards = p.rewards.value_or(0);
  return p;
}

// Keys the keyboard takes away before the player starts: the more, the easier the level.
std::optional<int> keyHelp(const Parsed& p) {
  if (!p.disableApparentKeys) return std::nullopt;
  // With the flag off the help is 0; with it on, 0 further keys give 1 and 3 further keys give 4,
  // so turning the flag on always ranks above leaving it off. An unknown part makes the whole
  // value unknown.
  if (!*p.disableApparentKeys) return 0;
  if (!p.noOfFurtherKeysToDisable) return std::nullopt;
  return 1 + *p.noOfFurtherKeysToDisable;
}

// Difficulty may only rise through a chapter: labels and hidden letters never fall, and the
// keyboard never helps more than on the level before.
void checkProgression(const std::vector<Parsed>& levels, Report& report) {
  // Each measure remembers its own last sound level, because a level may fail in one column and be
  // fine in another. If level 2 has a bad label, level 3's label is compared with level 1's. The
  // pointers lead into levels, which does not change here.
  const Parsed* prevLabel = nullptr;
  const Parsed* prevRedact = nullptr;
  const Parsed* prevHelp = nullptr;
  int prevLabelAt = 0, prevRedactAt = 0, prevHelpAt = 0;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const Parsed& p = levels[i];
    const int at = static_cast<int>(i) + 1;
    if (p.difficultyRank) {
      if (prevLabel && *p.difficultyRank < *prevLabel->difficultyRank) {
        report.add(at, "difficulty",
                   fmt::format("\"{}\" after \"{}\" at level {}: difficulty must not fall",
                               p.level.difficulty, prevLabel->level.difficulty, prevLabelAt));
      }
      prevLabel = &p;
      prevLabelAt = at;
    }
    if (p.redactNum) {
      if (prevRedact && *p.redactNum < *prevRedact->redactNum) {
        report.add(at, "redactNum",
                   fmt::format("is {}, below the {} of level {}: difficulty must not fall",
                               *p.redactNum, *prevRedact->redactNum, prevRedactAt));
      }
      // Moves on even after a fall: for 5, 3, 4 only level 2 is reported, since level 3 is
      // compared with the 3.
      prevRedact = &p;
      prevRedactAt = at;
    }
    if (const std::optional<int> help = keyHelp(p)) {
      // The direction is reversed here: more help is the fault, equal help passes. Reading keyHelp
      // of prevHelp without a test is fine because prevHelp is set only from levels where it has a
      // value.
      if (prevHelp && *help > *keyHelp(*prevHelp)) {
        report.add(at, "noOfFurtherKeysToDisable",
                   fmt::format("the keyboard helps more than on level {} (disableApparentKeys and "
                               "noOfFurtherKeysToDisable): difficulty must not fall",
                               prevHelpAt));
      }
      prevHelp = &p;
      prevHelpAt = at;
    }
  }
}

// Compares decoded quotes exactly, so a difference in case or punctuation makes them distinct.
void checkDuplicates(const std::vector<Parsed>& levels, Report& report) {
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (!levels[i].quote) continue;
    for (std::size_t j = 0; j < i; ++j) {
      if (levels[j].quote == levels[i].quote) {
        report.add(static_cast<int>(i) + 1, "quotes", fmt::format("same quote as level {}", j + 1));
        // Stops at the earliest match: if levels 1, 2 and 3 share a quote, levels 2 and 3 each get
        // one problem naming level 1.
        break;
      }
    }
  }
}

}  // namespace

// Header problems do not end the check; only a document that is not an object, or one without a
// levels array, returns early.
ChapterLoad parseChapter(const json& doc, const std::string& file, std::string_view expectedTheme) {
  ChapterLoad result;
  Report report(file, result.problems);
  if (!doc.is_object()) {
    report.add(0, {}, "must hold one JSON object with \"format\", \"theme\" and \"levels\"");
    return result;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const std::string& key = it.key();
    if (key != "format" && key != "theme" && key != "levels") {
      report.add(0, {}, fmt::format("unknown key \"{}\"", key));
    }
  }

  const auto format = doc.find("format");
  if (format == doc.end()) {
    report.add(0, "format", "is missing");
  } else if (wholeNumber(*format) != 1) {
    // An empty result from wholeNumber also differs from 1, so a format given as text or as 1.0
    // ends here too.
    report.add(0, "format", "must be 1, the only format this game reads");
  }

  Chapter chapter;
  // Stays empty when the theme is missing or unknown, which skips the level count check instead of
  // measuring against a guess.
  std::optional<int> length;
  const auto theme = doc.find("theme");
  if (theme == doc.end()) {
    report.add(0, "theme", "is missing");
  } else if (!theme->is_string()) {
    report.add(0, "theme", "must be text");
  } else {
    chapter.theme = theme->get<std::string>();
    length = chapterLength(chapter.theme);
    if (!length) {
      report.add(0, "theme", fmt::format("\"{}\" is not a chapter key", chapter.theme));
    } else if (!expectedTheme.empty() && chapter.theme != expectedTheme) {
      report.add(
          0, "theme",
          fmt::format("is \"{}\", but the file is named for \"{}\"", chapter.theme, expectedTheme));
    }
  }

  const auto levels = doc.find("levels");
  if (levels == doc.end()) {
    report.add(0, "levels", "is missing");
    return result;
  }
  if (!levels->is_array()) {
    report.add(0, "levels", "must be a list of level objects");
    return result;
  }
  if (length && levels->size() != static_cast<std::size_t>(*length)) {
    report.add(0, "levels",
               fmt::format("holds {} levels, the chapter \"{}\" has {}", levels->size(),
                           chapter.theme, *length));
  }

  std::vector<Parsed> parsed;
  parsed.reserve(levels->size());
  // Stops once the report is full, which can leave parsed shorter than the list; the checks across
  // levels are then skipped.
  for (std::size_t i = 0; i < levels->size() && !report.full(); ++i) {
    const json& obj = (*levels)[i];
    const int at = static_cast<int>(i) + 1;
    if (!obj.is_object()) {
      report.add(at, {}, "must be an object with one entry per column");
      // The empty entry keeps positions aligned: index i must stay level i + 1 for the numbers
      // reported by the checks across levels.
      parsed.emplace_back();
      continue;
    }
    parsed.push_back(parseLevel(obj, at, report));
  }
  if (!report.full()) {
    checkProgression(parsed, report);
    checkDuplicates(parsed, report);
  }

  // Levels are moved out only now, after the checks across levels have finished reading them. With
  // any problem the chapter stays absent and the list alone is returned.
  if (result.problems.empty()) {
    for (Parsed& p : parsed) chapter.levels.push_back(std::move(p.level));
    result.chapter = std::move(chapter);
  }
  return result;
}

}  // namespace lq::content
