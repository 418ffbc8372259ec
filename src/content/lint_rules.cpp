/*
 * Checks the chapters against the editorial rules and collects a finding for each breach. The
 * chapters are first put in opening order and their levels flattened into one list, so an index in
 * that list is a position in play order, across chapter borders too. The rules on quotes, intros
 * and keyboards walk this list, while the rule on chapter starts walks the ordered chapters. Each
 * rule appends to the same output and changes nothing else, so the report is grouped by rule.
 */
#include "content/lint_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>

#include "content/chapter_table.h"
#include "content/lint_text.h"

namespace lq::content::lint {

namespace {

// One level with its place in play order.
struct Placed {
  // Both pointers borrow from the vector given to lintChapters, which must stay alive and
  // unchanged while the rules run.
  const Chapter* chapter;
  int number;  // from 1
  const Level* level;
};

std::string place(const Placed& p) {
  return fmt::format("{} level {}", p.chapter->theme, p.number);
}

Finding at(std::string_view check, const Placed& p, std::string reason) {
  return {std::string(check), p.chapter->theme, p.number, std::move(reason)};
}

std::vector<const Chapter*> inOpeningOrder(const std::vector<Chapter>& chapters) {
  std::vector<const Chapter*> out;
  for (const Chapter& c : chapters) out.push_back(&c);
  const auto shipped = shippedChapters();
  // A theme missing from the table gets the rank shipped.size(), behind the known ones. Such
  // chapters all tie, and the stable sort keeps them in the given order.
  const auto rank = [&](const Chapter* c) {
    return std::find(shipped.begin(), shipped.end(), c->theme) - shipped.begin();
  };
  std::stable_sort(out.begin(), out.end(),
                   [&](const Chapter* a, const Chapter* b) { return rank(a) < rank(b); });
  return out;
}

void sentenceEnds(const std::vector<Placed>& levels, std::vector<Finding>& out) {
  for (const Placed& p : levels) {
    if (!endsSentence(p.level->quote)) {
      out.push_back(at(kSentenceEnd, p,
                       fmt::format("the quote ends on '{}', not at the end of a sentence",
                                   finalMark(p.level->quote))));
    }
  }
}

// Looks up the preceding verse of each cited verse and compares their places. With verse 3 at
// index 2 and verse 2 at index 5, verse 3 plays too early and gives a finding. Going through the
// map makes the findings come out by book, chapter and verse, not in play order.
void verseOrder(const std::vector<Placed>& levels, std::vector<Finding>& out) {
  std::map<Citation, std::size_t> where;  // verse -> index in play order
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // emplace keeps an existing key, so a verse cited by several levels counts where it first
    // plays. Levels without a single-verse citation are left out.
    if (const auto c = parseCitation(levels[i].level->author)) where.emplace(*c, i);
  }
  for (const auto& [verse, i] : where) {
    Citation before = verse;
    // For verse 1 this looks for verse 0, which parseCitation does not produce, so the first verse
    // of a chapter has no predecessor to wait for.
    before.verse -= 1;
    const auto found = where.find(before);
    if (found == where.end() || found->second < i) continue;
    out.push_back(
        at(kVerseOrder, levels[i],
           fmt::format("{} plays before the verse it follows, {} ({})", levels[i].level->author,
                       levels[found->second].level->author, place(levels[found->second]))));
  }
}

// The first run of kSharedRunWords words that both word lists hold, or nothing. Spanish
// needs more small words than English to say the same ("á los que en él" for "them
// that"), so in a Spanish book a run of function words alone says nothing about two
// quotes and does not count.
std::optional<std::string> sharedRun(const std::vector<std::string>& a,
                                     const std::vector<std::string>& b, Language language) {
  const std::size_t n = kSharedRunWords;
  if (a.size() < n || b.size() < n) return std::nullopt;
  const auto counts = [&](std::size_t i) {
    if (language == Language::English) return true;
    return std::any_of(a.begin() + static_cast<std::ptrdiff_t>(i),
                       a.begin() + static_cast<std::ptrdiff_t>(i + n),
                       [&](const std::string& w) { return isContentWord(w, language); });
  };
  // Tries each start in `a` against each start in `b`: with runs of 5, a list of 7 words has the
  // starts 0, 1 and 2. A matching run that does not count is passed over and the search goes on.
  for (std::size_t i = 0; i + n <= a.size(); ++i) {
    for (std::size_t j = 0; j + n <= b.size(); ++j) {
      if (std::equal(a.begin() + i, a.begin() + i + n, b.begin() + j) && counts(i)) {
        std::string run;
        for (std::size_t k = i; k < i + n; ++k) run += (run.empty() ? "" : " ") + a[k];
        return run;
      }
    }
  }
  return std::nullopt;
}

// Compares each level with all the levels before it, so a pair is looked at once and reported at
// the later level. The word lists are built once up front, with the same indexes as `levels`,
// because the number of pairs grows with the square of the number of levels.
void sharedText(const std::vector<Placed>& levels, Language language, std::vector<Finding>& out) {
  std::vector<std::vector<std::string>> allWords;
  std::vector<std::set<std::string>> content;
  for (const Placed& p : levels) {
    allWords.push_back(words(p.level->quote));
    content.push_back(contentWords(p.level->quote, language));
  }
  for (std::size_t later = 1; later < levels.size(); ++later) {
    for (std::size_t first = 0; first < later; ++first) {
      if (const auto run = sharedRun(allWords[later], allWords[first], language)) {
        out.push_back(at(kSharedRun, levels[later],
                         fmt::format("shares the words \"{}\" with {} ({})", *run,
                                     place(levels[first]), levels[first].level->author)));
        // A shared run already reports this pair; the skip keeps it from being reported again for
        // its shared content words.
        continue;
      }
      std::vector<std::string> common;
      // set_intersection needs both ranges sorted, which std::set guarantees.
      std::set_intersection(content[later].begin(), content[later].end(), content[first].begin(),
                            content[first].end(), std::back_inserter(common));
      const std::size_t fewer = std::min(content[later].size(), content[first].size());
      // The shared words must be more than half of the smaller set. With 3 shared, a smaller set
      // of 5 gives 6 > 5 and a finding, while one of 6 gives 6 > 6 and none. The minimum keeps
      // very short quotes from matching on one or two words.
      if (common.size() >= kSharedContentMin && common.size() * 2 > fewer) {
        out.push_back(at(kSharedWords, levels[later],
                         fmt::format("shares {} of its content words ({}) with {} ({})",
                                     common.size(), fmt::join(common, ", "), place(levels[first]),
                                     levels[first].level->author)));
      }
    }
  }
}

void introWords(const std::vector<Placed>& levels, std::vector<Finding>& out) {
  for (const Placed& p : levels) {
    const std::vector<std::string> quote = words(p.level->quote);
    // A set, so a long word that the intro uses twice counts once. With a limit of 1, it takes two
    // different shared words to give a finding.
    std::set<std::string> shared;
    for (const std::string& w : words(p.level->intro)) {
      if (letterCount(w) >= static_cast<std::size_t>(kIntroLongWord) &&
          std::find(quote.begin(), quote.end(), w) != quote.end()) {
        shared.insert(w);
      }
    }
    if (shared.size() > static_cast<std::size_t>(kIntroSharedMax)) {
      out.push_back(at(kIntroWords, p,
                       fmt::format("the intro repeats {} words of the quote: {}", shared.size(),
                                   fmt::join(shared, ", "))));
    }
  }
}

void keyboard(const std::vector<Placed>& levels, std::vector<Finding>& out) {
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const Placed& p = levels[i];
    const int spare = spareKeys(*p.level);
    // Checked for each level on its own, unlike the step rule below. The message regains the
    // hidden letters by subtraction: 12 keys with 2 spare means 10 hidden letters.
    if (spare < kSpareKeysMin) {
      out.push_back(at(
          kSpareKeys, p,
          fmt::format("the keyboard offers {} key{} beyond the {} hidden letters; "
                      "at least {} are needed",
                      spare, spare == 1 ? "" : "s", keysOffered(*p.level) - spare, kSpareKeysMin)));
    }
    // The first level of a chapter has no step to check. Comparing pointers is enough, since the
    // levels of one chapter all point to the same Chapter.
    if (i == 0 || levels[i - 1].chapter != p.chapter) continue;
    const int before = keysOffered(*levels[i - 1].level), now = keysOffered(*p.level);
    // Steps up and down count alike: from 20 keys to 14 is a step of 6 and passes, to 13 is 7 and
    // gives a finding.
    if (std::abs(now - before) > kKeyStepMax) {
      out.push_back(at(kKeySteps, p,
                       fmt::format("the keyboard offers {} keys after {} on the level before, "
                                   "a step of more than {}",
                                   now, before, kKeyStepMax)));
    }
  }
}

