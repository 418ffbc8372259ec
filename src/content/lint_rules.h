#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "content/chapter.h"
#include "platform/language.h"

// The editorial rules the shipped content keeps beyond what the loader checks: quotes that
// stand alone and read in order, no two alike, intros that do not give the answer away,
// and a difficulty that rises without cliffs, within a chapter and from one chapter to the
// next in the order they open.
namespace lq::content::lint {

// The names of the checks, as findings and the exception list use them.
inline constexpr std::string_view kSentenceEnd = "sentence-end";
inline constexpr std::string_view kVerseOrder = "verse-order";
inline constexpr std::string_view kSharedRun = "shared-run";
inline constexpr std::string_view kSharedWords = "shared-words";
inline constexpr std::string_view kIntroWords = "intro-words";
inline constexpr std::string_view kKeySteps = "key-steps";
inline constexpr std::string_view kSpareKeys = "spare-keys";
inline constexpr std::string_view kChapterStart = "chapter-start";

// Limits of the rules.
inline constexpr int kSharedRunWords = 5;      // a run of this many words in two quotes
inline constexpr int kSharedContentMin = 3;    // shared content words that can be "most"
inline constexpr int kIntroLongWord = 4;       // letters of an intro word that counts
inline constexpr int kIntroSharedMax = 1;      // such words an intro may share with its quote
inline constexpr int kKeyStepMax = 6;          // keys more or fewer than the level before
inline constexpr int kSpareKeysMin = 3;        // keys offered that are not in the answer
inline constexpr int kChapterStartLevels = 5;  // the levels that make a chapter's start

struct Finding {
  std::string check;    // kSentenceEnd ...
  std::string chapter;  // chapter key, "mind"
  int level = 0;        // counted from 1
  std::string reason;

  friend bool operator==(const Finding&, const Finding&) = default;
};

// "verse-order: rise level 1: ..."
std::string describe(const Finding& f);

// Every finding of every rule over the chapters, taken in the order the game opens them
// (the chapter table's order; chapters it does not know come last, in the given order).
// A rule about two levels reports at the one the player meets second. The language of the
// book decides which words are function words (contentWords).
std::vector<Finding> lintChapters(const std::vector<Chapter>& chapters,
                                  Language language = Language::English);

}  // namespace lq::content::lint
