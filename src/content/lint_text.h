#pragma once
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "content/chapter.h"
#include "platform/language.h"

// The text measures the content lint works on: the words of a quote or intro, its content
// words, how it ends, the verse its author line cites and the keys its keyboard offers.
namespace lq::content::lint {

// The words of a text, lower-cased, in UTF-8: letters a-z and the Spanish letters
// (á é í ó ú ü ñ, upper-case ones lowered) only; apostrophes and other marks go ("God's"
// gives "gods"), anything else separates words. English text has no Spanish letters, so
// its words are the same either way.
std::vector<std::string> words(std::string_view text);

// A word's length in letters (an accented letter is one, not its two UTF-8 bytes).
std::size_t letterCount(std::string_view word);

// The words that carry meaning: three letters or more and not a function word of the
// language (for English the common ones and the old forms of the translation: thee, unto,
// hath ...; for Spanish the articles, pronouns, prepositions and the old forms of the
// Reina-Valera: vosotros, mas, empero ...; in both the names of God, which so many verses
// share).
std::set<std::string> contentWords(std::string_view text, Language language = Language::English);
// True when contentWords would keep `word` (one of words()).
bool isContentWord(std::string_view word, Language language);

// True when the text ends a sentence: '.', '!' or '?' before any closing quote mark or
// bracket.
bool endsSentence(std::string_view text);
// The last character before any closing marks, for the reason ("';'").
std::string finalMark(std::string_view text);

// "Psalm 121:2" as book, chapter and verse; nothing when the line cites no single verse.
struct Citation {
  std::string book;
  int chapter = 0;
  int verse = 0;

  friend bool operator==(const Citation&, const Citation&) = default;
  // Spelled out: the web build's standard library has no three-way comparison of strings.
  friend bool operator<(const Citation& a, const Citation& b) {
    return std::tie(a.book, a.chapter, a.verse) < std::tie(b.book, b.chapter, b.verse);
  }
};
std::optional<Citation> parseCitation(std::string_view author);

// The letter keys the level's keyboard offers at the start (the keys of the hidden
// letters and of the letters neither shown nor taken away), and how many of them are not
// in the answer.
int keysOffered(const Level& level);
int spareKeys(const Level& level);

}  // namespace lq::content::lint