// Sums over the opening levels of a chapter, not averages.
struct Start {
  int hidden = 0;
  int keys = 0;
};

Start startOf(const Chapter& c) {
  Start s;
  // A chapter shorter than the limit is summed over the levels it has; an empty one gives zeros.
  const std::size_t n = std::min<std::size_t>(kChapterStartLevels, c.levels.size());
  for (std::size_t i = 0; i < n; ++i) {
    s.hidden += c.levels[i].redactNum;
    s.keys += keysOffered(c.levels[i]);
  }
  return s;
}

// Compares each chapter with the one just before it in opening order. Equal sums pass. Hidden
// letters and keys are judged apart, so one chapter can get two findings, both placed at its level
// 1.
void chapterStarts(const std::vector<const Chapter*>& chapters, std::vector<Finding>& out) {
  for (std::size_t i = 1; i < chapters.size(); ++i) {
    const Start before = startOf(*chapters[i - 1]), now = startOf(*chapters[i]);
    const Chapter& c = *chapters[i];
    const Chapter& prev = *chapters[i - 1];
    if (now.hidden < before.hidden) {
      out.push_back({std::string(kChapterStart), c.theme, 1,
                     fmt::format("its first {} levels hide {} letters, fewer than the {} of {}, "
                                 "the chapter opened before it",
                                 kChapterStartLevels, now.hidden, before.hidden, prev.theme)});
    }
    if (now.keys < before.keys) {
      out.push_back({std::string(kChapterStart), c.theme, 1,
                     fmt::format("its first {} levels offer {} keys, fewer than the {} of {}, "
                                 "the chapter opened before it",
                                 kChapterStartLevels, now.keys, before.keys, prev.theme)});
    }
  }
}

}  // namespace

std::string describe(const Finding& f) {
  return fmt::format("{}: {} level {}: {}", f.check, f.chapter, f.level, f.reason);
}

// The order of the flattened list matters: verseOrder, sharedText and keyboard all read "before"
// and "after" from its indexes. No levels at all simply gives no findings.
std::vector<Finding> lintChapters(const std::vector<Chapter>& chapters, Language language) {
  const std::vector<const Chapter*> ordered = inOpeningOrder(chapters);
  std::vector<Placed> levels;
  for (const Chapter* c : ordered) {
    for (std::size_t i = 0; i < c->levels.size(); ++i) {
      levels.push_back({c, static_cast<int>(i) + 1, &c->levels[i]});
    }
  }
  std::vector<Finding> out;
  sentenceEnds(levels, out);
  verseOrder(levels, out);
  sharedText(levels, language, out);
  introWords(levels, out);
  keyboard(levels, out);
  chapterStarts(ordered, out);
  return out;
}

}  // namespace lq::content::lint
