#pragma once
// Whether a drawn text came from the catalogue: in the pseudo-language every catalogued word
// carries an accented letter, so a word without one is either the book's or a literal.
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "content/chapter.h"
#include "platform/draw_list.h"

namespace lq::screens::catalogued {

// Words split at spaces and punctuation; bytes of accented letters stay inside a word.
inline std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80 || std::isalnum(u) != 0 || c == '\'') {
      cur.push_back(c);
    } else if (!cur.empty()) {
      out.push_back(cur);
      cur.clear();
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

inline bool pseudoMarked(const std::string& word) {
  for (char c : word)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

inline bool hasLetter(const std::string& word) {
  for (char c : word)
    if (std::isalpha(static_cast<unsigned char>(c)) != 0) return true;
  return false;
}

// The words of the book: quotes, their authors and intros are content, not texts of the
// game, and stay as the book has them.
inline std::set<std::string> bookWords(const content::Content& book) {
  std::set<std::string> w;
  for (const content::Chapter& c : book.chapters) {
    w.insert(c.theme);
    for (const content::Level& l : c.levels)
      for (const std::string* s : {&l.quote, &l.author, &l.intro}) {
        w.insert(*s);
        std::string upper = *s;
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        w.insert(std::move(upper));
        for (std::string& word : wordsOf(*s)) {
          // The completed panel shows a quote in capitals.
          std::string upper = word;
          for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
          w.insert(std::move(upper));
          w.insert(std::move(word));
        }
      }
  }
  return w;
}

// Fails for every text of the frame with a word that no catalogued text gave. A word the
// book has passes only in a stretch of the book's words (a quote, or a part of one) or in a
// text that stands in the book as it is (an author line): a game's word such as "Day" is
// in the book too, and must not pass alone.
// The text without the dashes, quotation marks and spaces the screens put around a line of
// the book.
inline std::string bookCore(std::string_view text) {
  const auto edge = [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (std::isalnum(u) == 0 && c != '.' && c != '!' && c != '?');
  };
  std::size_t a = 0;
  std::size_t b = text.size();
  while (a < b && edge(text[a])) ++a;
  while (b > a && edge(text[b - 1])) --b;
  return std::string(text.substr(a, b - a));
}

inline void expectEveryTextCatalogued(const DrawList& frame, const std::set<std::string>& book,
                                      const std::string& where) {
  // Languages are named in themselves, whatever the game speaks.
  static const std::set<std::string> kOwnNames = {"English"};
  // The hand-laid board's verse, which it spells in its own letters.
  static const std::set<std::string> kOwnVerses = {"PRAY WITHOUT CEASING."};
  for (const DrawItem& item : frame.items) {
    const auto* t = std::get_if<TextDraw>(&item);
    if (!t) continue;
    const std::string text = t->plain();
    std::vector<std::string> unmarked;
    for (const std::string& word : wordsOf(text))
      if (word.size() >= 2 && hasLetter(word) && !pseudoMarked(word) && kOwnNames.count(word) == 0)
        unmarked.push_back(word);
    if (unmarked.empty()) continue;
    bool allInBook = true;
    for (const std::string& word : unmarked) allInBook = allInBook && book.count(word) != 0;
    const std::string core = bookCore(text);
    if (kOwnVerses.count(core) != 0) continue;
    if (allInBook && (unmarked.size() >= 3 || book.count(core) != 0)) continue;
    ADD_FAILURE() << where << ": \"" << text << "\" has \"" << unmarked.front()
                  << "\", which no catalogued text gave";
  }
}

}  // namespace lq::screens::catalogued
